/*
 * Builds the computer screen that the ordering tests work on, in two stages. The constructor makes
 * the catalogue, card and basket line as templates and hands the base fixture a callback; the
 * callback builds the screen into a scene from those templates, wires it to that scene's hub and
 * stores the pointers in pc_. Rows, page categories and saved values therefore have to be set
 * before the store is loaded. The helpers at the end read cards, pages, basket lines, toasts and
 * sounds back, and need a loaded store because they go through pc_ or the current scene.
 */
#include "tests/store_core/ordering/ComputerFixture.h"

#include "platform/anim/Animator.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/BasketOrderData.h"
#include "store_core/ordering/ButtonDisabler.h"
#include "store_core/ordering/ItemSpecification.h"
#include "store_core/ordering/OrderItemSpawner.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/ordering/UpdateTotalBalance.h"
#include "tests/support/ToastTexts.h"

namespace storetest {

ComputerTest::ComputerTest(StoreOptions options) : StoreTest(std::move(options)) {
  plat::World& w = world();
  itemTemplate_ = w.create_template("Item - Model");

  catalogueTemplate_ = w.create_template("Catalogue");
  catalogueTemplate_->add<game::DataCreator>();
  // Default rows for tests that don't replace the list. Caviar's tier of 4 keeps one card above
  // the low store levels.
  rows() = {row("Chips", "Snacks", 2.5f, 1), row("Cola", "Beverages", 1.5f, 1),
            row("Caviar", "Snacks", 9.0f, 4), row("Shelf Unit", "Furnitures", 99.99f, 1)};

  // The card: the texts, the pictures, the stepper group with its field and add control, the furniture
  // add control and the lock, as the card template of the game has them.
  cardTemplate_ = w.create_template("CatalogueCard");
  auto* spec = cardTemplate_->add<game::ItemSpecification>();
  auto text = [&](const char* name, plat::GameObject* parent) {
    return w.create_template(name, parent)->add<plat::Text>();
  };
  spec->ItemName = text("Name", cardTemplate_);
  spec->ItemDescription = text("Description", cardTemplate_);
  spec->ItemType = text("Category", cardTemplate_);
  spec->ItemPrice = text("Price", cardTemplate_);
  spec->ItemImage = w.create_template("Picture", cardTemplate_)->add<plat::Image>();
  spec->myImage = w.create_template("Background", cardTemplate_)->add<plat::Image>();
  // The add controls and the lock start inactive, so a test that finds one active knows the card's
  // own code switched it on.
  plat::GameObject* adding = w.create_template("Adding", cardTemplate_);
  adding->set_active(false);
  spec->Adding = adding;
  spec->amountField = w.create_template("Amount", adding)->add<plat::InputField>();
  plat::GameObject* add = w.create_template("AddToBasket", adding);
  add->set_active(false);
  spec->BasketOrder = add;
  plat::GameObject* furniture = w.create_template("AddFurniture", cardTemplate_);
  furniture->set_active(false);
  spec->SimpleAdding = furniture;
  plat::GameObject* lock = w.create_template("Lock", cardTemplate_);
  lock->set_active(false);
  spec->LevelLock = lock;
  spec->LevelLockTier = text("Label", lock);
  // Index 0 is the background of an unlocked goods card. Index 1 serves locked cards and also
  // furniture that isn't locked, so the order matters.
  spec->slotImages = {"card_goods.png", "card_locked.png"};

  lineTemplate_ = w.create_template("BasketLine");
  auto* line = lineTemplate_->add<game::BasketOrderData>();
  line->ItemName = text("Name", lineTemplate_);
  line->ItemCalculatedPrice = text("Price", lineTemplate_);
  spec->BasketLinePrefab = lineTemplate_;

  // Set last, when the templates it uses exist. It captures this, and it runs again after a
  // reload, giving the new day its own computer.
  extend_scene_ = [this](plat::World& world, Scene& s) { build_computer(world, s); };
}

// A reference into the template's own component, so edits last across reloads.
std::vector<game::ItemClassData>& ComputerTest::rows() {
  return catalogueTemplate_->get<game::DataCreator>()->itemDataList;
}

game::ItemClassData ComputerTest::row(const std::string& id, const std::string& type, float price, int tier) {
  game::ItemClassData r;
  r.ItemNameENG = id;
  r.ItemDescription = id + " of the test";
  r.ItemType = type;
  r.DefaultItemPrice = price;
  r.TolerancePrice = price + 1.0f;
  r.Tier = tier;
  r.ItemImage = "sprites/" + id + ".png";
  return r;
}

// Fills a model only where a row has none, so a test's own choice stays and a second build changes
// nothing. A furniture row without a model needs at least one entry in crateTemplates_.
void ComputerTest::build_computer(plat::World& w, Scene& s) {
  // Models: goods take the item template, furniture the first crate template.
  for (game::ItemClassData& r : rows())
    if (!r.ModellItem) r.ModellItem = r.ItemType == "Furnitures" ? crateTemplates_[0] : itemTemplate_;

  // Starting from a fresh value keeps yesterday's pointers and spots out of pc_, which is replaced
  // whole at the end.
  Computer c;
  plat::GameObject* ui = s.toastPanel->parent();
  c.root = w.create("Computer", ui);
  c.pages = w.create("Pages", c.root);
  for (const std::string& category : pageCategories_) {
    // The object is named after its category because page() finds it by that name. A category
    // without rows gives an empty page.
    auto* spawner = w.create(category, c.pages)->add<game::OrderItemSpawner>();
    spawner->WhatToSpawn = category;
    spawner->ItemPrefab = cardTemplate_;
  }
  c.basketPanel = w.create("Basket", c.root);
  c.basket = c.basketPanel->add<game::UpdateTotalBalance>();
  c.total = w.create("Total", c.basketPanel)->add<plat::Text>();
  c.basket->TotalText = c.total;
  c.content = w.create("Content", c.basketPanel);
  c.emptyButton = w.create("Empty", c.basketPanel);
  c.orderButton = w.create("Order", c.basketPanel);
  c.emptyButton->set_active(false);
  c.orderButton->set_active(false);
  plat::GameObject* toggle = w.create("BasketToggle", c.root);
  c.toggle = toggle->add<game::ButtonDisabler>();
  c.toggle->basketScrollView = c.basketPanel;
  c.toggle->emptyBasket = c.emptyButton;
  c.toggle->orderItem = c.orderButton;
  c.glow = toggle->add<plat::Animator>();
  plat::AnimState idle, glow;
  idle.name = "Idle";
  idle.loop = true;
  glow.name = "ScaleGlow";
  glow.length = 0.5f;
  c.glow->states = {idle, glow};
  c.count = w.create("Count", toggle)->add<plat::Text>();
  // Sits beside the computer's root, not under it, so hiding the computer leaves the blocker's own
  // state alone.
  c.blocker = w.create("Blocker", ui);
  c.blocker->set_active(false);

  plat::GameObject* systems = &s.hub->object();
  c.spawner = systems->add<game::SpawnBox>();
  c.spawner->InteractiveBox = boxTemplate_;
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* p = w.create("BoxSpot" + std::to_string(i), systems);
    // Spots are one unit apart in z: boxes at 2, 3 and 4, crates at 5 and 6.
    p->transform().set_position(plat::Vec3(-8.0f, 0.5f, 2.0f + static_cast<float>(i)));
    c.boxSpots.push_back(p);
    c.spawner->slots.emplace_back(p);
  }
  for (int i = 0; i < 2; ++i) {
    plat::GameObject* p = w.create("CrateSpot" + std::to_string(i), systems);
    p->transform().set_position(plat::Vec3(-9.0f, 0.5f, 5.0f + static_cast<float>(i)));
    c.crateSpots.push_back(p);
    c.spawner->bigBoxSlots.emplace_back(p);
  }

