// The hand tools on the shipped scene: taking and putting away the eraser with the collider event, the
// HUD button that takes it, a new day's selector starting with an empty hand, the eraser's burst, and
// the hands' walking blend.
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/render/Particles.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/tools/AnimateMovement.h"
#include "store_core/tools/EraserAction.h"
#include "store_core/tools/InventoryHandler.h"
#include "tests/store_core/build/StoreScene.h"

namespace storetest {
namespace {

using game::InventoryHandler;

class Tools : public StoreScene {
 protected:
  void SetUp() override {
    game::GlobalVariables::OnDeactivateColliders.add([this] { ++events; }, plat::RefBase(hub));
    tools = hub->inventoryHandler.get();
    eraser = world().find("PlayerRig/Body/Camera/Eraser");
  }
  bool holding(const std::string& name) const {
    return *InventoryHandler::holdingSomething && *InventoryHandler::currentInventoryItem == name &&
           *InventoryHandler::inventoryClass && (*InventoryHandler::inventoryClass)->InventoryName == name;
  }
  bool empty_hand() const {
    return !*InventoryHandler::holdingSomething && InventoryHandler::currentInventoryItem->empty() &&
           !*InventoryHandler::inventoryClass;
  }
  int events = 0;
  InventoryHandler* tools = nullptr;
  GameObject* eraser = nullptr;
};

TEST_F(Tools, TakingAndPuttingAwayRaiseTheColliderEvent) {
  struct Step {
    const char* action;  // a tool's name, or "" for EmptyHand
    bool eraserInHand;
    int events;
  };
  const Step steps[] = {
      {"", false, 1},        // an empty hand emptied still raises it
      {"Eraser", true, 2},   // taken
      {"Eraser", true, 3},   // taken again: no toggle
      {"eraser", false, 3},  // names compare exactly: the hand is emptied, nothing raised
      {"Eraser", true, 4},  {"", false, 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string("'") + s.action + "'");
    if (*s.action)
      tools->FetchInventoryItem(s.action);
    else
      tools->EmptyHand();
    EXPECT_EQ(events, s.events);
    EXPECT_EQ(s.eraserInHand ? holding("Eraser") : empty_hand(), true);
    EXPECT_EQ(eraser->active_self(), s.eraserInHand);
  }
}

TEST_F(Tools, TheHudButtonTakesTheEraserAndItsActionBursts) {
  press(world().find("UI/HUD/Tools/Eraser")->get<plat::Button>());
  EXPECT_TRUE(holding("Eraser"));
  EXPECT_TRUE(eraser->active_self());
  step(2);
  const std::string burst = hub->sfxHandler->clips.at(11)->name;
  const std::size_t before = plat::Audio::find()->recording()->count(burst);
  eraser->get<plat::Animator>()->play("EraserUse");
  run_for(0.3);
  EXPECT_TRUE(eraser->child(0)->get<plat::Particles>()->is_playing());
  EXPECT_EQ(plat::Audio::find()->recording()->count(burst), before + 1);
  press(world().find("UI/HUD/Tools/Hand")->get<plat::Button>());
  EXPECT_TRUE(empty_hand());
}

// Yesterday's tool does not survive into the next day's scene, whose tool models start hidden.
TEST_F(Tools, ANewDaysSelectorStartsWithAnEmptyHand) {
  tools->FetchInventoryItem("Eraser");
  *InventoryHandler::currentInventoryItem = "Eraser";
  world().unload_scene();
  EXPECT_TRUE(holding("Eraser"));  // class-wide: it outlives the scene
  host_->engine().scenes().load("MainShopScene");
  step(2);
  EXPECT_TRUE(empty_hand());
}

TEST_F(Tools, TheHandsWalkingLayerFollowsTheCapsule) {
  plat::Animator* hands = hub->BoxHandAnimator.get();
  ASSERT_NE(hands, nullptr);
  ASSERT_GE(hands->layer_count(), 2);
  hands->set_layer_weight(1, 1.0f);
  run_for(1.0);  // standing: towards 0
  EXPECT_LT(hands->layer_weight(1), 0.1f);
}

}  // namespace
}  // namespace storetest
