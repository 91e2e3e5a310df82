#include "platform/core/Run.h"

#include <vector>

namespace plat {
namespace {
struct Resets {
  std::vector<std::pair<Run::Token, std::function<void()>>> list;
  Run::Token next = 1;
};
Resets& resets() {
  static Resets r;
  return r;
}
}  // namespace

Run::Token Run::on_reset(std::function<void()> fn) {
  auto& r = resets();
  const Token t = r.next++;
  r.list.emplace_back(t, std::move(fn));
  return t;
}

void Run::forget(Token t) {
  std::erase_if(resets().list, [t](const auto& e) { return e.first == t; });
}

void Run::reset() {
  auto& r = resets();
  // By index, on a copy of each function: a reset function may register or drop holders.
  for (std::size_t i = 0; i < r.list.size(); ++i) {
    auto fn = r.list[i].second;
    fn();
  }
}

}  // namespace plat
