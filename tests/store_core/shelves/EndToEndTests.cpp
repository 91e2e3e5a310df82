// The whole way on the SQLite store: boxes delivered, a shelf and a fridge placed, both filled from the
// carried boxes item by item, a price set on a tag, a box dropped; then the program starts again and
// the shelves and boxes come back as they were.
#include <string>
#include <vector>

#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Raycasting.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "tests/save/TempFolder.h"
#include "tests/store_core/shelves/ShelvesFixture.h"

namespace shelvestest {
namespace {

using plat::Vec3;
using Strings = std::vector<std::string>;

struct SaveFolder {
  TempFolder folder;
};

class EndToEnd : public SaveFolder, public ShelvesWorld {
 protected:
  EndToEnd() : ShelvesWorld(WorldOptions{folder.path().string()}) {}

  void fill(game::ShelfData* b) {
    b->StartFillShelfCoroutine();
    int most = 0;
    for (int i = 0; i < 1000 && (b->playerUse || hub->itemLerp); ++i) {
      step();
      most = std::max(most, flights());
    }
    EXPECT_EQ(most, 1);
  }
  std::string tag(game::ShelfData* b) { return slot(b, 0)->myPriceSetParent01->priceText->text; }
  std::vector<float> prices(game::ShelfData* b) {
    std::vector<float> out;
    for (const auto& s : b->slotDataL) out.push_back(s->Occupied ? s->CurrentPrice : -1.0f);
    return out;
  }
};

TEST_F(EndToEnd, ShelvesAndBoxesComeBackAfterARestart) {
  load_store();
  step();
  place_unit("Shelf - Single", "U1", Vec3(2, 0, 4));
  place_unit("Fridge", "F1", Vec3(-2, 0, 4));
  deliver_box("B1", "Cola", 8, Vec3(-1, 0.3f, 0));
  deliver_box("M1", "Milk", 8, Vec3(1, 0.3f, 0));
  run_for(1.0);

  // The shelf's bottom bar from the cola box, priced on its tag; the box is put down again.
  game::ShelfData* colaBar = bar(unit("U1"), 0);
  hold(box("B1"));
  fill(colaBar);
  EXPECT_EQ(tag(colaBar), "1.29$");
  game::SlotData* priced = slot(colaBar, 0);
  priced->CurrentPrice = 2.5f;
  priced->SaveCurrentPrice();
  EXPECT_EQ(tag(colaBar), "2.50$");
  plat::RaycastHit floor;
  floor.point = Vec3(0, 0, 1.5f);
  *game::Raycasting::hit = floor;
  box("B1")->DropObjectStart();
  for (int i = 0; i < 500 && box("B1")->heldbyPlayer; ++i) step();

  // The fridge's middle bar from the milk box, which stays in the hands.
  game::ShelfData* milkBar = bar(unit("F1"), 1);
  hold(box("M1"));
  fill(milkBar);
  EXPECT_EQ(tag(milkBar), "1.49$");
  const Vec3 leaning = slot(milkBar, 0)->transform().local_euler();
  const std::vector<float> colaPrices = {2.5f, 1.29f, 1.29f, 1.29f, 1.29f};
  const std::vector<float> milkPrices(6, 1.49f);  // a fridge bar holds six
  ASSERT_EQ(prices(colaBar), colaPrices);
  ASSERT_EQ(prices(milkBar), milkPrices);
  const Vec3 droppedAt = box("B1")->transform().position();

  restart_program();
  run_for(1.0);
  game::ShelfDataHolder* shelf = unit("U1");
  game::ShelfDataHolder* fridge = unit("F1");
  ASSERT_TRUE(shelf && fridge);
  EXPECT_LT(glm::length(shelf->transform().position() - Vec3(2, 0, 4)), 1e-4f);
  EXPECT_EQ(prices(bar(shelf, 0)), colaPrices);
  EXPECT_EQ(prices(bar(fridge, 1)), milkPrices);
  EXPECT_EQ(tag(bar(shelf, 0)), "1.29$");  // the tag shows the last slot restored under it
  EXPECT_EQ(slot(bar(shelf, 0), 0)->myPriceSetParent01->priceText->text, "1.29$");
  EXPECT_LT(glm::length(slot(bar(fridge, 1), 0)->transform().local_euler() - leaning), 1e-3f);
  EXPECT_EQ(bar(fridge, 1)->currentItemHeld, "Milk");
  EXPECT_EQ(bar(shelf, 1)->ItemCurrentlyOccupy, 0);
  EXPECT_EQ(shop->CurrentShopItems.size(), 11u);

  game::BoxDataHolder* cola = box("B1");
  game::BoxDataHolder* milk = box("M1");
  ASSERT_TRUE(cola && milk);
  EXPECT_EQ(cola->activeOccupiedSlot, 3);
  EXPECT_EQ(milk->activeOccupiedSlot, 2);
  EXPECT_EQ(cola->infoCanvasCount->text, "x3");
  EXPECT_LT(glm::length(cola->transform().position() - droppedAt), 0.2f);
  EXPECT_EQ(game::SaveGameData::prefabData.get(), (Strings{"B1", "M1"}));
  EXPECT_EQ(game::SaveGameData::shelfData.get(), (Strings{"U1", "F1"}));
}

}  // namespace
}  // namespace shelvestest
