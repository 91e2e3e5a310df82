/*
 * Sets up a small store in a headless engine, built in code instead of from scene files. The
 * constructor creates the host and the templates and registers the scene's builder; the scene
 * itself appears only when `load_store` or `reload_store` runs that builder. Copies made from the
 * templates carry a probe that records their identity at birth in a shared list, so tests can see
 * what was already set when the creation hooks ran.
 */
#include "tests/store_core/StoreFixture.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/ObjectKinds.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/vending/VendingMachineData.h"
#include "tests/store_core/StandIns.h"
#include "tests/store_core/StoreSystems.h"

namespace storetest {

// Shared by all tests in the process; the StoreTest constructor empties it.
std::vector<Birth>& births() {
  static std::vector<Birth> b;
  return b;
}

namespace {

// Notes the identity a copy was born with (templates never run hooks, so only copies note).
class RestoreProbe : public plat::Component {
  PLAT_COMPONENT(RestoreProbe)
  void on_create() override {
    // Reads the fields at the moment of creation, so an identity assigned only after the hook
    // shows up as missing.
    Birth b;
    b.object = object().name();
    // The comma joins both assignments under the `if`. An object with none of these components
    // keeps the defaults of `Birth`; with several, the last match wins.
    if (auto* c = get<game::BoxDataHolder>()) b.id = c->UniqueID, b.flag = c->instiatedItem;
    if (auto* c = get<game::BigBoxDataHolder>()) b.id = c->UniqueID, b.flag = c->instiatedItem;
    if (auto* c = get<game::ShelfDataHolder>()) b.id = c->UniqueID, b.flag = c->instiatedItem;
    if (auto* c = get<game::VendingMachineData>()) b.id = c->UniqueID, b.flag = c->Instiated;
    if (auto* c = get<StandInEmployee>()) b.id = c->UniqueID, b.flag = c->Instiated;
    // A root object is recorded with an empty parent name.
    b.parent = object().parent() ? object().parent()->name() : "";
    b.position = transform().position();
    b.frame = plat::Engine::current().clock().frame();
    births().push_back(b);
  }
};
PLAT_REFLECT(RestoreProbe) {}

}  // namespace

// The order matters: run state and births are cleared before anything is created, and the host
// must exist before the templates and the scene can be registered with it.
StoreTest::StoreTest(StoreOptions options) {
  plat::Run::reset();
  births().clear();
  plat::HostOptions host;
  host.navmesh = false;
  host.save_dir = options.save_dir;
  host_ = std::make_unique<plat::HeadlessHost>(host);
  clips_ = testsupport::store_sound_clips();
  shopPaint_.color = plat::Color{1, 1, 1, 1};
  make_templates();
  // Only stores the builder. It captures `this`, so it may run only while this StoreTest exists.
  host_->engine().scenes().register_scene("MainShopScene",
                                          [this](plat::World& w, std::string&) { return build(w); });
}

StoreTest::~StoreTest() {
  // The scene and its templates go while the clips and the material they name still exist.
  host_.reset();
}

plat::RecordingAudio& StoreTest::audio() { return *plat::Audio::find()->recording(); }

// A failed assertion leaves only this function; the calling test carries on.
void StoreTest::load_store() { ASSERT_TRUE(host_->engine().scenes().switch_now(world(), "MainShopScene")); }

// The load is only requested here; the step then lets the engine carry it out.
void StoreTest::reload_store() {
  host_->engine().scenes().load("MainShopScene");
  step();
}

// Runs once, from the constructor, so the templates are shared by every load of the scene.
void StoreTest::make_templates() {
  plat::World& w = world();
  boxTemplate_ = w.create_template("StockBox");
  boxTemplate_->add<game::BoxDataHolder>();
  boxTemplate_->add<RestoreProbe>();

  // These kinds are spelled differently from the fixture kinds below: "Shelf-Single" here, "Shelf
  // - Single" there. The text goes both into the template's name and into `myType`.
  const char* crateKinds[] = {"Shelf-Single", "Fridge",           "Freezer",
                              "SideCashier",  "VendingMachine04", "Restocker"};
  for (const char* kind : crateKinds) {
    plat::GameObject* t = w.create_template(std::string("Crate - ") + kind);
    t->add<game::BigBoxDataHolder>()->myType = kind;
    t->add<RestoreProbe>();
    crateTemplates_.push_back(t);
  }

  const char* fixtureKinds[] = {"Shelf - Single", "Shelving - Prefab", "Fridge",   "Freezer",
                                "SideCashier",    "VendingMachine04",  "Restocker"};
  for (const char* kind : fixtureKinds) {
    plat::GameObject* t = w.create_template(kind);
    const std::string k = kind;
    // The last branch takes whatever is left, so a new kind that is neither a shelf unit nor the
    // vending machine would become an employee.
    if (game::ObjectKinds::is_shelf_unit(k))
      t->add<game::ShelfDataHolder>();
    else if (k == "VendingMachine04")
      t->add<game::VendingMachineData>();
    else  // "SideCashier" and "Restocker": the employees of the layer above
      t->add<StandInEmployee>()->kind = k;
    t->add<RestoreProbe>();
    fixtureTemplates_.push_back(t);
  }

  toastTemplate_ = testsupport::make_toast_template(w);
}

// Collects everything in a local `Scene` and publishes it at the end.
bool StoreTest::build(plat::World& w) {
  Scene s;
  plat::GameObject* systems = w.create("Systems");
  s.shop = systems->add<game::ShopVariable>();
  s.hub = systems->add<game::GlobalVariables>();
  s.save = systems->add<game::SaveGameData>();

  s.sfx = testsupport::add_store_audio(w, systems, clips_);

  plat::GameObject* ui = w.create("UI");
  s.toasts = testsupport::add_toast_panel(w, ui, toastTemplate_);
  s.toastPanel = s.toasts->notifyContent.get();
  s.balance = w.create("Balance", ui)->add<plat::Text>();
  s.balance->text = "----";
  s.namePanel = w.create("NamePanel", ui);
  s.namePanel->set_active(false);

  plat::GameObject* world = w.create("World");
  s.wall1 = w.create("ExpansionWall1", world);
  s.wall2 = w.create("ExpansionWall2", world);
  s.shopName = w.create("ShopNameLabel", world)->add<plat::Text>();
  // Each row runs along z in steps of 1: Delivery2 stands at z = 9 + 2 = 11 and CrateSpot2 at z =
  // 12 + 2 = 14.
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* p = w.create("Delivery" + std::to_string(i), world);
    p->transform().set_position(plat::Vec3(-8.0f, 0.5f, 9.0f + static_cast<float>(i)));
    s.slots.push_back(p);
    plat::GameObject* c = w.create("CrateSpot" + std::to_string(i), world);
    c->transform().set_position(plat::Vec3(-9.0f, 0.5f, 12.0f + static_cast<float>(i)));
    s.crateSlots.push_back(c);
  }

