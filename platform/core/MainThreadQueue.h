#pragma once
// Work posted from any thread, run on the main thread in the MainThread phase of the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace plat {

class MainThreadQueue {
 public:
  void post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(fn));
  }
  void run_all();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace plat
