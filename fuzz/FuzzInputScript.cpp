// The input script reader on any text: a script either reads or names its mistake, and a script that
// reads plays to its end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/app/InputScript.h"

namespace {
class NullSink : public plat::InputSink {
 public:
  void set_axis(const std::string&, float) override {}
  void key_down(const std::string&) override {}
  void key_up(const std::string&) override {}
  void tap(plat::Vec2) override {}
  std::string click(const std::string&) override { return {}; }
  std::string focus(const std::string&) override { return {}; }
  void type_text(const std::string&) override {}
  void backspace(int) override {}
  void submit() override {}
  std::string tap_object(const plat::ObjectTarget&) override { return {}; }
  Progress step(const plat::InputEvent&, bool, std::string&) override { return Progress::Done; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto script = plat::InputScript::parse(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  NullSink sink;
  double last = 0;
  for (const auto& e : script->events()) last = std::max(last, e.at + e.hold);
  if (!(last < 1e6)) return 0;  // far-off events: playing to them proves nothing more
  script->feed(last + 1, sink);
  script->feed(last + 2, sink);
  if (!script->finished()) std::abort();
  return 0;
}
