// Sounds by number, toasts, and the pop-in panel with its shrink and its three end flags.
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store_core/feedback/AutoDestroy.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/feedback/ScaleUp.h"
#include "tests/store_core/StoreFixture.h"

namespace storetest {
namespace {

using game::ScaleUp;

class FeedbackTest : public StoreTest {
 protected:
  FeedbackTest() {
    save().save("Tutorial", true);
    load_store();
    step();
    audio().clear();
  }
  std::size_t plays_in_frame(int number, std::uint64_t f) {
    std::size_t n = 0;
    for (const auto& s : audio().starts())
      if (s.clip_name == clip_name(number) && s.frame == f) ++n;
    return n;
  }
};

TEST_F(FeedbackTest, TwoToastsInOneFrameShowInCallOrderWithTheSoundTwice) {
  const std::size_t before = scene_.toastPanel->child_count();
  scene_.toasts->ShowNotification("SHELF DESTROYED");
  scene_.toasts->ShowNotification("盒子被毁");
  ASSERT_EQ(scene_.toastPanel->child_count(), before + 2);
  auto label = [&](std::size_t i) {
    return scene_.toastPanel->child(i)->child(0)->child(0)->get<plat::Text>()->text;
  };
  EXPECT_EQ(label(before), "SHELF DESTROYED");
  EXPECT_EQ(label(before + 1), "盒子被毁");
  EXPECT_EQ(plays_in_frame(5, frame()), 2u);
  EXPECT_EQ(audio().starts().size(), 2u);
}

// The log tells headless runs what a player saw and heard: each toast's exact text on one line (U+0000,
// which some toasts end with, and other control characters escaped) and each sound by its number.
TEST_F(FeedbackTest, ToastsAndSoundsAreLoggedWithTheirTextAndNumber) {
  clear_log();
  scene_.toasts->ShowNotification(std::string("SAVED\0", 6));
  scene_.toasts->ShowNotification("say \"hi\"\n");
  std::vector<std::string> lines;
  for (const auto& e : plat::Log::entries()) lines.push_back(e.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"toast \"SAVED\\u0000\"", "sound 5",
                                             "toast \"say \\\"hi\\\"\\u000a\"", "sound 5"}));
}

TEST_F(FeedbackTest, SoundsPlayByNumberAndTheRandomPlacingSoundIsTwoOrThree) {
  scene_.sfx->playSFX(23);
  EXPECT_EQ(audio().count(clip_name(23)), 1u);
  std::set<std::string> heard;
  for (int i = 0; i < 200; ++i) scene_.sfx->PlayRandomPlace();
  for (const auto& s : audio().starts())
    if (s.clip_name != clip_name(23)) heard.insert(s.clip_name);
  EXPECT_EQ(heard, (std::set<std::string>{clip_name(2), clip_name(3)}));

  // A number the array has no clip for is a logged mistake, not a crash.
  expect_errors(2);
  scene_.sfx->playSFX(24);
  scene_.sfx->playSFX(-1);
}

// A toast-like panel: grows over 0.2 s, waits 0.5 s, shrinks over 0.3 s.
class ScaleUpTest : public FeedbackTest {
 protected:
  ScaleUp* make_panel(bool destroy, bool activate) {
    panel_ = world().create("Pop", scene_.toastPanel);
    panel_->add<plat::RectTransform>();
    panel_->transform().set_local_scale(plat::Vec3(0, 0, 1));
    other_ = world().create("Next", scene_.toastPanel);
    other_->set_active(false);
    panel_->set_active(false);
    auto* s = panel_->add<ScaleUp>();
    s->targetScale = plat::Vec2(1, 1);
    s->duration = 0.2f;
    s->durationDown = 0.3f;
    s->ScaleBack = true;
    s->invokeWait = 0.5f;
    s->destroy = destroy;
    s->ActivateSomething = activate;
    s->toActivate = other_;
    return s;
  }
  plat::Ref<plat::GameObject> panel_;
  plat::GameObject* other_ = nullptr;
};

TEST_F(ScaleUpTest, GrowsWaitsShrinksAndEndsAsItsFlagsSay) {
  struct Case {
    bool destroy, activate;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::string("destroy ") + (c.destroy ? "on" : "off") + ", activate " +
                 (c.activate ? "on" : "off"));
    make_panel(c.destroy, c.activate);
    panel_->set_active(true);
    step(10);
    EXPECT_NEAR(panel_->transform().local_scale().x, 0.5f, 1e-4f);  // linear
    step(10);
    EXPECT_FLOAT_EQ(panel_->transform().local_scale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel_->transform().local_scale().z, 1.0f);
    step(50 + 1);  // the wait, then the first frame of the shrink
    EXPECT_LT(panel_->transform().local_scale().x, 1.0f);
    EXPECT_TRUE(panel_->active_self());
    step(40);
    EXPECT_EQ(other_->active_self(), c.activate);
    if (c.destroy) {
      EXPECT_FALSE(panel_);
    } else {
      ASSERT_TRUE(panel_);
      EXPECT_FALSE(panel_->active_self());
      EXPECT_FLOAT_EQ(panel_->transform().local_scale().x, 0.0f);
      EXPECT_FLOAT_EQ(panel_->transform().local_scale().z, 1.0f);
    }
  }
}

TEST_F(ScaleUpTest, APanelShrunkToZeroGrowsFromZeroWhenShownAgain) {
  ScaleUp* s = make_panel(false, false);
  s->ScaleBack = false;
  panel_->transform().set_local_scale(plat::Vec3(0.8f, 0.8f, 1));
  panel_->set_active(true);
  step(20);
  EXPECT_FLOAT_EQ(panel_->transform().local_scale().x, 1.0f);
  step(100);  // without ScaleBack it stays
  EXPECT_TRUE(panel_->active_self());
  EXPECT_FLOAT_EQ(panel_->transform().local_scale().x, 1.0f);

  s->ScaleDown();
  step(30);
  EXPECT_FALSE(panel_->active_self());
  panel_->set_active(true);
  step(5);
  EXPECT_NEAR(panel_->transform().local_scale().x, 0.25f, 1e-4f);
}

TEST_F(FeedbackTest, AnAutoDestroyObjectGoesThreeSecondsAfterItStarts) {
  plat::Ref<plat::GameObject> dust = world().create("DustBig");
  dust->add<game::AutoDestroy>();
  step(300);  // started in the first of these frames
  EXPECT_TRUE(dust);
  step(1);
  EXPECT_FALSE(dust);
}

}  // namespace
}  // namespace storetest
