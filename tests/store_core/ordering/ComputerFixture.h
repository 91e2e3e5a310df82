#pragma once
// The store of StoreTest with the computer screen built in code: a catalogue, one catalogue page per
// category asked for (cards built from a card template), the basket with its total, count, toggle and
// order buttons, the blocker, and the spawner with three box spots and two crate spots. A test may
// change the catalogue rows before it loads the store.
#include <string>
#include <vector>

#include "tests/store_core/StoreFixture.h"

namespace plat {
class Animator;
class Image;
}  // namespace plat

namespace game {
class BasketOrderData;
class ButtonDisabler;
class DataCreator;
class ItemSpecification;
class OrderItemSpawner;
class SpawnBox;
class UpdateTotalBalance;
struct ItemClassData;
}  // namespace game

namespace storetest {

struct Computer {
  plat::GameObject* root = nullptr;
  plat::GameObject* pages = nullptr;
  plat::GameObject* basketPanel = nullptr;
  plat::GameObject* content = nullptr;  // BasketScollContent
  plat::GameObject* emptyButton = nullptr;
  plat::GameObject* orderButton = nullptr;
  plat::GameObject* blocker = nullptr;
  game::UpdateTotalBalance* basket = nullptr;
  game::ButtonDisabler* toggle = nullptr;
  plat::Text* total = nullptr;
  plat::Text* count = nullptr;
  plat::Animator* glow = nullptr;
  game::SpawnBox* spawner = nullptr;
  std::vector<plat::GameObject*> boxSpots;
  std::vector<plat::GameObject*> crateSpots;
};

class ComputerTest : public StoreTest {
 protected:
  explicit ComputerTest(StoreOptions options = {});

  // The catalogue rows; change them before load_store().
  std::vector<game::ItemClassData>& rows();
  // A row (its model or crate template set to the fixture's own).
  static game::ItemClassData row(const std::string& id, const std::string& type, float price, int tier);
  // Pages listed on the screen, by category (before load_store()).
  std::vector<std::string> pageCategories_{"Snacks", "Furnitures"};

  // The store with its computer, started and restored, the pages built.
  void open_store();
  // The card of an item on its page, or nullptr.
  game::ItemSpecification* card(const std::string& id);
  std::vector<std::string> page(const std::string& category);
  std::vector<game::BasketOrderData*> lines();
  // The toasts shown so far, in order.
  std::vector<std::string> toasts();
  int plays(int sound);

  Computer pc_;
  plat::GameObject* cardTemplate_ = nullptr;
  plat::GameObject* lineTemplate_ = nullptr;
  plat::GameObject* catalogueTemplate_ = nullptr;
  plat::GameObject* itemTemplate_ = nullptr;

 private:
  void build_computer(plat::World& w, Scene& s);
};

}  // namespace storetest
