// The same way through the shipped scene data: the real "MainShopScene" with its shelf, fridge and
// stock-box templates and catalogue, on the SQLite store. A shelf and a fridge are placed and filled from
// delivered boxes, the items fly in one by one, the tags show their prices; the program starts again and
// everything is back. With GROCER_KEEP_SAVE=DIR the save folder is written there and kept (to look at
// the result in the window: grocer --scene MainShopScene --save-dir DIR).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "platform/app/HeadlessHost.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Raycasting.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/AnimateObject.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "tests/save/TempFolder.h"

namespace shelvestest {
namespace {

namespace fs = std::filesystem;
using plat::Vec3;
const fs::path kAssets = fs::path(GAME_SOURCE_DIR) / "assets";

// One run of the program on the save folder.
class Program {
 public:
  explicit Program(const fs::path& saves) {
    plat::Run::reset();
    plat::HostOptions options;
    options.save_dir = saves.string();
    host_ = std::make_unique<plat::HeadlessHost>(options);
    plat::SceneLoader::register_scenes(host_->engine().scenes(), kAssets);
    host_->engine().scenes().load("MainShopScene");
    host_->run_for(1.0);
    hub = world().find_object_of_type<game::GlobalVariables>();
    save = world().find_object_of_type<game::SaveGameData>();
  }
  ~Program() {
    world().unload_scene();
    host_.reset();
    plat::Assets::current().clear();
  }
  plat::World& world() { return host_->world(); }
  void run_for(double s) { host_->run_for(s); }
  void step() { host_->run_frames(1); }

  game::ShelfDataHolder* place(int kind, const std::string& id, Vec3 pos, float yaw) {
    auto* t = save->PrefabObjects.at(kind)->get<game::ShelfDataHolder>();
    t->UniqueID = id;
    t->instiatedItem = true;
    return world().instantiate(*t, pos, plat::euler(Vec3(0, yaw, 0)));
  }
  game::BoxDataHolder* deliver(const std::string& id, const std::string& item, Vec3 pos) {
    auto* t = save->InteractiveBox->get<game::BoxDataHolder>();
    t->UniqueID = id;
    t->instiatedItem = true;
    t->secretItemId = item;
    t->secretAmount = 8;
    return world().instantiate(*t, pos, plat::Quat(1, 0, 0, 0));
  }
  template <class T>
  T* find(const std::string& id) {
    for (T* c : world().find_objects_of_type<T>(true))
      if (c->UniqueID == id) return c;
    return nullptr;
  }
  int flights() {
    int n = 0;
    for (auto* a : world().find_objects_of_type<game::AnimateObject>(true)) n += a->in_flight();
    return n;
  }
  // Picks the box up, fills the bar and puts the box down at `down`; returns the most flights at once.
  int fill(game::BoxDataHolder* box, game::ShelfData* bar, Vec3 down) {
    box->PickUp();
    step();
    bar->StartFillShelfCoroutine();
    int most = 0;
    for (int i = 0; i < 2000 && (bar->playerUse || hub->itemLerp); ++i) {
      step();
      most = std::max(most, flights());
    }
    // The aim would follow the camera; the drop goes where the test says.
    auto* aim = world().find_object_of_type<game::Raycasting>();
    if (aim) aim->set_enabled(false);
    plat::RaycastHit floor;
    floor.point = down;
    *game::Raycasting::hit = floor;
    box->DropObjectStart();
    for (int i = 0; i < 600 && box->heldbyPlayer; ++i) step();
    if (aim) aim->set_enabled(true);
    return most;
  }

  game::GlobalVariables* hub = nullptr;
  game::SaveGameData* save = nullptr;

