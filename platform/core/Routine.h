#pragma once
// Timed routines as C++20 coroutines.
//
//   plat::Routine Door::Swing(float angle) {       // parameters are values: Refs, copies
//     co_await plat::seconds(0.4f);
//     co_await plat::until([this] { return !busy; });
//   }
//   handle = start(Swing(90));                     // runs up to the first wait before returning
//
// A routine belongs to the component it was started on. It stops when that component's object is
// hidden or destroyed (at a safe point, never while it runs). Waits are resumed first-suspended,
// first-resumed, in the routine phase of a later frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Ref.h"

namespace plat {

class Component;
struct RoutineState;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

struct RoutineState {
  Routine::Handle frame{};
  Ref<Component> owner;
  bool running = false;   // on the resume stack right now
  bool finished = false;  // ran to its end, or was stopped
  bool stop_requested = false;
  std::uint64_t id = 0;
};

// A handle kept by whoever started the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
  bool running() const { return s_ && !s_->finished && !s_->stop_requested; }
  explicit operator bool() const { return running(); }
  const std::shared_ptr<RoutineState>& state() const { return s_; }
  void reset() { s_.reset(); }

 private:
  std::shared_ptr<RoutineState> s_;
};

// ---- waits ---------------------------------------------------------------------------------------
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const;  // a true condition does not suspend (unless the routine was stopped)
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Any wait lasts at least one frame, however small.
inline WaitSeconds seconds(float s) { return WaitSeconds{s}; }
inline WaitFrame next_frame() { return {}; }

// Conditions: tested at once, then once per frame.
//
// g++ 12 destroys a lambda written inside a co_await expression twice when it captures anything
// with a destructor (a string, a shared pointer, a std::function). A condition written in place may
// therefore capture only `this`, Refs and plain values; name any other lambda before awaiting it:
//   auto free = [occupied] { return !*occupied; };   // occupied: a std::shared_ptr<bool>
//   co_await plat::until(free);
namespace detail {
template <class F>
constexpr bool safe_in_place_condition =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}
template <class F>
WaitUntil until(F&& pred) {
  static_assert(detail::safe_in_place_condition<F>,
                "a condition written inside co_await may capture only this, Refs and plain values; "
                "name the lambda first (see Routine.h)");
  return WaitUntil{std::function<bool()>(std::forward<F>(pred))};
}
template <class F>
WaitUntil while_(F&& pred) {
  static_assert(detail::safe_in_place_condition<F>,
                "a condition written inside co_await may capture only this, Refs and plain values; "
                "name the lambda first (see Routine.h)");
  return WaitUntil{[p = std::function<bool()>(std::forward<F>(pred))] { return !p(); }};
}
inline WaitUntil wait_for(RoutineHandle h) {
  return WaitUntil{[h] { return !h.running(); }};
}

}  // namespace plat
