// Play sessions on the shipped "MainShopScene" and the SQLite store, driven by input scripts in the
// game's own format (clicks on the screen's buttons by object path): an order of two boxes and a crate,
// a day closed and restarted through "Blank", a first run that names the shop and spends the starting
// money, an expansion bought and kept; and the kill test of a delivery.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"
#include "platform/app/InputScript.h"
#include "platform/app/ScriptSink.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/day/DailyStats.h"
#include "store_core/day/DayFinalizerData.h"
#include "store_core/day/XPFill.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "tests/save/TempFolder.h"
#include "tests/support/LogCheckedTest.h"

namespace storetest {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
const fs::path kAssets = fs::path(GAME_SOURCE_DIR) / "assets";

// A prepared save: the keys a returning player's store holds.
void prepare(const fs::path& saves, float balance, int level = 1) {
  plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves.string()));
  store.save("Tutorial", false);
  store.save("Balance", balance);
  store.save("StoreLevel", level);
}

// One run of the program on the save folder, with an input script.
class Program {
 public:
  explicit Program(const fs::path& saves, const std::string& script = "[]") {
    plat::Run::reset();
    plat::HostOptions options;
    options.save_dir = saves.string();
    host_ = std::make_unique<plat::HeadlessHost>(options);
    std::string error;
    script_ = plat::InputScript::parse(script, error);
    EXPECT_TRUE(script_) << error;
    sink_ = std::make_unique<plat::ScriptSink>(*host_->input());
    host_->set_before_frame([this] {
      if (script_) script_->feed(host_->seconds(), *sink_);
    });
    plat::SceneLoader::register_scenes(host_->engine().scenes(), kAssets);
    host_->engine().scenes().load("MainShopScene");
    step();
  }
  ~Program() {
    world().unload_scene();
    host_.reset();
    plat::Assets::current().clear();
  }
  plat::World& world() { return host_->world(); }
  plat::SaveStore& save() { return host_->save(); }
  void run_for(double s) { host_->run_for(s); }
  void step(int n = 1) { host_->run_frames(static_cast<std::uint64_t>(n)); }
  plat::HeadlessHost& host() { return *host_; }
  plat::GameObject* find(const std::string& path) { return world().find(path); }
  // Stands in for the computer's Interact (the prop shows its screen).
  void open_computer() { find("UI/Computer")->set_active(true); }
  std::string scene() { return host_->engine().scenes().active(); }
  std::vector<game::BoxDataHolder*> boxes() {
    return world().find_objects_of_type<game::BoxDataHolder>(true);
  }
  std::vector<game::ShelfDataHolder*> units() {
    return world().find_objects_of_type<game::ShelfDataHolder>(true);
  }
  game::GlobalVariables* hub() { return game::GlobalVariables::hub(); }

 private:
  std::unique_ptr<plat::HeadlessHost> host_;
  std::optional<plat::InputScript> script_;
  std::unique_ptr<plat::ScriptSink> sink_;
};

// Every box listed in the save holds its eight slot keys.
void expect_whole_boxes(plat::SaveStore& save, const Strings& listed) {
  for (const std::string& id : listed) {
    int slots = 0;
    for (const std::string& k : save.keys("slotData.zqs")) slots += k.rfind(id, 0) == 0 ? 1 : 0;
    EXPECT_EQ(slots, 8) << "box " << id;
  }
}

class ShippedComputer : public testsupport::LogCheckedTest {
 protected:
  TempFolder temp_;
};