  // The hub gets the template's component itself, not a copy, so it sees the same list that rows()
  // returns.
  s.hub->itemData = catalogueTemplate_->get<game::DataCreator>();
  s.hub->BasketScollContent = c.content;
  s.hub->totalBalance = c.basket;
  s.hub->basketButton = c.glow;
  s.hub->basketCountText = c.count;
  s.hub->uiBlocker = c.blocker;
  s.hub->ComputerUI = c.root;
  s.hub->spawnBox = c.spawner;
  pc_ = c;
}

void ComputerTest::open_store() {
  load_store();
  // A frame is 0.01 s, so 30 frames make 0.3 s, past the 21st frame in which the pages fill.
  step(30);  // starts, the restore, the pages 0.2 s after they start
}

// Matches the object's name and returns the first hit in page order, or null when no such card has
// been built.
game::ItemSpecification* ComputerTest::card(const std::string& id) {
  for (plat::GameObject* page : pc_.pages->children())
    for (plat::GameObject* c : page->children())
      if (c->name() == id) return c->get<game::ItemSpecification>();
  return nullptr;
}

// An unknown category and a page not yet filled both give an empty list, so a misspelt name looks
// like an empty page.
std::vector<std::string> ComputerTest::page(const std::string& category) {
  std::vector<std::string> ids;
  for (plat::GameObject* p : pc_.pages->children())
    if (p->name() == category)
      for (plat::GameObject* c : p->children()) ids.push_back(c->get<game::ItemSpecification>()->ItemID);
  return ids;
}

std::vector<game::BasketOrderData*> ComputerTest::lines() {
  std::vector<game::BasketOrderData*> out;
  // Entries that read empty are skipped, so the result can be shorter than the class-wide list;
  // check its size before indexing.
  for (const auto& l : game::UpdateTotalBalance::currentBasketItems.get())
    if (l) out.push_back(l->get<game::BasketOrderData>());
  return out;
}

std::vector<std::string> ComputerTest::toasts() { return testsupport::toast_texts(scene_.toastPanel); }

// The cast lets tests compare with plain int sums, such as 1 + 1 + 15 + 12 = 29 stepper presses.
int ComputerTest::plays(int sound) { return static_cast<int>(audio().count(clip_name(sound))); }

}  // namespace storetest
