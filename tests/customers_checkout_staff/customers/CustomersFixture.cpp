/*
 * Builds the store that the customer tests run in and gives them helpers to add customers, shelf
 * units, single slots and vending machines. The constructor makes the catalogue and the templates
 * first, then the hub and shop components that point to them, and runs one frame at the end so
 * that tests begin with a started store. Customers are copies of one template, and stocked slots
 * take their tolerance from the same small table that fills the catalogue. The fixture keeps plain
 * pointers to objects owned by the host's world, so they are valid only while that world exists.
 */
#include "tests/customers_checkout_staff/customers/CustomersFixture.h"

#include <cstdio>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/ShopItemGiver.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDestination.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/save/SaveStore.h"
#include "platform/ui/Text.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/vending/VendingMachineData.h"
#include "store_core/world/Layers.h"
#include "tests/store_core/StoreSystems.h"
#include "tests/support/ToastTexts.h"

namespace customerstest {

using plat::GameObject;
using plat::Vec3;

namespace {

struct Row {
  const char* name;
  float price, tolerance;
  int tier;
};
// Default prices lie below their tolerances, so an item stocked at its default is affordable. The
// tiers run from 1 to 4, which gives items for both the low and the high basket places.
const Row kRows[] = {{"Cola", 1.29f, 2.59f, 1},
                     {"Chips", 0.99f, 1.99f, 1},
                     {"Milk", 1.49f, 2.99f, 2},
                     {"Wine", 6.0f, 9.0f, 3},
                     {"Caviar", 20.0f, 30.0f, 4}};

// Returns a pointer into the static table, or null for a name that is not in it. Callers rely on
// the null: tests stock an item called "Old" to get one without a catalogue entry.
const Row* row(const std::string& item) {
  for (const Row& r : kRows)
    if (item == r.name) return &r;
  return nullptr;
}

// Pads to two digits, so 4 becomes "04" and a slot is called "Bar01_S04". Slot names are part of
// the save keys that tests look up, so changing the format changes those keys.
std::string two(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

}  // namespace

float CustomersWorld::tolerance(const std::string& item) {
  const Row* r = row(item);
  return r ? r->tolerance : 0.0f;
}

// References are filled in before the closing step(), because that frame is the first in which the
// components run.
CustomersWorld::CustomersWorld() {
  // Clears run state left by an earlier test in the same process before the new host exists.
  plat::Run::reset();
  plat::HostOptions options;
  // Without a navigation mesh agents walk in a straight line, so walking times follow from
  // distance and speed.
  options.navmesh = false;
  host_ = std::make_unique<plat::HeadlessHost>(options);
  plat::World& w = world();
  // The fixture owns the clips and the audio objects refer to them, so they have to outlive the
  // host.
  clips_ = testsupport::store_sound_clips();

  GameObject* catalogueObject = w.create_template("Catalogue");
  auto* catalogue = catalogueObject->add<game::DataCreator>();
  for (const Row& r : kRows) {
    game::ItemClassData d;
    d.ItemNameENG = r.name;
    d.ItemType = "Snacks";
    d.DefaultItemPrice = r.price;
    d.TolerancePrice = r.tolerance;
    d.Tier = r.tier;
    catalogue->itemDataList.push_back(d);
  }
  GameObject* toastTemplate = testsupport::make_toast_template(w);
  make_customer_template();

  GameObject* systems = w.create("Systems");
  shop = systems->add<game::ShopVariable>();
  hub = systems->add<game::GlobalVariables>();
  giver = systems->add<game::ShopItemGiver>();
  auto* sfx = testsupport::add_store_audio(w, systems, clips_);
  auto* toasts = testsupport::add_toast_panel(w, nullptr, toastTemplate);
  // Toasts appear as children of this object; toast_texts() reads them here and tests clear them
  // here.
  toastPanel = toasts->notifyContent.get();

  hub->itemData = catalogue;
  hub->sfxHandler = sfx;
  hub->notificationHandler = toasts;
  GameObject* window = w.create("WindowLook");
  window->transform().set_position(Vec3(0, 1.2f, 10));
  hub->WindowLook = window;

  shop->shopItemGiver = giver;
  // The points stand in a row at z = 2 with x from -4 (i = 0) to 4 (i = 8).
  for (int i = 0; i < 9; ++i) {
    GameObject* p = w.create("Look" + two(i));
    p->transform().set_position(Vec3(-4.0f + static_cast<float>(i), 0, 2));
    looks.push_back(p);
    shop->LookWaypoints.emplace_back(p);
  }
  exitPoint = w.create("ExitPoint");
  exitPoint->transform().set_position(Vec3(0, 0, -6));
  shop->LeaveWaypoints.emplace_back(exitPoint);
  // `waits` and WaitCheckOut share one order, so a test can name the spot a customer took by
  // index. The component on each spot holds its occupancy.
  for (int i = 0; i < 3; ++i) {
    GameObject* p = w.create("Wait" + two(i + 1));
    p->transform().set_position(Vec3(-6, 0, 4.0f + static_cast<float>(i)));
    p->add<game::Occupy>();
    waits.push_back(p);
    shop->WaitCheckOut.emplace_back(p);
  }
  step();
}

// The host is released by hand while `clips_` still exists. Members are destroyed in reverse order
// of declaration, so without the reset the clips would go first, with the audio objects still
// alive.
CustomersWorld::~CustomersWorld() {
  world().unload_scene();
  host_.reset();
}

// Mirrors what the shipped customer templates are required to have, so that the scripts find the
// same components, child objects and animator states here.
void CustomersWorld::make_customer_template() {
  plat::World& w = world();
  GameObject* root = w.create_template("Customer");
  root->set_tag("NPC");
  root->set_layer(game::Layers::IgnoreRay);
  auto* capsule = root->add<plat::CapsuleCollider>();
  capsule->set_radius(0.3f);
  capsule->set_height(1.8f);
  // Half of the height 1.8, which puts the bottom of the capsule at the customer's feet.
  capsule->set_center(Vec3(0, 0.9f, 0));
  auto* npc = root->add<game::NPC>();
  auto* animator = root->add<plat::Animator>();
  for (const char* s : {"Movement", "HipWait", "HipWaitNoMirror", "HipWaitAlternative", "LowPick",
                        "MiddlePick", "HighPick", "HoldCard"}) {
    plat::AnimState state;
    state.name = s;
    animator->states.push_back(state);
  }
  animator->floats = {"Speed"};
  // The second layer carries the bag and starts without weight.
  animator->layers = {1.0f, 0.0f};
  auto* agent = root->add<plat::NavAgent>();
  agent->speed = 1.6f;
  agent->stopping_distance = 0.1f;
  root->add<plat::NavDestination>();
  root->add<plat::AudioSource>();
  GameObject* middle = w.create_template("MiddlePoint", root);
  // Shelf heights in the tests are chosen against this 1.0: an item at 1.7 lies 0.7 above it and
  // calls for a high reach.
  middle->transform().set_local_position(Vec3(0, 1.0f, 0));
  npc->MiddlePoint = middle;
  GameObject* hand = w.create_template("HoldPoint", root);
  hand->transform().set_local_position(Vec3(0.3f, 1.0f, 0.25f));
  npc->NPC_Hand = hand;
  GameObject* basket = w.create_template("Basket", root);
  basket->transform().set_local_position(Vec3(-0.3f, 0.9f, 0.2f));
  basket->set_active(false);
  npc->Basket = basket;
  // Six low and five high places make eleven, the size of the largest basket.
  for (int i = 1; i <= 6; ++i) {
    GameObject* p = w.create_template("Low" + two(i), basket);
    // An item lying in the basket is expected to have this 0.7 as its own local scale.
    p->transform().set_local_scale(Vec3(0.7f));
    npc->basketSlotsLowTier.emplace_back(p);
  }
  for (int i = 1; i <= 5; ++i) {
    GameObject* p = w.create_template("High" + two(i), basket);
    p->transform().set_local_scale(Vec3(0.7f));
    npc->basketSlotsHighTier.emplace_back(p);
  }
  GameObject* bag = w.create_template("Bag", root);
  bag->set_active(false);
  npc->Bag = bag;
  customerTemplate = root;
}

// The flag is written to the template before the copy is made, so the customer has it from its
// first frame. Each call writes it, so a `true` from an earlier call does not carry over.
game::NPC* CustomersWorld::customer(Vec3 pos, bool comingOther) {
  auto* t = customerTemplate->get<game::NPC>();
  t->comingOther = comingOther;
  return world().instantiate(*t, pos, plat::identity_quat());
}

CustomersWorld::Unit CustomersWorld::make_unit(const std::string& id, Vec3 pos,
                                               const std::vector<float>& item_heights) {
  plat::World& w = world();
  Unit u{};
  GameObject* root = w.create("Shelf " + id);
  root->transform().set_position(pos);
  u.holder = root->add<game::ShelfDataHolder>();
  // The id is the first part of the save keys of this unit's slots, as in "unit-1Bar01_S04"; two
  // units in one test need different ids.
  u.holder->UniqueID = id;
  u.holder->instiatedItem = true;
  GameObject* arrive = w.create("ArrivePoint", root);
  arrive->transform().set_local_position(Vec3(0, 0, 0.9f));
  // Turned half round, so a customer standing in front looks back at the shelf.
  arrive->transform().set_local_euler(Vec3(0, 180, 0));
  u.holder->arriveWaypoint = arrive;
  GameObject* barObject = w.create("Bar01", root);
  u.bar = barObject->add<game::ShelfData>();
  u.bar->holder = u.holder;
  GameObject* group = w.create("Slots", barObject);
  for (std::size_t i = 0; i < item_heights.size(); ++i) {
    GameObject* s = w.create("Bar01_S" + two(static_cast<int>(i) + 1), group);
    // Set in world space, so a height is not measured from the unit. Slots are 0.3 apart from x -
    // 0.9, which puts the fourth one at the unit's own x.
    s->transform().set_position(Vec3(pos.x - 0.9f + 0.3f * static_cast<float>(i), item_heights[i], pos.z));
    auto* slot = s->add<game::SlotData>();
    slot->myParentShelf = u.bar;
    // The bar keeps the slot both as object and as component and the unit keeps the object too;
    // the lists must agree in content and order.
    u.bar->slots.emplace_back(s);
    u.bar->slotDataL.emplace_back(slot);
    u.holder->slots.emplace_back(s);
    u.slots.push_back(slot);
  }
  u.holder->shelfBars.emplace_back(u.bar);
  return u;
}

// An item missing from the table gets default price 1.0 and tolerance 2.0. The price is written to
// the record and to the slot, since both are read later.
void CustomersWorld::stock(game::SlotData* slot, const std::string& item, float price, bool into_pool) {
  const Row* r = row(item);
  game::ItemClass record;
  record.ItemID = item;
  record.DefaultPrice = r ? r->price : 1.0f;
  record.TolerancePrice = r ? r->tolerance : 2.0f;
  record.CurrentPrice = price;
  slot->ClassList = {record};
  slot->CurrentPrice = price;
  slot->Occupied = true;
  GameObject* model = world().create("Item - " + item, &slot->object());
  slot->myValue = model;
  if (game::ShelfData* bar = slot->myParentShelf.get()) {
    // Each call adds one to the bar's count and overwrites the name it holds, so after mixed
    // stocking the bar carries the name stocked last.
    bar->ItemCurrentlyOccupy += 1;
    bar->currentItemHeld = item;
  }
  // Saved after the record and price are set, because these calls write what the slot holds at
  // that moment.
  slot->SaveMyShelfSlot();
  slot->SaveCurrentPrice();
  if (into_pool) shop->CurrentShopItems.emplace_back(slot);
}

// Unlike stock(), this takes the tolerance from the caller, writes no save key and leaves adding
// to the pool to the test. An empty item name still gives an occupied slot with a record and a
// model.
game::SlotData* CustomersWorld::loose_slot(const std::string& item, float price, float tol) {
  GameObject* s = world().create("Loose " + item);
  auto* slot = s->add<game::SlotData>();
  game::ItemClass record;
  record.ItemID = item;
  record.DefaultPrice = 1.0f;
  record.TolerancePrice = tol;
  record.CurrentPrice = price;
  slot->ClassList = {record};
  slot->CurrentPrice = price;
  slot->Occupied = true;
  slot->myValue = world().create("Item - " + item, s);
  return slot;
}

game::VendingMachineData* CustomersWorld::vending_machine(Vec3 pos, float profit) {
  plat::World& w = world();
  GameObject* root = w.create("VendingMachine04");
  root->transform().set_position(pos);
  auto* m = root->add<game::VendingMachineData>();
  m->ProfitRate = profit;
  GameObject* buy = w.create("BuyPoint", root);
  buy->transform().set_local_position(Vec3(0, 0, 1));
  m->VendingArrive = buy;
  // One spot to each side and one behind the buy point, at 1.9 against its 1.
  const Vec3 sides[] = {{1.2f, 0, 0.7f}, {-1.2f, 0, 0.7f}, {0, 0, 1.9f}};
  for (int i = 0; i < 3; ++i) {
    GameObject* p = w.create("Side" + two(i + 1), root);
    p->transform().set_local_position(sides[i]);
    m->sideArrive.emplace_back(p);
  }
  return m;
}

std::vector<std::string> CustomersWorld::toast_texts() const { return testsupport::toast_texts(toastPanel); }

// Passing the index of one match as `from` for the next search checks that entries come in a given
// order.
int CustomersWorld::log_index(const std::string& part, int from) {
  const auto& e = plat::Log::entries();
  for (int i = from; i < static_cast<int>(e.size()); ++i)
    if (e[static_cast<std::size_t>(i)].text.find(part) != std::string::npos) return i;
  return -1;
}

void CustomersWorld::open_store(bool open) { shop->Open = open; }

}  // namespace customerstest
