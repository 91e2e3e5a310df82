#pragma once
// The experience bar and the store level. Experience fills the bar from 0 towards 1 (32-bit float
// sums, stored under "XPFill" after every addition); reaching 1 empties it, raises the store level by
// one (stored under "StoreLevel") and makes a level-up window due, which the bar shows 1 s later for
// 3.6 s. One addition raises the level by one at most, whatever the amount.
//
// Class-wide: the fill, its image and animator, the window's routine and the "window due" flag outlive
// the day's reload. The window's handle is tested by whether its routine still runs (hiding the HUD or
// reloading the scene stops it), and the bar drops a handle of yesterday's scene when it starts.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Animator;
class Image;
class Text;
}  // namespace plat

namespace game {

class XPFill : public plat::Component {
  PLAT_COMPONENT(XPFill)

  static constexpr int kLevelUpSound = 16;
  static constexpr float kWindowDelay = 1.0f;
  static constexpr float kWindowShown = 3.0f;
  static constexpr float kWindowShrink = 0.6f;

  inline static plat::RunLocal<plat::Ref<plat::Image>> FillImage;
  inline static plat::RunLocal<float> fill{0.0f};  // 0 up to, not including, 1
  inline static plat::RunLocal<plat::Ref<plat::Animator>> fillAnimator;
  inline static plat::RunLocal<plat::RoutineHandle> winCo;
  inline static plat::RunLocal<bool> startPop{false};

  plat::Ref<plat::Text> levelText;       // scene
  plat::Ref<plat::GameObject> levelWin;  // scene: child 1 of its child 0 is the pop element

  // Register sale 0.03, side cashier 0.02, end of the day 0.1.
  static void AddFill(float amount);
  plat::Routine LevelW();

  void on_start() override;
  void on_update() override;
};

}  // namespace game
