#pragma once
// Ref<T>: a weak, generation-checked handle to an Object. It reads empty once the target is freed,
// so it is safe to keep in class-wide state across scene reloads. Game code keeps Refs, never raw
// pointers, across frames.
//
// Calling through a dead Ref (operator-> or *) throws DeadReference. The engine catches it at the hook,
// routine, delayed call, event subscriber or service that made the call, logs one error naming the
// kind and the place, and that caller ends; the frame goes on. Tests fail on logged errors.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"

namespace plat {

struct DeadReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void throw_dead_reference(std::string_view type_name);
[[noreturn]] void throw_dead_reference(const std::type_info& type);

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) : slot_(o ? o->handle_slot() : 0), gen_(o ? o->handle_generation() : 0) {}
  Object* raw() const { return handles::resolve(slot_, gen_); }
  void reset_raw(const Object* o) {
    slot_ = o ? o->handle_slot() : 0;
    gen_ = o ? o->handle_generation() : 0;
  }
  bool alive() const { return raw() != nullptr; }
  // True when the handle was ever set (even if its target has died since).
  bool was_set() const { return slot_ != 0; }
  bool same_as(const RefBase& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t gen_ = 0;
};

template <class T>
class Ref : public RefBase {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& o) : RefBase(static_cast<const RefBase&>(o)) {}

  T* get() const { return static_cast<T*>(raw()); }
  explicit operator bool() const { return alive(); }
  T* operator->() const {
    T* p = get();
    if (!p) {
      if constexpr (requires { T::type_name; })
        throw_dead_reference(T::type_name);
      else
        throw_dead_reference(typeid(T));
    }
    return p;
  }
  T& operator*() const { return *operator->(); }

  // A destroyed target compares equal to nullptr.
  bool operator==(std::nullptr_t) const { return !alive(); }
  bool operator==(const Ref& o) const { return get() == o.get() && (get() || same_as(o)); }
  bool operator==(const T* p) const { return get() == p; }

  // Down-cast: an empty Ref when the target is not a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }
};

}  // namespace plat
