#pragma once
// The small feedback steps many store components share, each through the scene hub and doing nothing
// while the scene has no hub or the hub lacks the part: a toast, a sound by number, the player's movement
// and look on or off, an object shown or hidden.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class Feedback {
 public:
  static void toast(const std::string& text);
  static void sound(int number);
  // The first-person movement and look together.
  static void player_controls(bool on);
  static void show(const plat::Ref<plat::GameObject>& object, bool on);
};

}  // namespace game
