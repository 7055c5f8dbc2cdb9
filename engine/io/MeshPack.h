#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Mesh.h"

namespace velmora {

// Generated geometry in one binary file: named meshes (positions, normals, colours, sub-meshes)
// and named float arrays (heightfields). Content tools write it; scenes address an entry as
// "packaged/path.pack#name".
class MeshPack {
 public:
  std::map<std::string, std::shared_ptr<Mesh>> meshes;
  std::map<std::string, std::shared_ptr<const std::vector<float>>> fields;

  // Positions and field values a pack may hold, in metres: a map is some kilometres across, and a
  // value that is not a number or far beyond breaks every later sum.
  static constexpr float kFarthest = 1.0e6f;

  std::string Encode() const;
  // Null and a reason for anything that is not a whole, consistent pack.
  static std::shared_ptr<const MeshPack> Decode(const std::string& bytes, std::string& error);
  bool Write(const std::string& file) const;

  // The pack at a packaged path, read once for as long as someone holds it; null (logged) when
  // it is missing or broken.
  static std::shared_ptr<const MeshPack> Load(const std::string& packagedPath);
  // The mesh or field of an address "path#name"; null (logged) when there is none.
  static std::shared_ptr<Mesh> FindMesh(const std::string& address);
  static std::shared_ptr<const std::vector<float>> FindField(const std::string& address);

 private:
  template <class Map>
  static typename Map::mapped_type Find(const std::string& address, Map MeshPack::*entries, const char* kind);
};

}  // namespace velmora
