#pragma once
#include <memory>
#include <string>

namespace velmora {

// Common base of game objects and components: shared ownership by the engine, weak handles elsewhere.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  bool IsDestroyedRef() const { return destroyed_; }
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  friend class Engine;
  friend class GameObject;
  bool destroyed_ = false;
  bool destroyPending_ = false;
};

}  // namespace velmora
