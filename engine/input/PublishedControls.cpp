/*
 * Keeps two tables of pointers to publishers' fields, one for values and one for presses, and
 * reads through them at each query. A field must outlive its entry.
 */
#include "engine/input/PublishedControls.h"

namespace velmora {

PublishedControls* PublishedControls::current() {
  Engine* e = Engine::current();
  return e ? &e->GetService<PublishedControls>() : nullptr;
}

// Publishing a name again replaces the earlier pointer, and Withdraw then removes the newer one,
// whoever calls it.
void PublishedControls::PublishValue(const std::string& name, float* value) { values_[name] = value; }

void PublishedControls::PublishPress(const std::string& name, bool* press) { presses_[name] = press; }

void PublishedControls::Withdraw(const std::string& name) {
  values_.erase(name);
  presses_.erase(name);
}

bool PublishedControls::Publishes(const std::string& name) const {
  return values_.contains(name) || presses_.contains(name);
}

float PublishedControls::Value(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0.0f : *it->second;
}

bool PublishedControls::TakePress(const std::string& name) {
  auto it = presses_.find(name);
  if (it == presses_.end() || !*it->second) return false;
  *it->second = false;
  return true;
}

}  // namespace velmora