// Two boxes of chips (one line of quantity 2) and a shelf crate, by clicks on the screen's buttons; the
// second press on Order meets the blocker.
const char* kOrderScript = R"([
  {"at": 0.6, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/Plus"},
  {"at": 0.7, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/Plus"},
  {"at": 0.8, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/AddToBasket"},
  {"at": 0.9, "click": "UI/Computer/Tabs/Furnitures"},
  {"at": 1.3, "click": "UI/Computer/Pages/Furnitures/Viewport/Content/Shelf Unit/AddFurniture"},
  {"at": 1.4, "click": "UI/Computer/BasketToggle"},
  {"at": 1.5, "click": "UI/Computer/Basket/Order"},
  {"at": 1.6, "click": "UI/Computer/Basket/Order"}
])";

TEST_F(ShippedComputer, AnOrderOfTwoBoxesAndACrateArrivesAndIsPaidExactly) {
  prepare(temp_.path(), 500.0f);
  const float balance = 500.0f - 1.79f * 8.0f * 2.0f - 99.99f;
  {
    Program day(temp_.path(), kOrderScript);
    day.open_computer();
    day.run_for(1.55);
    EXPECT_TRUE(day.find("UI/Blocker")->active_self()) << "the blocker covers the screen while it delivers";
    day.run_for(1.5);
    EXPECT_FALSE(day.find("UI/Blocker")->active_self());
    EXPECT_EQ(game::SaveGameData::Balance.get(), balance);
    EXPECT_EQ(day.find("UI/Computer/BasketToggle/Count")->get<plat::Text>()->text, "0");
    EXPECT_EQ(day.boxes().size(), 2u);
    EXPECT_EQ(game::SaveGameData::prefabData->size(), 2u);
    // The crate of the shelf unit, new, at a crate spot, with an identity of its own.
    const auto crates = day.world().find_objects_of_type<game::BigBoxDataHolder>(true);
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates[0]->myType, "Shelf-Single");
    EXPECT_TRUE(crates[0]->instiatedItem);
    EXPECT_EQ(crates[0]->UniqueID.size(), 36u);
    EXPECT_EQ(crates[0]->object().parent()->parent()->name(), "CratePoints");
    EXPECT_EQ(day.find("UI/Computer/Header/Balance")->get<plat::Text>()->text,
              "商店余额:        <color=#14EE00>$</color>371.37");
    EXPECT_EQ(
        plat::Log::count_containing("(click 'UI/Computer/Basket/Order') refused: blocked by 'UI/Blocker'"),
        1u);
    expect_errors(1);
  }
  // Restarted: the boxes come back with their identities and contents, and the balance.
  Program next(temp_.path());
  next.run_for(1.0);
  EXPECT_EQ(game::SaveGameData::Balance.get(), balance);
  const Strings listed = next.save().load<Strings>("prefabData").value_or(Strings{});
  ASSERT_EQ(listed.size(), 2u);
  expect_whole_boxes(next.save(), listed);
  std::set<std::string> back;
  for (game::BoxDataHolder* b : next.boxes()) {
    EXPECT_EQ(b->activeOccupiedSlot, 8);
    EXPECT_EQ(b->secretItemId, "Potato Chips");
    back.insert(b->UniqueID);
  }
  EXPECT_EQ(back, std::set<std::string>(listed.begin(), listed.end()));
}

// A day of a stocked store closed and the next one started through "Blank": the bills and the bonus in
// the saved balance, the level and its experience, and every box and shelf back where they were.
TEST_F(ShippedComputer, NextDayChargesTheBillsPaysTheBonusAndBringsTheStoreBack) {
  prepare(temp_.path(), 200.0f, 2);
  Strings boxIds;
  {
    Program day(temp_.path());
    day.run_for(0.5);
    // A shelf in the store and three delivered boxes, as an earlier day left them.
    auto* shelf = day.hub()->saveData->PrefabObjects.at(0)->get<game::ShelfDataHolder>();
    shelf->UniqueID = "Shelf1";
    shelf->instiatedItem = true;
    day.world().instantiate(*shelf, plat::Vec3(-1.5f, 0, 9.3f), plat::euler(plat::Vec3(0, 90, 0)));
    for (int i = 0; i < 3; ++i) day.hub()->spawnBox->SpawnCustomBox("Cola", 8);
    day.run_for(1.0);
    boxIds = game::SaveGameData::prefabData.get();
    ASSERT_EQ(boxIds.size(), 3u);
  }
  Program day(temp_.path(), R"([{"at": 4.0, "click": "UI/DayEnd/Frame/NextDay"}])");
  day.run_for(3.0);
  // The checkout's end of the day: 15 served, the flag, the panel.
  game::DailyStats::customerServed = 15.0f;
  game::DailyStats::HappyCustomer = 14;
  game::DailyStats::AngryCustomer = 1;
  game::DayFinalizerData::ProfitValue = 21.5f;
  day.hub()->endDayActive = true;
  day.hub()->nextDay->set_active(true);
  day.step();
  EXPECT_EQ(game::SaveGameData::Balance.get(), 155.0f);
  EXPECT_EQ(day.find("UI/DayEnd/Frame/Profit")->get<plat::Text>()->text, "盈利: $21.50");
  day.run_for(1.2);  // the next-day button at 4.0 s
  EXPECT_EQ(day.scene(), "Blank");
  EXPECT_EQ(day.save().load<float>("Balance"), 305.0f);
  EXPECT_EQ(day.save().load<float>("XPFill"), 0.1f);
  EXPECT_EQ(day.save().load<int>("StoreLevel"), 2);
  day.run_for(3.2);
  EXPECT_EQ(day.scene(), "MainShopScene");
  day.run_for(1.5);
  EXPECT_FALSE(day.hub()->endDayActive);
  EXPECT_FALSE(day.hub()->nextDay->active_self());
  EXPECT_EQ(game::SaveGameData::Balance.get(), 305.0f);
  EXPECT_EQ(game::DayFinalizerData::ProfitValue.get(), 0.0f);
  EXPECT_EQ(game::DailyStats::customerServed.get(), 0.0f);
  EXPECT_EQ(game::XPFill::fill.get(), 0.1f);
  EXPECT_EQ(day.find("UI/HUD/TopBar/Level")->get<plat::Text>()->text, "商店等级 2");
  ASSERT_EQ(day.units().size(), 1u);
  EXPECT_EQ(day.units()[0]->UniqueID, "Shelf1");
  std::set<std::string> back;
  for (game::BoxDataHolder* b : day.boxes()) {
    EXPECT_EQ(b->activeOccupiedSlot, 8);
    back.insert(b->UniqueID);
  }
  EXPECT_EQ(back, std::set<std::string>(boxIds.begin(), boxIds.end()));
}

