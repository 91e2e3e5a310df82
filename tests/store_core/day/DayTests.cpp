// Experience, store level and the level-up window; the money label; the shop clock; the day's
// counters and the end-of-day summary with its bills, experience and closing bonus; the next-day button.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/day/DailyStats.h"
#include "store_core/day/DayFinalizerData.h"
#include "store_core/day/GameClock.h"
#include "store_core/day/UpdateMainBalance.h"
#include "store_core/day/XPFill.h"
#include "store_core/feedback/ScaleUp.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/save/SaveGameData.h"
#include "tests/store_core/StoreFixture.h"
#include "tests/support/ToastTexts.h"

namespace storetest {
namespace {

using game::SaveGameData;

// Builds a run of NUL characters for the expected label texts. Written inside a plain literal they
// would be lost, because the conversion from const char* to std::string stops at the first one.
std::string nul(std::size_t n) { return std::string(n, '\0'); }
using game::XPFill;

// Non-owning pointers into the scene that was built last. Don't keep copies of them across a
// reload, since build() replaces the whole struct.
struct DayScene {
  plat::GameObject* hud = nullptr;
  XPFill* bar = nullptr;
  plat::Image* fillImage = nullptr;
  plat::Animator* barAnimator = nullptr;
  plat::Text* level = nullptr;
  plat::GameObject* levelWin = nullptr;
  plat::GameObject* pop = nullptr;
  game::GameClock* clock = nullptr;
  game::DailyStats* stats = nullptr;
  plat::GameObject* dayEnd = nullptr;
  game::DayFinalizerData* summary = nullptr;
  plat::Text* lines[6] = {};
  plat::Text* balance = nullptr;
};

class Day : public StoreTest {
 protected:
  // The extension is set before any test loads the store, so the day's objects are part of the
  // scene from its start. "Blank" is registered because the next-day button switches to it, and
  // the tests check that it became the active scene.
  Day() {
    extend_scene_ = [this](plat::World& w, Scene& s) { build(w, s); };
    host_->engine().scenes().register_scene("Blank", [](plat::World& w, std::string&) {
      w.create("Caption");
      return true;
    });
  }
  void build(plat::World& w, Scene& s) {
    DayScene d;
    plat::GameObject* ui = s.toastPanel->parent();
    d.hud = w.create("HUD", ui);
    plat::GameObject* xpBar = w.create("XPBar", d.hud);
    d.barAnimator = xpBar->add<plat::Animator>();
    plat::AnimState idle, wobble;
    idle.name = "Idle";
    wobble.name = "FillWooble";
    d.barAnimator->states = {idle, wobble};
    plat::GameObject* fill = w.create("Fill", xpBar);
    d.fillImage = fill->add<plat::Image>();
    d.bar = fill->add<XPFill>();
    d.level = w.create("Level", d.hud)->add<plat::Text>();
    d.bar->levelText = d.level;
    d.levelWin = w.create("LevelUp", ui);
    plat::GameObject* frameObj = w.create("Frame", d.levelWin);
    w.create("Dim", frameObj);
    d.pop = w.create("Pop", frameObj);
    auto* scale = d.pop->add<game::ScaleUp>();
    scale->duration = 0.4f;
    d.pop->set_active(false);
    d.levelWin->set_active(false);
    d.bar->levelWin = d.levelWin;
    d.clock = w.create("Clock", d.hud)->add<game::GameClock>();
    d.clock->clockText = d.clock->object().add<plat::Text>();
    d.balance = w.create("Balance", ui)->add<plat::Text>();
    d.balance->object().add<game::UpdateMainBalance>();
    d.stats = s.hub->object().add<game::DailyStats>();
    d.dayEnd = w.create("DayEnd", ui);
    d.summary = d.dayEnd->add<game::DayFinalizerData>();
    // The order here fixes the meaning of lines[] in the tests: 0 customers served, 1 profit, 2
    // satisfied, 3 unsatisfied, 4 rent, 5 utility. Reordering it breaks the indexed expectations.
    plat::Ref<plat::Text>* fields[] = {
        &d.summary->CustomerServed,      &d.summary->Profit, &d.summary->SatisfiedCustomer,
        &d.summary->UnsatisfiedCustomer, &d.summary->Rent,   &d.summary->Utillity};
    for (int i = 0; i < 6; ++i) {
      d.lines[i] = w.create("Line" + std::to_string(i), d.dayEnd)->add<plat::Text>();
      *fields[i] = d.lines[i];
    }
    // The panel must begin hidden: its summary runs when it is first shown, and that would
    // otherwise charge the bills as soon as the store loads.
    d.dayEnd->set_active(false);
    s.hub->nextDay = d.dayEnd;
    s.hub->HUD = d.hud;
    day_ = d;
  }
  // Writes the balance and level to the save before loading, so the store picks them up as it
  // would after a real restart. Values that a new day zeroes have to be set after this call.
  void start_day(float balance, int level) {
    save().save("Balance", balance);
    save().save("StoreLevel", level);
    load_store();
    step(2);
  }
  // The end of the day as the checkout raises it: the flag, then the panel.
  void end_day() {
    hub()->endDayActive = true;
    day_.dayEnd->set_active(true);
    step();  // the panel starts: the summary runs
  }
  game::GlobalVariables* hub() { return game::GlobalVariables::hub(); }
  std::string last_toast() {
    const std::vector<std::string> texts = testsupport::toast_texts(scene_.toastPanel);
    return texts.empty() ? std::string() : texts.back();
  }
  float balance() { return SaveGameData::Balance.get(); }
  const std::string& active_scene() { return host_->engine().scenes().active(); }

