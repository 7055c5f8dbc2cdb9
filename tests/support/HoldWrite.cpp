// Preloaded into the game by tests that must stop it in the middle of a save: the creation of a
// temporary file for the file named by VELMORA_HOLD_WRITE (a file name) waits in the opening of
// the pipe VELMORA_HOLD_FIFO until someone opens its other end, which a killing test never does.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using OpenFn = int (*)(const char*, int, ...);

bool Held(const char* path, int flags) {
  const char* name = std::getenv("VELMORA_HOLD_WRITE");
  if (!name || !*name || !(flags & O_CREAT)) return false;
  const char* base = std::strrchr(path, '/');
  base = base ? base + 1 : path;
  const size_t n = std::strlen(name), len = std::strlen(base), suffix = std::strlen(".tmp~");
  return len > n + suffix && std::strncmp(base, name, n) == 0 && base[n] == '.' &&
         std::strcmp(base + len - suffix, ".tmp~") == 0;
}

int Open(const char* path, int flags, mode_t mode) {
  static OpenFn real = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, "open"));
  if (Held(path, flags)) {
    if (const char* fifo = std::getenv("VELMORA_HOLD_FIFO")) {
      const int f = real(fifo, O_RDONLY | O_CLOEXEC);
      if (f >= 0) ::close(f);
    }
  }
  return real(path, flags, mode);
}

mode_t ModeOf(int flags, va_list ap) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(ap, mode_t) : 0; }

}  // namespace

extern "C" {
int open(const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  const mode_t mode = ModeOf(flags, ap);
  va_end(ap);
  return Open(path, flags, mode);
}
// The same symbol under its large-file name.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
}
