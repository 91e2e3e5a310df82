#pragma once
// Plays an input script into a run through the real input paths, as a player's fingers would: axes,
// keys, taps and typing through the scripted input source; clicks through the interface (honouring
// shown, interactable and blockers); a field is focused by a tap on it; facing and walking turn the
// look axes and hold the stick; an object is tapped at the screen point where the camera shows it.
// Objects are found by scene path or, through SaveIdentities, by save identity.
#include <optional>

#include "platform/app/InputScript.h"
#include "platform/app/ViewSteering.h"
#include "platform/core/Ref.h"

namespace plat {

class Camera;
class GameObject;
class ScriptedInput;

class ScriptSink : public InputSink {
 public:
  explicit ScriptSink(ScriptedInput& input) : input_(input) {}
  void set_axis(const std::string& axis, float value) override;
  void key_down(const std::string& key) override;
  void key_up(const std::string& key) override;
  void tap(Vec2 point) override;
  std::string click(const std::string& path) override;
  std::string focus(const std::string& path) override;
  void type_text(const std::string& text) override;
  void backspace(int count) override;
  void submit() override;
  std::string tap_object(const ObjectTarget& target) override;
  Progress step(const InputEvent& e, bool first, std::string& why) override;

  // The object a target names, or nullptr with `why` set.
  static GameObject* resolve(const ObjectTarget& target, std::string& why);
  // The point a script aims at on an object: the centre of its own collider, else of what it draws
  // (itself and its children), else its position.
  static Vec3 aim_point(const GameObject& object);

 private:
  Progress face(const InputEvent& e, std::string& why);
  Progress walk(const InputEvent& e, std::string& why);

  // The face's or walk's object, found once in its first frame.
  GameObject* target(const InputEvent& e, std::string& why);

  ScriptedInput& input_;
  ViewSteering steering_;
  Ref<GameObject> target_;
  double started_ = 0;    // engine seconds at the start of the face or walk
  bool walking_ = false;  // walk_to: the stick is held forward
};

}  // namespace plat
