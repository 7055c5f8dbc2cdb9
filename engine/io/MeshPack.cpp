/*
 * Turns named meshes and float arrays into one byte string and back, and finds single entries by
 * address. The layout is a magic, a version and an entry count, then for each entry a kind byte, a
 * length-prefixed name and its data. Encode and Decode must agree field by field, so a change to
 * one needs the same change in the other. A lookup splits the address, gets the pack through a
 * cache of weak pointers and returns a shared pointer to the entry, which stays valid after the
 * pack is gone.
 */
#include "engine/io/MeshPack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"

namespace velmora {

namespace {

constexpr char kMagic[4] = {'V', 'M', 'P', 'K'};
constexpr uint32_t kVersion = 1;
// The uint8_t base matters: Put writes sizeof(T) bytes, and Decode reads the kind back as a single
// byte.
enum : uint8_t { kMeshEntry = 1, kFieldEntry = 2 };
enum : uint8_t { kHasNormals = 1, kHasColors = 2, kShortIndices = 4 };

class Writer {
 public:
  // Copies the value's memory as it is, so T must be trivially copyable and numbers take the byte
  // order of the machine.
  template <class T>
  void Put(const T& v) {
    const char* p = reinterpret_cast<const char*>(&v);
    out.append(p, sizeof(T));
  }
  void PutName(const std::string& s) {
    Put(static_cast<uint16_t>(s.size()));
    out += s;
  }
  std::string out;
};

// Keeps a reference to the bytes, which must outlive it. pos_ moves only after a check that the
// bytes are there, so it never passes the end and size() - pos_ can't wrap around.
class Reader {
 public:
  explicit Reader(const std::string& s) : data_(s) {}
  template <class T>
  bool Get(T& v) {
    if (!Has(sizeof(T))) return false;
    std::memcpy(&v, data_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }
  bool GetName(std::string& s) {
    uint16_t n = 0;
    if (!Get(n) || !Has(n)) return false;
    s.assign(data_, pos_, n);
    pos_ += n;
    return true;
  }
  // Counts come from the file: a count is only believed when that many items fit in what is left.
  bool Fits(uint64_t count, size_t itemSize) const { return count <= (data_.size() - pos_) / itemSize; }
  bool done() const { return pos_ == data_.size(); }

 private:
  bool Has(size_t n) const { return n <= data_.size() - pos_; }
  const std::string& data_;
  size_t pos_ = 0;
};

// Also false for NaN, as any comparison with it is false, and for infinity.
bool Near(float v) { return std::fabs(v) <= MeshPack::kFarthest; }

// Adding 0.5 rounds to the nearest: 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
// The cast drops the fraction, so 0.5 becomes 16383. -1 becomes -32767, which DecodeMesh's
// division turns back into exactly -1.
int16_t ToShort(float v) { return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); }

void EncodeMesh(Writer& w, const Mesh& m) {
  // Most chunks have under 65536 vertices: their indices take half the room.
  const bool shortIndices = m.vertices.size() <= 65536;
  // Normals or colours that don't match the vertices one to one are left out without a word. 65536
  // vertices still take short indices, as the highest index is then 65535.
  uint8_t flags = (m.normals.size() == m.vertices.size() ? kHasNormals : 0) |
                  (m.colors.size() == m.vertices.size() ? kHasColors : 0) | (shortIndices ? kShortIndices : 0);
  w.Put(static_cast<uint32_t>(m.vertices.size()));
  w.Put(static_cast<uint32_t>(m.triangles.size()));
  w.Put(static_cast<uint32_t>(m.subMeshes.size()));
  w.Put(flags);
  for (const glm::vec3& v : m.vertices) w.Put(v);
  if (flags & kHasNormals)
    for (const glm::vec3& n : m.normals)
      for (int i = 0; i < 3; ++i) w.Put(ToShort(n[i]));
  if (flags & kHasColors)
    for (const Color& c : m.colors) w.Put(std::array<uint8_t, 4>{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
  for (int t : m.triangles) {
    if (shortIndices) w.Put(static_cast<uint16_t>(t));
    else w.Put(static_cast<uint32_t>(t));
  }
  for (const SubMesh& s : m.subMeshes) {
    w.Put(static_cast<uint32_t>(s.indexStart));
    w.Put(static_cast<uint32_t>(s.indexCount));
  }
}

// Returns false with error left empty when the bytes run out; Decode then says "cut short".
bool DecodeMesh(Reader& r, Mesh& m, std::string& error) {
  uint32_t nv = 0, ni = 0, ns = 0;
  uint8_t flags = 0;
  if (!r.Get(nv) || !r.Get(ni) || !r.Get(ns) || !r.Get(flags)) return false;
  // Checked before any resize, so a false count can't ask for huge memory. The index width isn't
  // settled yet, so the smaller one is assumed here and the real one is checked further down.
  if (!r.Fits(nv, sizeof(glm::vec3)) || !r.Fits(ni, sizeof(uint16_t)) || !r.Fits(ns, 2 * sizeof(uint32_t)) ||
      ni % 3 != 0 || nv > static_cast<uint32_t>(INT32_MAX)) {
    error = "counts do not fit the file";
    return false;
  }
  m.vertices.resize(nv);
  for (auto& v : m.vertices) {
    // The result needs no check: Fits has shown that all the vertices are there. The later loops
    // rely on their own Fits in the same way.
    r.Get(v);
    if (!Near(v.x) || !Near(v.y) || !Near(v.z)) {
      error = "a vertex is not a number or lies beyond " + std::to_string(int(MeshPack::kFarthest)) + " m";
      return false;
    }
  }
  if (flags & kHasNormals) {
    if (!r.Fits(nv, 3 * sizeof(int16_t))) return false;
    m.normals.resize(nv);
    for (auto& n : m.normals) {
      std::array<int16_t, 3> s{};
      r.Get(s);
      n = glm::vec3(s[0], s[1], s[2]) / 32767.0f;
    }
  }
  if (flags & kHasColors) {
    if (!r.Fits(nv, 4)) return false;
    m.colors.resize(nv);
    for (auto& c : m.colors) {
      std::array<uint8_t, 4> b{};
      r.Get(b);
      c = Color(b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f);
    }
  }
  const bool shortIndices = flags & kShortIndices;
  if (!r.Fits(ni, shortIndices ? sizeof(uint16_t) : sizeof(uint32_t))) return false;
  m.triangles.resize(ni);
  for (int& t : m.triangles) {
    uint32_t i = 0;
    if (shortIndices) {
      uint16_t s = 0;
      r.Get(s);
      i = s;
    } else {
      r.Get(i);
    }
    // Makes each index usable on vertices without a further check; with no vertices, any index is
    // refused.
    if (i >= nv) {
      error = "a triangle names a missing vertex";
      return false;
    }
    t = static_cast<int>(i);
  }
  if (!r.Fits(ns, 2 * sizeof(uint32_t))) return false;
  m.subMeshes.resize(ns);
  for (SubMesh& s : m.subMeshes) {
    uint32_t start = 0, count = 0;
    r.Get(start);
    r.Get(count);
    // Written as a subtraction because start + count could overflow 32 bits. With 6 indices, start
    // 3 and count 4 are refused, since 4 > 6 - 3.
    if (start > ni || count > ni - start) {
      error = "a sub-mesh lies outside the triangles";
      return false;
    }
    s = {static_cast<int>(start), static_cast<int>(count)};
  }
  // The bounds are not stored in the pack, so they are worked out from the vertices just read.
  m.RecalculateBounds();
  return true;
}

// Weak pointers, so the cache keeps no pack alive. The map has no lock of its own: calls that
// reach Load must not overlap.
std::map<std::string, std::weak_ptr<const MeshPack>>& Cache() {
  static std::map<std::string, std::weak_ptr<const MeshPack>> c;
  return c;
}

bool SplitAddress(const std::string& address, std::string& path, std::string& name) {
  // The last '#' splits, so a path may hold one but a name can't: "maps/a.pack#road" gives
  // "maps/a.pack" and "road".
  size_t hash = address.rfind('#');
  if (hash == std::string::npos) {
    Log::Error("mesh pack address \"", address, "\" has no #name");
    return false;
  }
  path = address.substr(0, hash);
  name = address.substr(hash + 1);
  return true;
}

}  // namespace

// entries picks the map to search, meshes or fields, so both lookups share this code. Only the
// entry is returned: unless someone else holds the pack, it is freed here and the next lookup
// reads the file again.
template <class Map>
typename Map::mapped_type MeshPack::Find(const std::string& address, Map MeshPack::*entries, const char* kind) {
  std::string path, name;
  if (!SplitAddress(address, path, name)) return nullptr;
  auto pack = Load(path);
  if (!pack) return nullptr;
  auto it = ((*pack).*entries).find(name);
  if (it == ((*pack).*entries).end()) {
    Log::Error("mesh pack \"", path, "\" has no ", kind, " \"", name, "\"");
    return nullptr;
  }
  return it->second;
}

std::string MeshPack::Encode() const {
  Writer w;
  w.out.append(kMagic, 4);
  w.Put(kVersion);
  w.Put(static_cast<uint32_t>(meshes.size() + fields.size()));
  // Maps run in name order, so the same contents give the same bytes. Each pointer must be set, as
  // it is followed unchecked.
  for (const auto& [name, mesh] : meshes) {
    w.Put(kMeshEntry);
    w.PutName(name);
    EncodeMesh(w, *mesh);
  }
  for (const auto& [name, field] : fields) {
    w.Put(kFieldEntry);
    w.PutName(name);
    w.Put(static_cast<uint32_t>(field->size()));
    w.out.append(reinterpret_cast<const char*>(field->data()), field->size() * sizeof(float));
  }
  return w.out;
}

std::shared_ptr<const MeshPack> MeshPack::Decode(const std::string& bytes, std::string& error) {
  Reader r(bytes);
  char magic[4] = {};
  uint32_t version = 0, entries = 0;
  if (!r.Get(magic) || std::memcmp(magic, kMagic, 4) != 0) {
    error = "not a mesh pack";
    return nullptr;
  }
  if (!r.Get(version) || version != kVersion) {
    error = "unknown mesh pack version";
    return nullptr;
  }
  auto pack = std::make_shared<MeshPack>();
  // With fewer than four bytes left no entry can be whole, so the loop fails on the first one and
  // gives the reason.
  if (!r.Get(entries)) entries = UINT32_MAX;
  for (uint32_t e = 0; e < entries; ++e) {
    uint8_t kind = 0;
    std::string name;
    if (!r.Get(kind) || !r.GetName(name)) {
      error = "entry " + std::to_string(e) + " is cut short";
      return nullptr;
    }
    if (kind == kMeshEntry) {
      auto m = std::make_shared<Mesh>();
      m->name = name;
      if (!DecodeMesh(r, *m, error)) {
        error = "mesh \"" + name + "\": " + (error.empty() ? "cut short" : error);
        return nullptr;
      }
      // If a name comes twice among the meshes, the later one replaces the earlier; fields do the
      // same.
      pack->meshes[name] = std::move(m);
    } else if (kind == kFieldEntry) {
      uint32_t n = 0;
      if (!r.Get(n) || !r.Fits(n, sizeof(float))) {
        error = "field \"" + name + "\" is cut short";
        return nullptr;
      }
      auto f = std::make_shared<std::vector<float>>(n);
      for (float& v : *f) r.Get(v);
      // Near turns down NaN as well as values out of range.
      if (!std::all_of(f->begin(), f->end(), Near)) {
        error = "field \"" + name + "\" holds a value that is not a number or beyond " +
                std::to_string(int(kFarthest));
        return nullptr;
      }
      pack->fields[name] = std::move(f);
    } else {
      error = "entry \"" + name + "\" is of an unknown kind";
      return nullptr;
    }
  }
  // Leftover bytes mean that the entry count and the contents disagree, so the pack is refused.
  if (!r.done()) {
    error = "bytes after the last entry";
    return nullptr;
  }
  return pack;
}

bool MeshPack::Write(const std::string& file) const { return Files::WriteAtomic(file, Encode()); }

std::shared_ptr<const MeshPack> MeshPack::Load(const std::string& packagedPath) {
  auto& cache = Cache();
  // An entry whose pack has been freed fails to lock; the file is then read again and the entry
  // replaced below.
  if (auto it = cache.find(packagedPath); it != cache.end())
    if (auto held = it->second.lock()) return held;
  auto bytes = Assets::ReadText(packagedPath);
  if (!bytes) {
    Log::Error("mesh pack \"", packagedPath, "\" not found");
    return nullptr;
  }
  std::string error;
  auto pack = Decode(*bytes, error);
  if (!pack) {
    Log::Error("mesh pack \"", packagedPath, "\": ", error);
    return nullptr;
  }
  // Only a good pack is remembered, so a missing or broken file is tried again on the next call.
  cache[packagedPath] = pack;
  return pack;
}

std::shared_ptr<Mesh> MeshPack::FindMesh(const std::string& address) { return Find(address, &MeshPack::meshes, "mesh"); }

std::shared_ptr<const std::vector<float>> MeshPack::FindField(const std::string& address) {
  return Find(address, &MeshPack::fields, "field");
}

}  // namespace velmora
