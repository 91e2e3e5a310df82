#pragma once
// The shop clock: 08:00 plus forty times the wall-clock time since the component started, shown as
// "hh:mm" (hours of the day; days and seconds dropped). It follows the wall clock, so it also runs while
// the game is paused; nothing depends on it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Text;
}

namespace game {

class GameClock : public plat::Component {
  PLAT_COMPONENT(GameClock)

  static constexpr double kStartTime = 8.0 * 3600.0;  // startTime: 08:00
  static constexpr double kSpeed = 40.0;

  plat::Ref<plat::Text> clockText;  // scene
  double currentTime = kStartTime;  // seconds of the span shown last
  double initialTime = 0;           // wall-clock seconds when the component started

  void on_start() override;
  void on_update() override;
};

}  // namespace game