 private:
  std::unique_ptr<plat::HeadlessHost> host_;
};

int stocked(game::ShelfData* bar) {
  int n = 0;
  for (const auto& s : bar->slotDataL) n += s->Occupied;
  return n;
}

std::string tag(game::ShelfData* bar) { return bar->slotDataL.front()->myPriceSetParent01->priceText->text; }

TEST(ShippedStore, AShelfAndAFridgeFilledFromBoxesComeBackAfterARestart) {
  plat::Log::clear();
  TempFolder temp;
  const char* keep = std::getenv("GROCER_KEEP_SAVE");
  const fs::path saves = keep && *keep ? fs::path(keep) : temp.path();
  if (keep && *keep) fs::remove_all(saves);
  const std::regex money(R"(\d+\.\d\d\$)");
  {
    Program day(saves);
    ASSERT_TRUE(day.hub && day.save);
    // In front of the player, turned towards the player's starting view.
    day.place(0, "Shelf1", Vec3(-1.5f, 0, 9.3f), 90);
    day.place(2, "Fridge1", Vec3(-1.5f, 0, 6.3f), 90);
    day.deliver("Cola1", "Cola", Vec3(-8.5f, 0.4f, 10));
    day.deliver("Milk1", "Whole Milk", Vec3(-8.5f, 0.4f, 11));
    day.run_for(1.0);
    game::ShelfDataHolder* shelf = day.find<game::ShelfDataHolder>("Shelf1");
    game::ShelfDataHolder* fridge = day.find<game::ShelfDataHolder>("Fridge1");
    ASSERT_TRUE(shelf && fridge);

    game::ShelfData* colaBar = shelf->shelfBars.at(1).get();
    EXPECT_EQ(day.fill(day.find<game::BoxDataHolder>("Cola1"), colaBar, Vec3(0.5f, 0, 10.5f)), 1);
    game::ShelfData* milkBar = fridge->shelfBars.at(1).get();
    EXPECT_EQ(day.fill(day.find<game::BoxDataHolder>("Milk1"), milkBar, Vec3(0.5f, 0, 5.5f)), 1);

    EXPECT_EQ(stocked(colaBar), 6);
    EXPECT_EQ(stocked(milkBar), 6);
    EXPECT_TRUE(std::regex_match(tag(colaBar), money)) << tag(colaBar);
    EXPECT_EQ(tag(colaBar), "1.29$");
    EXPECT_EQ(tag(milkBar), "1.19$");
    EXPECT_EQ(day.find<game::BoxDataHolder>("Cola1")->activeOccupiedSlot, 2);
    day.run_for(0.5);
  }
  {
    Program next(saves);
    next.run_for(1.0);
    game::ShelfDataHolder* shelf = next.find<game::ShelfDataHolder>("Shelf1");
    game::ShelfDataHolder* fridge = next.find<game::ShelfDataHolder>("Fridge1");
    ASSERT_TRUE(shelf && fridge);
    EXPECT_EQ(stocked(shelf->shelfBars.at(1).get()), 6);
    EXPECT_EQ(stocked(fridge->shelfBars.at(1).get()), 6);
    EXPECT_EQ(tag(shelf->shelfBars.at(1).get()), "1.29$");
    EXPECT_EQ(tag(fridge->shelfBars.at(1).get()), "1.19$");
    EXPECT_EQ(stocked(shelf->shelfBars.at(0).get()), 0);
    for (const char* id : {"Cola1", "Milk1"}) {
      game::BoxDataHolder* b = next.find<game::BoxDataHolder>(id);
      ASSERT_NE(b, nullptr) << id;
      EXPECT_EQ(b->activeOccupiedSlot, 2) << id;
      EXPECT_EQ(b->infoCanvasCount->text, "x2") << id;
    }
    EXPECT_EQ(game::ShopVariable::shop()->CurrentShopItems.size(), 12u);
  }
  std::string errors;
  for (const auto& e : plat::Log::entries())
    if (e.level == plat::LogLevel::Error) errors += e.text + "\n";
  EXPECT_EQ(plat::Log::error_count(), 0u) << errors;
  plat::Run::reset();
}

}  // namespace
}  // namespace shelvestest
