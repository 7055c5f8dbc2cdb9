/*
 * Reads, writes and tends save files with POSIX calls and std::filesystem. A read looks at the
 * file by name, opens it and looks again before taking a byte; a write fills a temporary file that
 * is then renamed over the target. Reads and writes meet in one process-wide set of held paths
 * under a mutex: a path given to Hold is refused by WriteAtomic until RemoveAll drops it or the
 * process ends. Temporary files share one suffix, by which ListFiles skips them and
 * RemoveLeftoverTemps finds them.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace velmora {
namespace {

// Makes a folder's entries (a rename into or out of it) durable.
void SyncFolder(const fs::path& dir) {
  // The parent path of a bare name such as "save.json" is empty, which means the current folder.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The key of the held set: absolute and without dots, so in /home both "a.json" and "x/../a.json"
// become "/home/a.json". Links are not resolved, so a link and its target are two keys.
std::string Normal(const std::string& path) {
  std::error_code ec;
  return fs::absolute(path, ec).lexically_normal().generic_string();
}

// Taken around each use of held(). It is not recursive: calling Hold or IsHeld with it locked
// would deadlock.
std::mutex& heldLock() {
  static std::mutex m;
  return m;
}
std::set<std::string>& held() {
  static std::set<std::string> s;
  return s;
}

// A name beside path that no one can know beforehand.
std::string TempName(const std::string& path) {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[12];
  size_t got = 0;
  // getrandom may be interrupted or give fewer bytes than asked, so the loop goes on from what it
  // has.
  while (got < sizeof bytes) {
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
    else if (errno != EINTR) break;
  }
  // The temporary file must lie in the target's own folder, as a rename is atomic only within one
  // file system.
  std::string name = path + ".";
  // sizeof counts the closing zero of the array, hence the minus one: 62 characters to pick from.
  for (unsigned char b : bytes) name += kChars[b % (sizeof kChars - 1)];
  return name + Files::kTempSuffix;
}

// A single write may take only part of the text, so p and left move on by what was taken. A result
// of 0 counts as failure, or the loop might never end.
bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

Files::FileRead Files::Read(const std::string& path, size_t limit) {
  FileRead out;
  struct stat st {};
  // Looked at before opening: opening a pipe waits for a writer, and a device may never end.
  if (::stat(path.c_str(), &st) != 0) {
    // ENOTDIR means that a parent in the path is no folder, so nothing can be there: Missing, like
    // ENOENT, and not logged.
    if (errno == ENOENT || errno == ENOTDIR) return out;
    out.status = ReadStatus::Unopenable;
    Log::Error("cannot open ", path, ": ", std::strerror(errno));
    return out;
  }
  auto refuse = [&](ReadStatus status, const std::string& why) {
    out.status = status;
    Log::Error(path, " ", why, "; not read");
    return out;
  };
  if (!S_ISREG(st.st_mode)) return refuse(ReadStatus::NotAFile, std::string("is ") + KindOf(st.st_mode) + ", not a file");
  auto tooLarge = [&] {
    return refuse(ReadStatus::TooLarge, "holds more than the " + std::to_string(limit >> 10) + " KB a file of its kind may");
  };
  // A file of exactly limit bytes passes.
  if (static_cast<uint64_t>(st.st_size) > limit) return tooLarge();
  // O_NONBLOCK keeps the open from waiting if a pipe took the name after the stat; O_NOCTTY keeps
  // a terminal from becoming the process's own.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    out.status = ReadStatus::Unopenable;
    Log::Error("cannot open ", path, ": ", std::strerror(errno));
    return out;
  }
  // The name may have been swapped for something else since it was looked at.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(ReadStatus::NotAFile, "is no longer a file");
  }
  std::string text;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because close may change errno.
      const int err = errno;
      ::close(fd);
      out.status = ReadStatus::Unopenable;
      Log::Error("cannot read ", path, ": ", std::strerror(err));
      return out;
    }
    if (n == 0) break;
    // The size seen by stat may be out of date if the file is growing, so the limit is checked
    // again before each append.
    if (text.size() + static_cast<size_t>(n) > limit) {
      ::close(fd);
      return tooLarge();
    }
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // Set only after the whole file is in, so a failed read never hands out part of a text.
  out.status = ReadStatus::Read;
  out.text = std::move(text);
  return out;
}

// None stands for a missing file and a refused one alike; callers that must tell them apart use
// Read.
std::optional<std::string> Files::ReadText(const std::string& path, size_t limit) {
  FileRead file = Read(path, limit);
  if (file.status != ReadStatus::Read) return std::nullopt;
  return std::move(file.text);
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
  if (IsHeld(path)) {
    Log::Error("not writing ", path, ": it could not be read this run and is kept as it is");
    return false;
  }
  fs::path target(path);
  fs::path dir = target.parent_path();
  std::error_code ec;
  if (!dir.empty() && !fs::is_directory(dir, ec)) {
    Log::Error("cannot write ", path, ": folder missing");
    return false;
  }
  std::string tmp;
  int fd = -1;
  // Only a name already taken is worth another try; other errors would come back each time.
  for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
    tmp = TempName(path);
    // The rename carries the mode 0600 over to the target, whatever mode the old file had. A
    // target that is a link is itself replaced, not the file it points to.
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    Log::Error("cannot write ", path, ": ", std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, text);
  // Must come before the rename, or a crash could leave the new name on data that never reached
  // the disk.
  ok = ok && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failed write; its own failure counts too.
  ok = (::close(fd) == 0) && ok;
  if (ok) SyncFolder(dir);
  // When ok is false the rename is not tried, so the old file stays as it was.
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    Log::Error("cannot write ", path);
    return false;
  }
  SyncFolder(dir);
  return true;
}

void Files::Hold(const std::string& path) {
  std::lock_guard lock(heldLock());
  // insert reports true only for a new key, so each hold is logged once.
  if (held().insert(Normal(path)).second)
    Log::Error(path, " is kept where it is and is not written this run; the game goes on without it");
}

bool Files::IsHeld(const std::string& path) {
  std::lock_guard lock(heldLock());
  return held().count(Normal(path)) > 0;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  if (path.empty()) return false;
  if (fs::is_directory(path, ec)) return true;
  fs::path made;
  // Made one level at a time so that each new folder gets 0700: "a/b" tries "a", then "a/b".
  // Existing folders keep their mode, and a closing slash yields an empty part, which is skipped.
  for (const fs::path& part : fs::path(path)) {
    made /= part;
    if (part.empty() || fs::is_directory(made, ec)) continue;
    // EEXIST may mean that another process was quicker; the last check decides whether a folder is
    // there.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) break;
  }
  return fs::is_directory(path, ec);
}

std::vector<std::string> Files::ListFiles(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (auto& e : fs::directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    std::string name = e.path().filename().string();
    if (name.size() >= 5 && name.ends_with(kTempSuffix)) continue;
    out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Files::ListFolders(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(folder, ec))
    if (e.is_directory(ec)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<int64_t> Files::ModifiedTime(const std::string& path) {
  std::error_code ec;
  auto t = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  // The file clock's epoch need not be the system clock's, so compare these values only with each
  // other.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

bool Files::RemoveAll(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  {
    std::lock_guard lock(heldLock());
    const std::string root = Normal(path);
    std::erase_if(held(), [&](const std::string& h) {
      // The slash check keeps neighbours apart: removing "/s/a" ends the hold on "/s/a/x" but not
      // on "/s/ab".
      return h == root || (h.size() > root.size() && h.compare(0, root.size(), root) == 0 && h[root.size()] == '/');
    });
  }
  return !ec;
}

bool Files::Move(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return false;
  SyncFolder(fs::path(from).parent_path());
  SyncFolder(fs::path(to).parent_path());
  return true;
}

std::optional<std::string> Files::SetAsideCorrupt(const std::string& path) {
  // Every copy is kept: a second corruption takes the next number.
  std::string aside = path + ".corrupt";
  // A free name is looked for first because Move would replace an existing file.
  for (int n = 2; Exists(aside); ++n) aside = path + ".corrupt." + std::to_string(n);
  if (!Move(path, aside)) {
    Log::Error("unreadable file ", path, " could not be set aside");
    return std::nullopt;
  }
  Log::Error("unreadable file kept aside as ", aside);
  return aside;
}

// Must not run during a WriteAtomic under folder, whose temporary file it would remove.
int Files::RemoveLeftoverTemps(const std::string& folder) {
  std::error_code ec;
  // Collected first and removed afterwards, so the folders don't change under the iterator.
  std::vector<fs::path> temps;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (!fs::is_directory(st) && it->path().filename().string().ends_with(kTempSuffix)) temps.push_back(it->path());
  }
  int removed = 0;
  for (const fs::path& p : temps) removed += fs::remove(p, ec) ? 1 : 0;
  if (removed > 0) Log::Info("removed ", removed, " temporary files left by an interrupted save under ", folder);
  return removed;
}

bool SafePath::IsSafeName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  // unsigned char, because isalnum is undefined for negative values.
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.' || c == '#' || c == '@' || c == '+';
  });
}

bool SafePath::IsInside(const std::string& root, const std::string& path) {
  std::error_code ec;
  // weakly_canonical resolves links in the part that exists and keeps the rest, so a file not yet
  // made can be checked too.
  fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  auto rs = r.lexically_normal().generic_string();
  auto ps = p.lexically_normal().generic_string();
  while (rs.size() > 1 && rs.back() == '/') rs.pop_back();
  // The root itself counts as inside; the slash keeps "/s/ab" out of "/s/a".
  return ps == rs || (ps.size() > rs.size() && ps.compare(0, rs.size(), rs) == 0 && ps[rs.size()] == '/');
}

}  // namespace velmora
