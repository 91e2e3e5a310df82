/*
 * Builds a test store from code and gives tests short calls to stock it and read back what
 * happened. The constructor loads the sound clips and makes a host; making a host also makes the
 * templates and registers the scene callback, so the store itself appears only when a test loads
 * it. Each load runs the callback, which creates fresh objects, wires them to the templates and
 * overwrites the fixture's raw pointers. Templates belong to a host and outlast a scene reload,
 * while clips and paint belong to the fixture and outlast a host as well. The helpers copy
 * templates into the current scene or search it, so they need a loaded store.
 */
#include "tests/store_core/shelves/ShelvesFixture.h"

#include <cstdio>

#include "platform/anim/ClipAnimation.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/nav/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/BoxRaycasting.h"
#include "store_core/boxes/ObjectDrop.h"
#include "store_core/boxes/ObjectDropNPC.h"
#include "store_core/boxes/SlotListener.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Vosk_CameraController.h"
#include "store_core/player/Vosk_PlayerControllerDemo.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/AnimateObject.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/world/Layers.h"
#include "tests/store_core/StoreSystems.h"
#include "tests/support/ToastTexts.h"

namespace shelvestest {

using plat::GameObject;
using plat::LayerMask;
using plat::Vec3;

namespace {

// Pads to at least two digits: 3 gives "03" and 10 stays "10". Bar and slot names are built from
// it, and tests look up save keys such as "U1Bar01_globalPrice", so a change of format breaks
// those lookups.
std::string two(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

}  // namespace

// The tolerance column feeds expected values elsewhere: the restocker tests take 2.59 - 1 for
// Cola, so changing that number here changes what they must expect.
const std::vector<ShelvesWorld::Row>& ShelvesWorld::rows() {
  static const std::vector<Row> r = {{"Cola", "Beverages", 1.29f, 2.59f},
                                     {"Chips", "Snacks", 0.99f, 1.99f},
                                     {"Milk", "Fridge", 1.49f, 2.99f},
                                     {"IceCream", "Frozen", 2.49f, 4.49f},
                                     {"Soap", "Household", 1.99f, 3.49f}};
  return r;
}

// The options are stored before the body runs because make_host() reads the save folder from them.
// The clips are loaded here, not in make_host(), so one set serves each host that
// restart_program() makes.
ShelvesWorld::ShelvesWorld(WorldOptions options) : options_(std::move(options)) {
  clips_ = testsupport::store_sound_clips();
  make_host();
}

// Class-wide state is reset first, so that nothing made for the new host starts from values of the
// previous run.
void ShelvesWorld::make_host() {
  plat::Run::reset();
  plat::HostOptions host;
  host.navmesh = false;
  host.save_dir = options_.save_dir;
  host_ = std::make_unique<plat::HeadlessHost>(host);
  // The pointers in this list belong to the previous host. Without the clear, a restart would
  // append four new templates behind the old ones, and place_unit(), which takes the first name
  // that matches, would use a dead one.
  unitTemplates_.clear();
  make_templates();
  host_->engine().scenes().register_scene("MainShopScene",
                                          [this](plat::World& w, std::string&) { return build(w); });
}

// The old host is destroyed before the new one is made. Assigning over it would build the second
// while the first still had the same save folder. Pointers a test took earlier are dead
// afterwards; find units and boxes again by identity.
void ShelvesWorld::restart_program() {
  host_.reset();
  make_host();
  load_store();
}

// host_ is declared before clips_ and paint_, so by default it would be destroyed after them. The
// explicit reset takes the scene down while the clips and the material it points to still exist.
ShelvesWorld::~ShelvesWorld() { host_.reset(); }

// A failed ASSERT leaves only this function, so the calling test goes on. Step a frame afterwards
// before relying on anything the start hooks set up.
void ShelvesWorld::load_store() {
  ASSERT_TRUE(host_->engine().scenes().switch_now(world(), "MainShopScene"));
}

// The load is only a request; the single step carries it out. On return the fixture's pointers
// refer to the new scene, but its start hooks still need a further frame.
void ShelvesWorld::reload_store() {
  host_->engine().scenes().load("MainShopScene");
  step();
}

// ---- templates ----------------------------------------------------------------------------------------

void ShelvesWorld::make_templates() {
  plat::World& w = world();
  GameObject* catalogueObject = w.create_template("Catalogue");
  auto* catalogue = catalogueObject->add<game::DataCreator>();
  for (const Row& r : rows()) {
    GameObject* item = w.create_template(std::string("Item - ") + r.name);
    // This is the component flights() looks for when it counts moving items.
    item->add<game::AnimateObject>();
    game::ItemClassData row;
    row.ItemNameENG = r.name;
    row.ItemType = r.type;
    row.DefaultItemPrice = r.price;
    row.TolerancePrice = r.tolerance;
    row.Tier = 1;
    row.ItemImage = std::string("sprites/items/") + r.name + ".png";
    row.ModellItem = item;
    catalogue->itemDataList.push_back(row);
  }
  catalogue_ = catalogue;
  dustTemplate_ = w.create_template("DustSmall");
  bigDustTemplate_ = w.create_template("DustBig");
  toastTemplate_ = testsupport::make_toast_template(w);
  ghostBoxTemplate_ = w.create_template("BoxGhost");
  ghostBoxTemplate_->set_layer(LayerMask::IgnoreRay);
  ghostBoxTemplate_->transform().set_euler_angles(Vec3(0, 30, 0));
  ghostBoxTemplate_->add<game::BoxRaycasting>();

  // Both shelf kinds share this list. Beverages are also accepted by the fridge, so Cola fits
  // three of the four kinds, while Chips are refused by the fridge, which the test of an
  // unaccepted box relies on.
  const std::vector<std::string> dry = {"Snacks", "Pantry", "Household", "Beverages"};
  // The order of these calls fixes each kind's index in PrefabObjects, because build() copies the
  // list as it stands: the fridge is 2, the freezer 3.
  unitTemplates_.push_back(make_unit_template("Shelf - Single", 4, 5, dry, false));
  unitTemplates_.push_back(make_unit_template("Shelving - Prefab", 4, 10, dry, false));
  unitTemplates_.push_back(make_unit_template("Fridge", 3, 6, {"Fridge", "Beverages"}, true));
  unitTemplates_.push_back(make_unit_template("Freezer", 2, 8, {"Frozen"}, false));
  make_box_template();
}

GameObject* ShelvesWorld::make_unit_template(const std::string& kind, int bars, int slots,
                                             const std::vector<std::string>& capable, bool needRotate) {
  plat::World& w = world();
  GameObject* ghost = w.create_template(kind);  // the placement ghost carries the kind as its name
  GameObject* root = w.create_template(kind);
  root->set_layer(game::Layers::FixtureLayer);
  root->add<plat::BoxCollider>()->set_size(Vec3(0.1f));
  auto* obstacle = root->add<plat::NavObstacle>();  // as the shipped units carry
  obstacle->set_size(Vec3(2, 2, 0.6f));
  obstacle->set_center(Vec3(0, 1, 0));
  auto* unit = root->add<game::ShelfDataHolder>();
  unit->Capable = capable;
  unit->myType = ghost;
  // Stands 0.8 in front of the unit along its own z axis, so it turns with the unit when that is
  // placed at an angle.
  GameObject* arrive = w.create_template("ArrivePoint", root);
  arrive->transform().set_local_position(Vec3(0, 0, 0.8f));
  unit->arriveWaypoint = arrive;
  // Names count from 1 but the lists count from 0, so bar(u, 0) is "Bar01" and slot(b, 4) is
  // "Bar01_S05".
  for (int b = 1; b <= bars; ++b) {
    const std::string B = "Bar" + two(b);
    GameObject* barObject = w.create_template(B, root);
    barObject->transform().set_local_position(Vec3(0, 0.3f + 0.45f * static_cast<float>(b - 1), 0));
    auto* bar = barObject->add<game::ShelfData>();
    bar->MaximumItemCanBe = slots;
    GameObject* group = w.create_template("Slots", barObject);
    GameObject* tag = w.create_template("Tag", barObject);
    // One price set serves the whole bar: each slot below points to it through both of its price
    // parents, so the slots share one tag.
    auto* price = tag->add<game::PriceSet>();
    GameObject* label = w.create_template("Label", tag);
    label->set_layer(game::Layers::PriceTagLayer);
    bar->itemPriceChange = label->add<game::ChangeItemPrice>();
    w.create_template("Text", label)->add<plat::Text>()->text = "0.00$";
    price->priceTag = label;
    for (int s = 1; s <= slots; ++s) {
      GameObject* slotObject = w.create_template(B + "_S" + two(s), group);
      // Fridge slots stand slightly low and lean forward; an upright item goes to local height 1.3.
      slotObject->transform().set_local_position(
          Vec3(-0.9f + 0.3f * static_cast<float>(s - 1), needRotate ? 1.2f : 0.0f, 0));
      if (needRotate) slotObject->transform().set_local_euler(Vec3(-15, 0, 0));
      auto* slot = slotObject->add<game::SlotData>();
      slot->needRotate = needRotate;
      slot->myParentShelf = bar;
      slot->myPriceSetParent01 = price;
      slot->myPriceSetParent02 = price;
      // A slot goes into several lists that must stay in step. In the bar, slots and slotDataL
      // match by index; in the unit, slots run on from bar to bar, so with five slots a bar
      // "Bar02_S01" is unit slot 5.
      bar->slots.emplace_back(slotObject);
      bar->slotDataL.emplace_back(slot);
      price->mySlot.emplace_back(slotObject);
      unit->slots.emplace_back(slotObject);
    }
    unit->shelfBars.emplace_back(bar);
  }
  return root;
}

void ShelvesWorld::make_box_template() {
  plat::World& w = world();
  GameObject* root = w.create_template("StockBox");
  boxTemplate_ = root;
  root->set_layer(game::Layers::BoxLayer);
  auto* collider = root->add<plat::BoxCollider>();
  collider->set_size(Vec3(0.6f, 0.35f, 0.4f));
  // Half the height of 0.35, which puts the box's origin at its underside.
  collider->set_center(Vec3(0, 0.175f, 0));
  root->add<plat::RigidBody>();
  root->add<plat::Outline>();
  root->add<game::ObjectDrop>()->set_enabled(false);
  root->add<game::ObjectDropNPC>()->set_enabled(false);
  auto* clips = root->add<plat::ClipAnimation>();
  for (const char* name : {"Open", "Close"}) {
    plat::AnimState clip;
    clip.name = name;
    clip.length = 0.3f;
    clips->clips.push_back(clip);
  }
  auto* box = root->add<game::BoxDataHolder>();
  for (int s = 1; s <= 8; ++s) {
    GameObject* slotObject = w.create_template("BoxSlot" + two(s), root);
    // Two rows of four: slots 1 to 4 at z -0.08, 5 to 8 at 0.08. Slot 6 has column (6 - 1) % 4 =
    // 1, so x is -0.225 + 0.15 = -0.075.
    slotObject->transform().set_local_position(
        Vec3(-0.225f + 0.15f * static_cast<float>((s - 1) % 4), 0.05f, (s <= 4) ? -0.08f : 0.08f));
    w.create_template("Rise", slotObject)->transform().set_local_position(Vec3(0, 0.5f, 0));
    box->Slots.emplace_back(slotObject);
    // Slots and slotListeners are filled together, so one index means the same place in both.
    box->slotListeners.emplace_back(slotObject->add<game::SlotListener>());
  }
  GameObject* label = w.create_template("Label", root);
  label->transform().set_local_position(Vec3(0, 0.6f, 0));
  box->infoCanvas = label;
  box->itemImage = w.create_template("Icon", label)->add<plat::Image>();
  box->infoCanvasCount = w.create_template("Count", label)->add<plat::Text>();
  box->trashItem = "sprites/EmptyBox.png";
  GameObject* marker = w.create_template("RestockerMarker", root);
  marker->set_active(false);
  box->npcCanvas = marker;
}

// ---- the scene ----------------------------------------------------------------------------------------

bool ShelvesWorld::build(plat::World& w) {
  // Runs again on each scene load and replaces the pointers tests use, such as hub, shop and
  // player. Copies of them kept from before a reload refer to the old scene.
  GameObject* systems = w.create("Systems");
  shop = systems->add<game::ShopVariable>();
  hub = systems->add<game::GlobalVariables>();
  saveData = systems->add<game::SaveGameData>();
  auto* sfx = testsupport::add_store_audio(w, systems, clips_);

  GameObject* ui = w.create("UI");
  auto* toasts = testsupport::add_toast_panel(w, ui, toastTemplate_);
  // toast_texts() reads this panel, so toast counts concern only the scene built last.
  toastPanel = toasts->notifyContent.get();
  hud = w.create("HUD", ui);
  fillPrompt = w.create("Fill", hud);
  auto* balance = w.create("Balance", hud)->add<plat::Text>();
  GameObject* namePanel = w.create("NamePanel", ui);
  namePanel->set_active(false);

  GameObject* room = w.create("World");
  GameObject* floor = w.create("Floor", room);
  floor->set_layer(game::Layers::FloorLayer);
  auto* floorCollider = floor->add<plat::BoxCollider>();
  floorCollider->set_size(Vec3(60, 0.2f, 60));
  // Half the thickness below zero, so the floor's top surface lies at y = 0, the level units are
  // placed on.
  floorCollider->set_center(Vec3(0, -0.1f, 0));
  GameObject* wall1 = w.create("ExpansionWall1", room);
  GameObject* wall2 = w.create("ExpansionWall2", room);
  auto* shopName = w.create("ShopNameLabel", room)->add<plat::Text>();
  GameObject* revert = w.create("RevertPoint", room);
  revert->transform().set_position(Vec3(-2, 0.5f, 0));

  player = w.create("Player");
  auto* movement = player->add<game::Vosk_PlayerControllerDemo>();
  GameObject* camera = w.create("Camera", player);
  camera->transform().set_local_position(Vec3(0, 1.6f, 0));
  auto* look = camera->add<game::Vosk_CameraController>();
  // A child of the camera, so a carried box follows the look. With the camera level it is at
  // height 1.6 - 0.4 = 1.2, 0.6 ahead of the player.
  boxSnap = w.create("BoxSnap", camera);
  boxSnap->transform().set_local_position(Vec3(0, -0.4f, 0.6f));

  // These references are set while the scene is being built, before the start hooks run in the
  // next frame and may need them.
  hub->itemData = catalogue_;
  hub->sfxHandler = sfx;
  hub->notificationHandler = toasts;
  hub->balanceText = balance;
  hub->saveData = saveData;
  hub->HUD = hud;
  hub->Fill = fillPrompt;
  hub->boxSnap = boxSnap;
  hub->revertPoint = revert;
  hub->dustFX = dustTemplate_;
  hub->dustFXBig = bigDustTemplate_;
  hub->ghostBox = ghostBoxTemplate_;
  hub->playerController = movement;
  hub->cameraController = look;

  saveData->removeWall = wall1;
  saveData->removeWallLV2 = wall2;
  saveData->giveName = namePanel;
  saveData->InteractiveBox = boxTemplate_;
  for (GameObject* t : unitTemplates_) saveData->PrefabObjects.emplace_back(t);
  // The same three points, at z 0, 2 and 4, serve as spawn points for both normal and big boxes.
  for (int i = 0; i < 3; ++i) {
    GameObject* p = w.create("Delivery" + std::to_string(i), room);
    p->transform().set_position(Vec3(-4.0f, 0.3f, 2.0f * static_cast<float>(i)));
    saveData->slots.emplace_back(p);
    saveData->bigBoxSlots.emplace_back(p);
  }
  saveData->ShopName = shopName;
  // The material is a fixture member, so each scene built by this fixture gets the same one.
  saveData->ShopMaterial = &paint_;
  return true;
}

// ---- helpers ------------------------------------------------------------------------------------------

game::ShelfDataHolder* ShelvesWorld::place_unit(const std::string& kind, const std::string& id, Vec3 pos,
                                                Vec3 euler) {
  // The identity is written onto the shared template and stays there until the next call
  // overwrites it; only the copy is returned. An unknown kind records a failure without stopping
  // the test and returns null.
  for (GameObject* t : unitTemplates_)
    if (t->name() == kind) {
      auto* c = t->get<game::ShelfDataHolder>();
      c->UniqueID = id;
      c->instiatedItem = true;
      return world().instantiate(*c, pos, plat::euler(euler));
    }
  ADD_FAILURE() << "no unit template " << kind;
  return nullptr;
}

// The contents are handed over through the template too, so run some frames before checking the
// box's slots. The amount is not checked here against the eight slots.
game::BoxDataHolder* ShelvesWorld::deliver_box(const std::string& id, const std::string& item, int amount,
                                               Vec3 pos) {
  auto* c = boxTemplate_->get<game::BoxDataHolder>();
  c->UniqueID = id;
  c->instiatedItem = true;
  c->secretItemId = item;
  c->secretAmount = amount;
  return world().instantiate(*c, pos, plat::Quat(1, 0, 0, 0));
}

// Returns the first unit with this identity, or null if there is none, so give each unit in a test
// its own.
game::ShelfDataHolder* ShelvesWorld::unit(const std::string& id) {
  for (auto* u : world().find_objects_of_type<game::ShelfDataHolder>(true))
    if (u->UniqueID == id) return u;
  return nullptr;
}

game::BoxDataHolder* ShelvesWorld::box(const std::string& id) {
  for (auto* b : world().find_objects_of_type<game::BoxDataHolder>(true))
    if (b->UniqueID == id) return b;
  return nullptr;
}

// The index starts at 0, and at() throws when it is out of range.
game::ShelfData* ShelvesWorld::bar(game::ShelfDataHolder* u, int index) {
  return u->shelfBars.at(index).get();
}

game::SlotData* ShelvesWorld::slot(game::ShelfData* b, int index) { return b->slotDataL.at(index).get(); }

// Goes through the real pick-up, which can refuse: a box whose saving is still running shows a
// toast and stays out of the player's hands.
void ShelvesWorld::hold(game::BoxDataHolder* b) { b->PickUp(); }

int ShelvesWorld::flights() {
  int n = 0;
  for (auto* a : world().find_objects_of_type<game::AnimateObject>(true))
    if (a->in_flight()) ++n;
  return n;
}

std::vector<std::string> ShelvesWorld::toast_texts() const { return testsupport::toast_texts(toastPanel); }

// Compares the whole text, so a search for "x5" does not count a toast that merely contains it.
std::size_t ShelvesWorld::toasts(const std::string& text) const {
  std::size_t n = 0;
  for (const std::string& t : toast_texts())
    if (t == text) ++n;
  return n;
}

// Sounds are looked up by clip name: sounds(7) counts "sfx7".
std::size_t ShelvesWorld::sounds(int number) const {
  return plat::Audio::find()->recording()->count("sfx" + std::to_string(number));
}

// A plain prefix test, so "U1" would also match keys of a unit "U10"; a longer prefix such as
// "U1Bar" tells them apart. No match gives an empty list.
std::vector<std::string> ShelvesWorld::keys_of(const std::string& prefix, std::string_view file) {
  std::vector<std::string> out;
  for (const std::string& k : save().keys(file))
    if (k.rfind(prefix, 0) == 0) out.push_back(k);
  return out;
}

}  // namespace shelvestest