  DayScene day_;
};

// ---- experience ---------------------------------------------------------------------------------------

TEST_F(Day, LevelsRiseAtTheThirtyFourthSaleTheFiftyFirstAndTheTenthDayEnd) {
  load_store();
  step(2);
  struct Case {
    float amount;
    int rises_at;
  };
  // 33 sales of 0.03 make 0.99, so the 34th crosses 1. Fifty additions of 0.02 would be exactly 1
  // on paper, but the rounded float sum stays just below it, hence 51. Ten additions of 0.1 do
  // reach 1. Changing the order or type of the arithmetic can shift these counts.
  for (const Case c : {Case{0.03f, 34}, Case{0.02f, 51}, Case{0.1f, 10}}) {
    XPFill::fill = 0.0f;
    const int level = SaveGameData::StoreLevel.get();
    int n = 0;
    // The bound of 1000 turns a level that never rises into a failed count instead of an endless
    // loop.
    while (SaveGameData::StoreLevel.get() == level && n < 1000) {
      XPFill::AddFill(c.amount);
      ++n;
    }
    EXPECT_EQ(n, c.rises_at) << c.amount;
    EXPECT_EQ(XPFill::fill.get(), 0.0f);
    EXPECT_EQ(save().load<int>("StoreLevel"), level + 1);
    EXPECT_EQ(save().load<float>("XPFill"), 0.0f);
  }
  // One level at most per addition; the part above 1 is dropped.
  XPFill::fill = 0.5f;
  // 0.5 + 2.5 is 3.0, yet the level goes only from 4 (one start level plus three cases) to 5, and
  // the fill returns to 0 rather than keeping 2.0.
  XPFill::AddFill(2.5f);
  EXPECT_EQ(SaveGameData::StoreLevel.get(), 5);
  EXPECT_EQ(XPFill::fill.get(), 0.0f);
  XPFill::AddFill(0.25f);
  // Checked before any step: the save is written inside AddFill, while the image and the level
  // label follow in the next frame.
  EXPECT_EQ(save().load<float>("XPFill"), 0.25f);
  EXPECT_EQ(day_.barAnimator->current_state(), "FillWooble");
  step();
  EXPECT_EQ(day_.fillImage->fill_amount(), 0.25f);
  EXPECT_EQ(day_.level->text, "商店等级 5");
}

TEST_F(Day, TheBarStartsFromTheStoredFill) {
  save().save("XPFill", 0.4f);
  load_store();
  step(2);
  EXPECT_EQ(XPFill::fill.get(), 0.4f);
  EXPECT_EQ(day_.fillImage->fill_amount(), 0.4f);
}

TEST_F(Day, TwoLevelUpsTwoSecondsApartShowOneWindow) {
  load_store();
  step(2);
  // Later waits are counted from this frame. A second is 100 frames here: the window opens at
  // frame 101, the second level-up comes at 200, and the window is still open at 460 and closed by
  // 462.
  const std::uint64_t f0 = frame();
  XPFill::AddFill(1.0f);
  step(100);  // the bar sees the window due in the next frame and shows it 1 s later
  EXPECT_FALSE(day_.levelWin->active_self());
  step(1);
  EXPECT_TRUE(day_.levelWin->active_self());
  EXPECT_TRUE(day_.pop->active_self());
  EXPECT_EQ(audio().count(clip_name(16)), 1u);
  while (frame() < f0 + 200) step();
  XPFill::AddFill(1.0f);  // the second, while the first window shows
  while (frame() < f0 + 460) step();
  EXPECT_TRUE(day_.levelWin->active_self());
  step(2);
  EXPECT_FALSE(day_.levelWin->active_self());
  EXPECT_FALSE(XPFill::startPop.get());
  // Long enough for another window, which would need only 101 frames, to open and play its sound.
  step(300);
  EXPECT_EQ(audio().count(clip_name(16)), 1u) << "the second level-up shows no window of its own";
  EXPECT_EQ(SaveGameData::StoreLevel.get(), 3);
}

// A reload during the window (or the HUD hidden then) stops its routine; the bar never keeps waiting on
// it, so the next level-up has its window.
TEST_F(Day, AWindowCutShortByAReloadNeverBlocksTheNextOne) {
  load_store();
  step(2);
  XPFill::AddFill(1.0f);
  step(150);  // the window shows
  ASSERT_TRUE(day_.levelWin->active_self());
  // Makes sure a routine is really in flight when the store reloads; without one the test would
  // prove nothing.
  ASSERT_TRUE(XPFill::winCo->state() != nullptr);
  reload_store();
  step(2);
  // The due window shows again in the new scene, and later level-ups have theirs.
  step(100);
  EXPECT_TRUE(day_.levelWin->active_self());
  // Outlasts the window, which stays open for about 360 frames, so the next level-up starts with
  // nothing due.
  step(400);
  EXPECT_FALSE(XPFill::startPop.get());
  XPFill::AddFill(1.0f);
  step(101);
  EXPECT_TRUE(day_.levelWin->active_self());
  // One sound each for the first window, its repeat after the reload, and the window of the later
  // level-up.
  EXPECT_EQ(audio().count(clip_name(16)), 3u);

  // Hiding the HUD stops the window's routine too; shown again, the bar runs the due window.
  step(500);
  XPFill::AddFill(1.0f);
  // Halfway through the one-second wait, so the HUD is hidden while the window is due but not yet
  // shown.
  step(50);
  day_.hud->set_active(false);
  step(10);
  day_.hud->set_active(true);
  // Allows for a complete new wait, as after a fresh level-up, because the routine stopped by
  // hiding the HUD does not carry on from its 50 frames.
  step(101);
  EXPECT_TRUE(day_.levelWin->active_self());
}

TEST_F(Day, TheComputersBalanceLabelShowsTwoDecimalsAndTheSign) {
  start_day(-12.5f, 1);
  EXPECT_EQ(day_.balance->text, "商店余额:        <color=#14EE00>$</color>-12.50");
  SaveGameData::AddBalance(712.5f);
  step();
  EXPECT_EQ(day_.balance->text, "商店余额:        <color=#14EE00>$</color>700.00");
}

// ---- the clock and the counters ---------------------------------------------------------------------------

TEST_F(Day, TheClockRunsFromEightAtFortyTimesTheWallClock) {
  load_store();
  step();
  EXPECT_EQ(day_.clock->clockText->text, "08:00");
  // 38 s times 40 is 1520 s, or 25 min 20 s of shop time; the label drops the seconds.
  host_->run_for(38.0);
  EXPECT_EQ(day_.clock->clockText->text, "08:25");
  // 1440 s times 40 is 16 hours, which takes 08:00 to midnight; the label must wrap to 00:00 and
  // not show 24:00.
  host_->run_for(1440.0 - 38.0);  // 24 real minutes after the start
  EXPECT_EQ(day_.clock->clockText->text, "00:00");
}

TEST_F(Day, TheCountersAreZeroedEachDayAndTheStartMoneyTakenTwoSecondsIn) {
  // Leftovers from a previous day, set before the load so that the zeroing can be seen.
  game::DailyStats::customerServed = 9.0f;
  game::DailyStats::HappyCustomer = 4;
  start_day(320.0f, 1);
  EXPECT_EQ(game::DailyStats::customerServed.get(), 0.0f);
  EXPECT_EQ(game::DailyStats::HappyCustomer.get(), 0);
  EXPECT_EQ(game::DailyStats::startDayMoney.get(), 0.0f);
  step(200);
  EXPECT_EQ(game::DailyStats::startDayMoney.get(), 320.0f);
}

// ---- the end of the day -----------------------------------------------------------------------------------

TEST_F(Day, BillsFollowTheStoreLevel) {
  struct Case {
    int level;
    bool found;
    float rent, utility;
  };
  // Both ends of each level band are listed, since an off-by-one would show only there. Levels 0
  // and 100000 lie outside the bands.
  const Case cases[] = {{1, true, 30, 15},       {3, true, 30, 15},    {4, true, 70, 55},
                        {7, true, 70, 55},       {8, true, 110, 75},   {10, true, 110, 75},
                        {11, true, 125, 95},     {15, true, 125, 95},  {16, true, 145, 110},
                        {20, true, 145, 110},    {21, true, 185, 120}, {99999, true, 185, 120},
                        {100000, false, -1, -1}, {0, false, -1, -1}};
  for (const Case& c : cases) {
    // The -1 values are markers: when no band matches, bills_for must return false and leave both
    // outputs untouched.
    float rent = -1, utility = -1;
    EXPECT_EQ(game::DayFinalizerData::bills_for(c.level, rent, utility), c.found) << c.level;
    EXPECT_EQ(rent, c.rent) << c.level;
    EXPECT_EQ(utility, c.utility) << c.level;
  }
}

TEST_F(Day, TheSummaryChargesTheBillsAndPaysTheBonusASecondLater) {
  struct Case {
    float balance;
    int level;
    float profit;
    float afterBills, afterBonus;
    const char *rent, *utility, *profitText;
  };
  // Row 1: 100 - 30 - 15 = 55, then +150 = 205. Row 2: a balance of exactly 0 is charged nothing,
  // although level 5 would owe 125, and a negative profit takes the "Profit: $0" text. Row 3: a
  // balance already below zero is still charged, -20 - 45 = -65. Row 4: no band covers the level,
  // so the bills are zero but keep their minus sign.
  const Case cases[] = {
      {100.0f, 2, 12.5f, 55.0f, 205.0f, " -$30.00", "账单 -$15.00", "盈利: $12.50"},
      {0.0f, 5, -3.0f, 0.0f, 150.0f, " $0.00", "账单 $0.00", "Profit: $0"},
      {-20.0f, 1, 0.0f, -65.0f, 85.0f, " -$30.00", "账单 -$15.00", "盈利: $0.00"},
      {500.0f, 100000, 1.0f, 500.0f, 650.0f, " -$0.00", "账单 -$0.00", "盈利: $1.00"},
  };
  for (const Case& c : cases) {
    plat::Run::reset();
    // The previous case stored a fill of 0.1; left in the save, it would make this one end at 0.2
    // and fail the check below.
    save().remove("XPFill");
    start_day(c.balance, c.level);
    game::DayFinalizerData::ProfitValue = c.profit;
    game::DailyStats::customerServed = 15.0f;
    game::DailyStats::HappyCustomer = 12;
    game::DailyStats::AngryCustomer = 3;
    end_day();
    EXPECT_EQ(day_.lines[0]->text, "服务顾客:" + nul(3) + " 15") << c.balance;
    EXPECT_EQ(day_.lines[1]->text, c.profitText) << c.balance;
    EXPECT_EQ(day_.lines[2]->text, "满意的客户:" + nul(3) + " 12") << c.balance;
    EXPECT_EQ(day_.lines[3]->text, "不满意的顾客:" + nul(2) + " 3") << c.balance;
    EXPECT_EQ(day_.lines[4]->text, "欠:" + nul(1) + c.rent) << c.balance;
    EXPECT_EQ(day_.lines[5]->text, c.utility) << c.balance;
    EXPECT_EQ(balance(), c.afterBills) << c.balance;
    EXPECT_EQ(last_toast(), "打样奖励经验收到!" + nul(1)) << c.balance;
    EXPECT_EQ(XPFill::fill.get(), 0.1f);
    // 99 frames and then one more pin the bonus to exactly the 100th frame after the summary.
    step(99);
    EXPECT_EQ(balance(), c.afterBills) << c.balance;
    step(1);
    EXPECT_EQ(balance(), c.afterBonus) << c.balance;
    EXPECT_EQ(save().load<float>("Balance"), c.afterBonus) << c.balance;
    EXPECT_EQ(last_toast(), "打样收到工资!" + nul(10) + " $150") << c.balance;
    step(200);
    EXPECT_EQ(balance(), c.afterBonus) << "paid once";
  }
}

TEST_F(Day, TheBillsAreThoseOfTheLevelBeforeTheDaysExperience) {
  // 0.95 plus the day's 0.1 passes 1 and lifts the store to level 4, whose bills are 70 and 55.
  // The expected 30 and 15 show that the bills are worked out before the experience is added.
  save().save("XPFill", 0.95f);
  start_day(1000.0f, 3);
  end_day();
  EXPECT_EQ(SaveGameData::StoreLevel.get(), 4);
  EXPECT_EQ(balance(), 1000.0f - 30.0f - 15.0f);
}

// Next day within the second still pays the bonus, once; the day's flag and margin are cleared and the
// store goes through "Blank".
TEST_F(Day, AQuickNextDayStillPaysTheBonusOnce) {
  start_day(100.0f, 2);
  game::DayFinalizerData::ProfitValue = 8.0f;
  end_day();
  // Only 0.3 s in, so the bonus is still pending and Restart has to pay it itself: 55 becomes 205
  // without another frame.
  step(30);
  day_.summary->Restart();
  EXPECT_EQ(balance(), 205.0f);
  day_.summary->Restart();  // a second press in the same frame
  EXPECT_EQ(balance(), 205.0f);
  EXPECT_FALSE(hub()->endDayActive);
  EXPECT_EQ(game::DayFinalizerData::ProfitValue.get(), 0.0f);
  // Restart only asks for the scene change; it takes effect in the next frame, which is why a
  // second press can still reach the summary above.
  step();
  EXPECT_EQ(active_scene(), "Blank");
  EXPECT_EQ(save().load<float>("Balance"), 205.0f);
  EXPECT_EQ(log_containing("打样收到工资"), 1u) << "one bonus toast";
}

// A press in the very frame the panel shows (before it has started) closes the day all the same.
TEST_F(Day, NextDayBeforeThePanelStartedClosesTheDayFirst) {
  start_day(100.0f, 2);
  hub()->endDayActive = true;
  day_.dayEnd->set_active(true);
  // No frame has run since the panel was shown, so Restart must do the whole closing itself: 100 -
  // 45 + 150 = 205, with the labels filled in as well.
  day_.summary->Restart();
  EXPECT_EQ(balance(), 205.0f);
  EXPECT_EQ(day_.lines[4]->text, "欠:" + nul(1) + " -$30.00");
  step();
  EXPECT_EQ(active_scene(), "Blank");
  // Unchanged after the frame in which the panel would have started, so the bills and the bonus
  // are not applied twice.
  EXPECT_EQ(balance(), 205.0f);
}

}  // namespace
}  // namespace storetest