// An empty save folder: the naming panel, a name typed and confirmed, the starting money spent on the
// computer; the next start shows no panel and pays nothing.
TEST_F(ShippedComputer, AFirstRunNamesTheShopAndSpendsTheStartingMoney) {
  {
    Program day(temp_.path(), R"([
      {"at": 0.6, "focus": "UI/NamePanel/Frame/Input"},
      {"at": 0.7, "type": "Corner Grocer"},
      {"at": 0.8, "submit": true},
      {"at": 1.2, "click": "UI/NamePanel/Frame/Confirm"},
      {"at": 1.8, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/Plus"},
      {"at": 1.9, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/AddToBasket"},
      {"at": 2.0, "click": "UI/Computer/BasketToggle"},
      {"at": 2.1, "click": "UI/Computer/Basket/Order"}
    ])");
    day.run_for(0.5);
    EXPECT_TRUE(day.find("UI/NamePanel")->active_self());
    EXPECT_EQ(game::SaveGameData::Balance.get(), 700.0f);
    EXPECT_FALSE(day.find("UI/NamePanel/Frame/TutorialButton")->get<plat::Button>()->interactable);
    day.run_for(0.85);
    EXPECT_FALSE(day.find("UI/NamePanel")->active_self());
    EXPECT_EQ(day.save().load<std::string>("ShopName"), "Corner Grocer");
    EXPECT_EQ(day.find("World/Store/Facade/ShopNameLabel/Name")->get<plat::Text>()->text, "Corner Grocer");
    day.open_computer();
    day.run_for(1.5);
    EXPECT_EQ(game::SaveGameData::Balance.get(), 700.0f - 1.79f * 8.0f);
    EXPECT_EQ(day.boxes().size(), 1u);
  }
  Program next(temp_.path());
  next.run_for(1.0);
  EXPECT_FALSE(next.find("UI/NamePanel")->active_self());
  EXPECT_EQ(game::SaveGameData::Balance.get(), 700.0f - 1.79f * 8.0f);
  EXPECT_EQ(next.find("World/Store/Facade/ShopNameLabel/Name")->get<plat::Text>()->text, "Corner Grocer");
  EXPECT_EQ(next.boxes().size(), 1u);
}

// The first expansion bought on the computer: the wall goes, the flag is stored, the money charged; the
// next start keeps it and offers the second expansion.
TEST_F(ShippedComputer, AnExpansionBoughtOnTheComputerStaysBought) {
  prepare(temp_.path(), 2000.0f);
  {
    Program day(temp_.path(), R"([
      {"at": 0.6, "click": "UI/Computer/Tabs/Upgrades"},
      {"at": 0.8, "click": "UI/Computer/Pages/Upgrades/Viewport/Content/Expand/BuyButton"}
    ])");
    day.open_computer();
    EXPECT_TRUE(day.find("World/Store/Walls/ExpansionWall1")->active_self());
    day.run_for(1.0);
    EXPECT_FALSE(day.find("World/Store/Walls/ExpansionWall1")->active_self());
    EXPECT_EQ(game::SaveGameData::Balance.get(), 500.0f);
    EXPECT_EQ(day.save().load<bool>("ShopExpanded"), true);
    EXPECT_TRUE(day.find("UI/Computer/Pages/Upgrades/Viewport/Content/ExpandLV2/BuyButton")->active_self());
  }
  Program next(temp_.path(), R"([{"at": 0.6, "click": "UI/Computer/Tabs/Upgrades"}])");
  next.open_computer();
  next.run_for(1.0);
  EXPECT_FALSE(next.find("World/Store/Walls/ExpansionWall1")->active_self());
  EXPECT_TRUE(next.find("World/Store/Walls/ExpansionWall2")->active_self());
  EXPECT_EQ(game::SaveGameData::Balance.get(), 500.0f);
  const std::string card = "UI/Computer/Pages/Upgrades/Viewport/Content/";
  EXPECT_TRUE(next.find(card + "Expand/Owned")->active_self());
  EXPECT_FALSE(next.find(card + "Expand/BuyButton")->active_self());
  EXPECT_TRUE(next.find(card + "ExpandLV2/BuyButton")->active_self());
}

