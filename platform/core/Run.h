#pragma once
// Class-wide game state that outlives scene reloads (a game that restarts by reloading its scene keeps
// these). Tests call Run::reset() between cases to get a fresh run without restarting the process.
#include <cstdint>
#include <functional>
#include <utility>

namespace plat {

class Run {
 public:
  using Token = std::uint64_t;
  // Registers a function that puts one piece of class-wide state back to its first value.
  static Token on_reset(std::function<void()> fn);
  // Drops a registration (its holder is going away).
  static void forget(Token t);
  static void reset();
};

// Declare as `inline static plat::RunLocal<float> score{0.0f};`
template <class T>
class RunLocal {
 public:
  RunLocal() : RunLocal(T{}) {}
  RunLocal(T init) : value_(init), init_(std::move(init)) {
    token_ = Run::on_reset([this] { value_ = init_; });
  }
  ~RunLocal() { Run::forget(token_); }
  RunLocal(const RunLocal&) = delete;
  RunLocal& operator=(const RunLocal&) = delete;

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  RunLocal& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  T& get() { return value_; }
  const T& get() const { return value_; }

 private:
  T value_;
  T init_;
  Run::Token token_ = 0;
};

}  // namespace plat
