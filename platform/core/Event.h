#pragma once
// A multicast event. Subscribers are called in the order they subscribed, over a snapshot taken when
// the event is raised: one added during a raise waits for the next raise, one removed during a raise
// is not called any more. A subscriber whose owner is gone is skipped (and dropped). A subscriber
// that fails (a call through a destroyed reference) is logged and the others are still called.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Run.h"

namespace plat {

template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;
  Event() : reset_token_(Run::on_reset([this] { clear(); })) {}
  ~Event() { Run::forget(reset_token_); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // `owner` (optional): the subscription ends by itself when the owner is freed.
  Token add(std::function<void(Args...)> fn, RefBase owner = {}) {
    auto s = std::make_shared<Sub>();
    s->token = next_++;
    s->fn = std::move(fn);
    s->owner = owner;
    s->owned = owner.was_set();
    subs_.push_back(s);
    return s->token;
  }
  void remove(Token t) {
    for (auto& s : subs_)
      if (s->token == t) s->removed = true;
    std::erase_if(subs_, [](const std::shared_ptr<Sub>& s) { return s->removed; });
  }
  void raise(Args... args) {
    const auto snapshot = subs_;
    for (auto& s : snapshot) {
      if (s->removed) continue;
      if (s->owned && !s->owner.alive()) {
        s->removed = true;
        continue;
      }
      try {
        s->fn(args...);
      } catch (const std::exception& e) {
        Log::error(std::string("an event subscriber failed: ") + e.what());
      }
    }
    std::erase_if(subs_, [](const std::shared_ptr<Sub>& s) { return s->removed; });
  }
  std::size_t size() const { return subs_.size(); }
  void clear() {
    for (auto& s : subs_) s->removed = true;  // also for a raise in progress
    subs_.clear();
  }

 private:
  struct Sub {
    Token token = 0;
    std::function<void(Args...)> fn;
    RefBase owner;
    bool owned = false;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Sub>> subs_;
  Token next_ = 1;
  Run::Token reset_token_;
};

}  // namespace plat
