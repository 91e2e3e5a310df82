#include "platform/core/Run.h"

#include <vector>

namespace plat {
namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void Run::on_reset(std::function<void()> fn) { resets().push_back(std::move(fn)); }
void Run::reset() {
  for (auto& f : resets()) f();
}

}  // namespace plat
