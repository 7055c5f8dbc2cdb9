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
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const std::shared_ptr<U>& p) : ptr_(std::static_pointer_cast<T>(p)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.weak()) {}

  T* get() const {
    auto s = ptr_.lock();
    if (!s || s->IsDestroyedRef()) return nullptr;
    return s.get();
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
  std::weak_ptr<T> ptr_;
};

}  // namespace velmora