// ---- the kill test ---------------------------------------------------------------------------------

// Two goods lines (2 boxes of chips, 1 of cola) and a shelf crate, ordered at 1.2 s (frame 120): the
// lines are delivered and charged in frames 160, 200 and 240, and each box and crate writes itself into
// the save in the frame it is made, so that frame's one commit holds the charge and the goods together.
const char* kKillScript = R"([
  {"at": 0.5, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/Plus"},
  {"at": 0.52, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/Plus"},
  {"at": 0.54, "click": "UI/Computer/Pages/Snacks/Viewport/Content/Potato Chips/Adding/AddToBasket"},
  {"at": 0.56, "click": "UI/Computer/Tabs/Beverages"},
  {"at": 0.8, "click": "UI/Computer/Pages/Beverages/Viewport/Content/Cola/Adding/Plus"},
  {"at": 0.82, "click": "UI/Computer/Pages/Beverages/Viewport/Content/Cola/Adding/AddToBasket"},
  {"at": 0.84, "click": "UI/Computer/Tabs/Furnitures"},
  {"at": 1.1, "click": "UI/Computer/Pages/Furnitures/Viewport/Content/Shelf Unit/AddFurniture"},
  {"at": 1.12, "click": "UI/Computer/BasketToggle"},
  {"at": 1.2, "click": "UI/Computer/Basket/Order"}
])";

struct Line {
  const char* item;  // the goods item, or the crate's kind
  bool crate;
  int count;  // boxes or crates
  float price;
  int frame;  // delivered and charged in this frame
};
const Line kLines[] = {{"Potato Chips", false, 2, 1.79f * 8.0f * 2.0f, 160},
                       {"Cola", false, 1, 1.29f * 8.0f * 1.0f, 200},
                       {"Shelf-Single", true, 1, 99.99f, 240}};

// The game killed (SIGKILL, no clean-up of any kind) before frame `k`; then started again on its save.
// After every kill the money charged is exactly what the whole boxes and crates in the save are worth.
TEST_F(ShippedComputer, KilledDuringADeliveryTheSaveHoldsWholeBoxesAndTheirMoney) {
  const int kills[] = {60,  119, 120, 121, 159, 160, 161, 165, 171, 199,
                       200, 201, 211, 239, 240, 241, 245, 252, 260, 400};
  for (const int k : kills) {
    TempFolder folder;
    prepare(folder.path(), 1000.0f);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      {
        Program run(folder.path(), kKillScript);
        run.open_computer();
        while (run.host().frames() + 1 < static_cast<std::uint64_t>(k)) run.step();
        ::kill(::getpid(), SIGKILL);
      }
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill before frame " << k;

    Program next(folder.path());
    next.run_for(2.0);
    const Strings listed = next.save().load<Strings>("prefabData").value_or(Strings{});
    // Whole boxes only: every listed box holds its eight items, and no slot key belongs to an unlisted box.
    std::map<std::string, int> saved;
    for (const std::string& id : listed) {
      std::set<std::string> items;
      int slots = 0;
      for (const std::string& key : next.save().keys("slotData.zqs"))
        if (key.rfind(id, 0) == 0) {
          ++slots;
          items.insert(next.save().load<std::string>(key, "slotData.zqs").value_or(""));
        }
      EXPECT_EQ(slots, 8) << "kill before frame " << k << ": box " << id;
      ASSERT_EQ(items.size(), 1u);
      ++saved[*items.begin()];
    }
    for (const std::string& key : next.save().keys("slotData.zqs")) {
      bool owned = false;
      for (const std::string& id : listed) owned = owned || key.rfind(id, 0) == 0;
      EXPECT_TRUE(owned) << "kill before frame " << k << ": a slot of no listed box: " << key;
    }
    // Whole crates: every listed crate has its kind.
    for (const std::string& id : next.save().load<Strings>("bigBoxData").value_or(Strings{})) {
      const std::string kind = next.save().load<std::string>(id + "myType").value_or("");
      EXPECT_EQ(kind, "Shelf-Single") << "kill before frame " << k << ": crate " << id;
      ++saved[kind];
    }
    // The money: each line charged in the frame it was delivered, in order, and exactly its goods saved.
    float expected = 1000.0f;
    for (const Line& line : kLines) {
      const bool charged = line.frame < k;
      if (charged) expected -= line.price;
      EXPECT_EQ(saved[line.item], charged ? line.count : 0)
          << "kill before frame " << k << ": " << line.item << (charged ? " paid" : " not paid");
    }
    EXPECT_EQ(next.save().load<float>("Balance"), expected) << "kill before frame " << k;
    EXPECT_EQ(game::SaveGameData::Balance.get(), expected) << "kill before frame " << k;
  }
}

}  // namespace
}  // namespace storetest
