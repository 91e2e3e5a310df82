#pragma once
// Plays an input script into a run: axes, keys and taps through the scripted input source, clicks
// through the interface (honouring shown, interactable and blockers, as a finger would).
#include "platform/app/InputScript.h"

namespace plat {

class ScriptedInput;

class ScriptSink : public InputSink {
 public:
  explicit ScriptSink(ScriptedInput& input) : input_(input) {}
  void set_axis(const std::string& axis, float value) override;
  void key_down(const std::string& key) override;
  void key_up(const std::string& key) override;
  void tap(Vec2 point) override;
  bool click(const std::string& path) override;

 private:
  ScriptedInput& input_;
};

}  // namespace plat
