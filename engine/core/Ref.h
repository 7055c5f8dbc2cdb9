#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace velmora {

// A weak handle to an engine object: reads as none once the object has been destroyed
// (at the end of the frame in which Destroy was called).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p) ptr_ = std::static_pointer_cast<T>(p->shared_from_this());
    raw_ = p;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const std::shared_ptr<U>& p) : ptr_(std::static_pointer_cast<T>(p)), raw_(p.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.weak()), raw_(o.raw_) {}

  // Objects are made and released on the engine's thread, so a handle that has not expired
  // points at a living object: asking the count spares the two atomic updates of a lock,
  // which every frame pays for many times over.
  T* get() const {
    if (!raw_ || ptr_.expired() || raw_->IsDestroyedRef()) return nullptr;
    return raw_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  const std::weak_ptr<T>& weak() const { return ptr_; }

 private:
  template <class>
  friend class Ref;
  std::weak_ptr<T> ptr_;
  T* raw_ = nullptr;
};

}  // namespace velmora