  // Connects by hand the references between components, so all the objects must exist by now.
  s.hub->balanceText = s.balance;
  s.hub->sfxHandler = s.sfx;
  s.hub->notificationHandler = s.toasts;
  s.hub->saveData = s.save;
  s.save->removeWall = s.wall1;
  s.save->removeWallLV2 = s.wall2;
  s.save->giveName = s.namePanel;
  s.save->InteractiveBox = boxTemplate_;
  // Keeps the order of the kind lists in `make_templates`, so an index means the same kind in
  // both.
  for (auto* t : crateTemplates_) s.save->BigBox.emplace_back(t);
  for (auto* t : fixtureTemplates_) s.save->PrefabObjects.emplace_back(t);
  for (auto* p : s.slots) s.save->slots.emplace_back(p);
  for (auto* p : s.crateSlots) s.save->bigBoxSlots.emplace_back(p);
  s.save->ShopName = s.shopName;
  // Points at a member of this fixture, which is why the destructor drops the host first.
  s.save->ShopMaterial = &shopPaint_;
  // Optional; runs once everything is connected and before `scene_` is set.
  if (extend_scene_) extend_scene_(w, s);
  // Replaced on each build, so pointers a test took from it before a reload are stale afterwards.
  scene_ = s;
  return true;
}

}  // namespace storetest
