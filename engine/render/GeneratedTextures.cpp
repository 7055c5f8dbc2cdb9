/*
 * Keeps named makers in a static map built on first use, so registering works even during static
 * initialisation.
 */
#include "engine/render/GeneratedTextures.h"

#include <map>

#include "engine/render/Texture.h"

namespace velmora {

namespace {

struct Entry {
  GeneratedTextures::Maker make;
  std::shared_ptr<Texture> made;
};

std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> entries;
  return entries;
}

}  // namespace

void GeneratedTextures::Register(const std::string& name, Maker make) { Registry()[name] = Entry{std::move(make), nullptr}; }

std::shared_ptr<Texture> GeneratedTextures::Find(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) return nullptr;
  Entry& e = it->second;
  // A maker that returned null runs again at the next lookup, since null also means not made yet.
  if (!e.made && e.make) e.made = e.make();
  return e.made;
}

}  // namespace velmora
