#pragma once
// A widget event (a button's click, a slider's new value, a field's text) with two kinds of
// receivers:
//   bindings   set in scene data (see UiBinding); they belong to the widget and are copied with it;
//   listeners  added by code at run time with add_listener; remove_listener(id) removes one,
//              remove_all_listeners() removes every one of them and leaves the bindings alone.
// Firing calls the bindings, then the listeners, each in the order added, over a snapshot: a
// listener added while the event fires waits for the next time; one removed meanwhile is not called.
// A listener whose owner is gone, or a binding whose target is gone, is skipped. A receiver that
// fails (a dead reference) is logged and the others still run. Copying a widget (a template copy)
// copies its bindings but not its code listeners, which belong to whoever added them.
// listener_calls() tells what each listener added for a method calls: the object and the method's name
// the code gave (tests check a button's binding that way instead of pressing it).
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/UiBinding.h"

namespace plat {

template <class... Args>
class UiEvent {
 public:
  using ListenerId = std::uint64_t;

  std::vector<UiBinding> bindings;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : bindings(o.bindings) {}
  UiEvent& operator=(const UiEvent& o) {
    bindings = o.bindings;
    return *this;
  }

  // `owner` (optional): the listener is skipped once that object is gone.
  ListenerId add_listener(std::function<void(Args...)> fn, RefBase owner = {}) {
    auto l = std::make_shared<Listener>();
    l->id = next_++;
    l->fn = std::move(fn);
    l->owner = owner;
    l->owned = owner.was_set();
    listeners_.push_back(l);
    return l->id;
  }
  // A method of a component (or any Object), called only while that object exists; `name` is the
  // method's name as listener_calls() reports it.
  template <class T, class M>
  ListenerId add_listener(T* target, M method, std::string name = {}) {
    Ref<T> ref(target);
    const ListenerId id = add_listener(
        [ref, method](Args... args) {
          if (T* t = ref.get()) std::invoke(method, t, args...);
        },
        ref);
    listeners_.back()->method = std::move(name);
    return id;
  }
  void remove_listener(ListenerId id) {
    for (auto& l : listeners_)
      if (l->id == id) l->removed = true;
    std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return l->removed; });
  }
  void remove_all_listeners() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
  }
  std::size_t listener_count() const { return listeners_.size(); }

  // What the listeners call, in the order added: the owner (nullptr once gone or for a plain function)
  // and the method name given to add_listener (empty for a plain function).
  struct ListenerCall {
    Object* target = nullptr;
    std::string method;
  };
  std::vector<ListenerCall> listener_calls() const {
    std::vector<ListenerCall> out;
    out.reserve(listeners_.size());
    for (const auto& l : listeners_) out.push_back({l->owner.raw(), l->method});
    return out;
  }

  void invoke(Args... args) const {
    const MethodArg value = event_value(args...);
    const auto binds = bindings;
    for (auto& b : binds) guard([&] { b.call(value); });
    const auto snapshot = listeners_;
    for (auto& l : snapshot) {
      if (l->removed) continue;
      if (l->owned && !l->owner.alive()) continue;
      guard([&] { l->fn(args...); });
    }
  }

 private:
  struct Listener {
    ListenerId id = 0;
    std::function<void(Args...)> fn;
    RefBase owner;
    std::string method;  // the method's name, for listener_calls()
    bool owned = false;
    bool removed = false;
  };

  static MethodArg event_value() { return {}; }
  template <class A>
  static MethodArg event_value(const A& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, int> || std::is_same_v<D, bool> ||
                  std::is_same_v<D, std::string>)
      return a;
    else
      return {};
  }
  template <class F>
  static void guard(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      Log::error(std::string("an interface event receiver failed: ") + e.what());
    } catch (...) {
      Log::error("an interface event receiver failed");
    }
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  ListenerId next_ = 1;
};

template <class... Args>
struct Codec<UiEvent<Args...>> {
  static bool load(UiEvent<Args...>& v, const Json& j, RefResolver& r, std::string& err) {
    return Codec<std::vector<UiBinding>>::load(v.bindings, j, r, err);
  }
  static Json dump(const UiEvent<Args...>& v) { return Codec<std::vector<UiBinding>>::dump(v.bindings); }
  static void visit(UiEvent<Args...>& v, const RefVisitor& f) {
    Codec<std::vector<UiBinding>>::visit(v.bindings, f);
  }
};

}  // namespace plat
