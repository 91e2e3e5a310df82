// The shipped scene data: every scene loads, and the rules the game relies on that the loader cannot know
// hold in the files (names the code compares, start state, structure of the templates, the catalogue).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "customers_checkout_staff/staff/SideCashier.h"
#include "customers_checkout_staff/staff/StockerAI.h"
#include "platform/app/HeadlessHost.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/save/SaveStore.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/feedback/ScaleUp.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/SetClick.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"
#include "store_core/vending/VendingMachineData.h"

namespace {

namespace fs = std::filesystem;
using plat::GameObject;

const fs::path kAssets = fs::path(GAME_SOURCE_DIR) / "assets";

template <class T>
T* comp(const GameObject* o) {
  return o ? o->get<T>() : nullptr;
}

void walk(GameObject* o, const std::function<void(GameObject*)>& fn) {
  fn(o);
  for (GameObject* c : o->children()) walk(c, fn);
}

// The store scene built once (creation hooks run, no frame): its objects and the templates it named.
class StoreScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plat::Log::clear();
    engine_ = new plat::Engine();
    loader_ = new plat::SceneLoader(kAssets);
    plat::World& w = engine_->world();
    w.begin_scene_build();
    loaded_ = loader_->build_scene(w, "MainShopScene", errors_);
    w.end_scene_build();
  }
  static void TearDownTestSuite() {
    engine_->world().unload_scene();
    plat::Assets::current().clear();
    delete loader_;
    delete engine_;
    plat::Run::reset();
  }
  void SetUp() override { ASSERT_TRUE(loaded_) << errors_.joined(); }

  static plat::World& world() { return engine_->world(); }
  static GameObject* find(std::string_view path) {
    for (GameObject* r : world().roots()) {
      const auto slash = path.find('/');
      if (r->name() != path.substr(0, slash)) continue;
      return slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
    }
    return nullptr;
  }
  static GameObject* tmpl(std::string_view name) { return plat::Assets::current().find_template(name); }
  static game::SaveGameData& save() { return *find("Systems")->get<game::SaveGameData>(); }

  static plat::Engine* engine_;
  static plat::SceneLoader* loader_;
  static plat::SceneErrors errors_;
  static bool loaded_;
};
plat::Engine* StoreScene::engine_ = nullptr;
plat::SceneLoader* StoreScene::loader_ = nullptr;
plat::SceneErrors StoreScene::errors_;
bool StoreScene::loaded_ = false;

TEST(ShippedScenes, EveryScenefileLoadsWithoutMistakes) {
  plat::Engine engine;
  plat::SceneLoader loader(kAssets);
  const auto names = loader.scene_names();
  for (const char* expected : {"Blank", "Loading", "MainShopScene"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  for (const std::string& name : names) {
    plat::SceneErrors errors;
    engine.world().begin_scene_build();
    EXPECT_TRUE(loader.build_scene(engine.world(), name, errors)) << name << ":\n" << errors.joined();
    engine.world().end_scene_build();
    engine.world().unload_scene();
  }
  // Every template on disk loads on its own too (some are named only by later code).
  for (const std::string& name : loader.template_names()) {
    plat::SceneErrors errors;
    engine.world().begin_scene_build();
    EXPECT_NE(loader.load_template(engine.world(), name, errors), nullptr) << name << ":\n"
                                                                           << errors.joined();
    engine.world().end_scene_build();
  }
  plat::Assets::current().clear();
  plat::Run::reset();
}

// Through the scene manager, as the game switches scenes: every shipped scene loads without a logged
// error, and every shipped template loads.
TEST(ShippedScenes, ShippedScenesAndTemplatesLoadCleanly) {
  plat::Log::clear();
  plat::Engine engine;
  auto& scenes = engine.scenes();
  const auto names = plat::SceneLoader::register_scenes(scenes, kAssets);
  for (const char* required : {"MainShopScene", "Loading", "Blank"})
    EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
  for (const auto& name : names) {
    plat::Log::clear();
    EXPECT_TRUE(scenes.switch_now(engine.world(), name)) << name;
    EXPECT_EQ(plat::Log::error_count(), 0u)
        << (plat::Log::entries().empty() ? "" : plat::Log::entries().back().text);
    EXPECT_FALSE(engine.world().roots().empty()) << name;
  }
  plat::SceneLoader shipped(kAssets);
  for (const auto& t : shipped.template_names()) {
    plat::SceneErrors errors;
    EXPECT_NE(shipped.load_template(engine.world(), t, errors), nullptr) << errors.joined();
  }
  plat::Assets::current().clear();
}

TEST_F(StoreScene, NamesTagsAndStartState) {
  int door_openers = 0;
  for (GameObject* r : world().roots())
    walk(r, [&](GameObject* o) { door_openers += o->name() == "DoorOpener"; });
  EXPECT_EQ(door_openers, 1);
  EXPECT_EQ(find("PlayerRig/Body")->tag(), "Player");
  EXPECT_EQ(find("PlayerRig/Body/Camera")->tag(), "MainCamera");

  // Hidden at start: panels shown by code; the naming and day-end panels pay or charge when they start.
  for (const char* hidden :
       {"UI/NamePanel", "UI/DayEnd", "UI/Computer", "UI/PricePanel", "UI/Terminal", "UI/Blocker",
        "UI/LevelUp", "UI/LevelUp/Frame/Pop", "UI/ColorPicker", "UI/Settings", "UI/AdsPanel", "UI/HUD/Leave",
        "UI/HUD/BuildHUD", "World/Register/CashierView", "PlayerRig/Body/Camera/Eraser"}) {
    ASSERT_NE(find(hidden), nullptr) << hidden;
    EXPECT_FALSE(find(hidden)->active_self()) << hidden;
  }
  // Shown at start for DisableLoad to hide; written hidden while nothing could ever hide it.
  EXPECT_EQ(find("UI/LoadingOverlay")->active_self(), plat::TypeRegistry::find("DisableLoad") != nullptr);
  EXPECT_FLOAT_EQ(find("UI/LevelUp/Frame/Pop")->transform().local_scale().x, 0.0f);
  EXPECT_NE(find("UI/LevelUp")->child(0)->child(1)->get<game::ScaleUp>(), nullptr)
      << "pop element: child 1 of 0";
  for (GameObject* ctx : find("UI/HUD/Context")->children()) EXPECT_FALSE(ctx->active_self()) << ctx->path();

  // No pre-placed fixtures, employees, boxes or crates: the restore would duplicate them every day.
  EXPECT_TRUE(world().find_objects_of_type<game::ShelfDataHolder>(true).empty());
  EXPECT_TRUE(world().find_objects_of_type<game::BoxDataHolder>(true).empty());
  EXPECT_TRUE(world().find_objects_of_type<game::BigBoxDataHolder>(true).empty());
  EXPECT_TRUE(world().find_objects_of_type<game::VendingMachineData>(true).empty());
  EXPECT_TRUE(world().find_objects_of_type<game::SideCashier>(true).empty());
  EXPECT_TRUE(world().find_objects_of_type<game::StockerAI>(true).empty());
}

TEST_F(StoreScene, SystemsAreWiredWithEnoughPoints) {
  GameObject* sys = find("Systems");
  auto* hub = sys->get<game::GlobalVariables>();
  auto* shop = sys->get<game::ShopVariable>();
  ASSERT_TRUE(hub && shop);
  EXPECT_EQ(hub->balanceText.get(), find("UI/HUD/TopBar/Balance")->get<plat::Text>());
  EXPECT_EQ(hub->saveData.get(), &save());
  const struct {
    const char* what;
    std::size_t have, at_least;
  } counts[] = {
      {"LookWaypoints", shop->LookWaypoints.size(), 9},
      {"LeaveWaypoints", shop->LeaveWaypoints.size(), 1},
      {"CheckoutSlots (largest basket 11)", shop->CheckoutSlots.size(), 11},
      {"EndCheckoutSlots", shop->EndCheckoutSlots.size(), 1},
      {"stockerWaypoints", shop->stockerWaypoints.size(), 1},
      {"dumpsterWaitWaypoints", shop->dumpsterWaitWaypoints.size(), 1},
      {"WaitCheckOut", shop->WaitCheckOut.size(), 6},
      {"SaveGameData.slots", save().slots.size(), 1},
      {"SaveGameData.bigBoxSlots", save().bigBoxSlots.size(), 1},
      {"SaveGameData.PrefabObjects", save().PrefabObjects.size(), 7},
      {"SFXHandler.clips", sys->find("Audio")->get<game::SFXHandler>()->clips.size(), 24},
  };
  for (const auto& c : counts) EXPECT_GE(c.have, c.at_least) << c.what;
  for (const auto& clip : sys->find("Audio")->get<game::SFXHandler>()->clips) EXPECT_TRUE(clip);

  // Restored fixtures stay children of the point they were created under: unit scale, no rotation.
  for (auto* list : {&save().slots, &save().bigBoxSlots})
    for (const auto& p : *list) {
      ASSERT_TRUE(p);
      const plat::Vec3 s = p->transform().lossy_scale();
      EXPECT_NEAR(s.x * s.y * s.z, 1.0f, 1e-4f) << p->path();
      EXPECT_NEAR(std::abs(p->transform().rotation().w), 1.0f, 1e-5f) << p->path();
    }
  // The toast template: the label the code writes is child 0 of child 0.
  GameObject* toast =
      sys->world().find_objects_of_type<game::NotificationHandler>(true).at(0)->notifyPrefab.get();
  ASSERT_NE(toast, nullptr);
  EXPECT_NE(comp<plat::Text>(toast->child(0) ? toast->child(0)->child(0) : nullptr), nullptr);
  // Both expansion walls stand (hidden by the restore once bought) and block the player.
  for (const auto* wall : {save().removeWall.get(), save().removeWallLV2.get()}) {
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->active_self());
    EXPECT_NE(wall->get<plat::BoxCollider>(), nullptr);
  }
}

// The kind table of the restore: crate and fixture templates by index, and their names as save keys.
TEST_F(StoreScene, TemplatesFollowTheKindTable) {
  const std::vector<std::string> fixtures = {"Shelf - Single", "Shelving - Prefab", "Fridge",   "Freezer",
                                             "SideCashier",    "VendingMachine04",  "Restocker"};
  const std::vector<std::string> crates = {"Shelf-Single", "Fridge",           "Freezer",
                                           "SideCashier",  "VendingMachine04", "Restocker"};
  ASSERT_EQ(save().PrefabObjects.size(), fixtures.size());
  ASSERT_EQ(save().BigBox.size(), crates.size());
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    GameObject* t = save().PrefabObjects[i].get();
    ASSERT_NE(t, nullptr) << i;
    EXPECT_EQ(t->name(), fixtures[i]);
    // The ghost a unit names as its kind carries the same object name (it becomes U + "myType").
    if (auto* unit = t->get<game::ShelfDataHolder>()) {
      ASSERT_TRUE(unit->myType) << fixtures[i];
      EXPECT_EQ(unit->myType->name(), fixtures[i]);
      EXPECT_EQ(unit->UniqueID, "");
      EXPECT_FALSE(unit->instiatedItem);
    }
    EXPECT_EQ(tmpl("ghost/" + fixtures[i])->name(), fixtures[i]);
  }
  for (std::size_t i = 0; i < crates.size(); ++i) {
    GameObject* t = save().BigBox[i].get();
    ASSERT_NE(t, nullptr) << i;
    auto* crate = t->get<game::BigBoxDataHolder>();
    ASSERT_NE(crate, nullptr) << t->name();
    EXPECT_EQ(crate->myType, crates[i]);
    EXPECT_EQ(crate->UniqueID, "");
    EXPECT_FALSE(crate->instiatedItem);
    EXPECT_EQ(t->layer(), 12);
  }
  // Employees and the vending machine: the new-or-restored identity starts empty on the template.
  auto* vending = tmpl("fixture/VendingMachine04")->get<game::VendingMachineData>();
  auto* cashier = tmpl("fixture/SideCashier")->get<game::SideCashier>();
  auto* stocker = tmpl("fixture/Restocker")->get<game::StockerAI>();
  ASSERT_TRUE(vending && cashier && stocker);
  for (auto [id, flag] :
       {std::pair{vending->UniqueID, vending->Instiated}, std::pair{cashier->UniqueID, cashier->Instiated},
        std::pair{stocker->UniqueID, stocker->Instiated}}) {
    EXPECT_EQ(id, "");
    EXPECT_FALSE(flag);
  }
}

// Shelf units: bars are direct children with a bar collider switched off, slots sit slot -> group -> bar ->
// unit, prompts belong to their bar, and the object names that become save keys are distinct in a unit.
TEST_F(StoreScene, ShelfUnitsHaveTheStructureTheirSaveKeysNeed) {
  for (const char* kind : {"Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer"}) {
    SCOPED_TRACE(kind);
    GameObject* unit = tmpl(std::string("fixture/") + kind);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->layer(), 11);
    ASSERT_NE(unit->get<plat::BoxCollider>(), nullptr);
    EXPECT_TRUE(unit->get<plat::BoxCollider>()->enabled());
    std::set<std::string> names;
    std::vector<game::SlotData*> slots;
    unit->get_all_in_children(slots);
    std::vector<game::ShelfData*> bars;
    unit->get_all_in_children(bars);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(unit->get<game::ShelfDataHolder>()->shelfBars.size(), bars.size());
    for (auto* b : bars) {
      GameObject& bar = b->object();
      EXPECT_EQ(bar.parent(), unit) << bar.name();
      EXPECT_EQ(bar.layer(), 8);
      ASSERT_NE(bar.get<plat::BoxCollider>(), nullptr);
      EXPECT_FALSE(bar.get<plat::BoxCollider>()->enabled()) << "no box carried at start";
      EXPECT_TRUE(names.insert(bar.name()).second) << bar.name();
      for (auto [prompt, way] : {std::pair{"FillPrompt", "Fill"}, std::pair{"ErasePrompt", "Erase"}}) {
        GameObject* p = bar.find(prompt);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->active_self());
        ASSERT_NE(p->get<game::SetClick>(), nullptr);
        EXPECT_EQ(p->get<game::SetClick>()->CLickWay, way);
      }
      EXPECT_EQ(static_cast<std::size_t>(b->MaximumItemCanBe), b->slotDataL.size());
    }
    ASSERT_FALSE(slots.empty());
    for (auto* s : slots) {
      GameObject& slot = s->object();
      ASSERT_TRUE(slot.parent() && slot.parent()->parent());
      EXPECT_EQ(slot.parent()->parent()->parent(), unit) << slot.name() << ": third ancestor";
      EXPECT_TRUE(names.insert(slot.name()).second) << slot.name();
      for (const char* end : {"_globalPrice", "_currentPrice", "npcHeld"})
        EXPECT_FALSE(slot.name().ends_with(end)) << slot.name();
      EXPECT_NEAR(slot.transform().lossy_scale().x, 1.0f, 1e-5f) << "items land at local scale 1";
    }
  }
}

TEST_F(StoreScene, StockBoxAndPreviewsAreBuiltToBeCopied) {
  GameObject* box = save().InteractiveBox.get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->layer(), 6);
  auto* holder = box->get<game::BoxDataHolder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->UniqueID, "");
  EXPECT_FALSE(holder->instiatedItem);
  std::set<std::string> slot_names;
  for (GameObject* c : box->children())
    if (c->name().starts_with("BoxSlot")) {
      EXPECT_EQ(c->child_count(), 1u) << c->name() << ": only the rise point, so an item becomes child 1";
      slot_names.insert(c->name());
    }
  EXPECT_EQ(slot_names.size(), 8u) << "a delivery is always 8 items";
  EXPECT_FALSE(box->find("RestockerMarker")->active_self());

  // A preview whose trigger touched the floor would never allow placing: triggers start above the pivot.
  std::vector<std::string> previews = {"preview/BoxGhost"};
  for (const char* k : {"Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer", "SideCashier",
                        "VendingMachine04", "Restocker"})
    previews.push_back(std::string("ghost/") + k);
  for (const auto& name : previews) {
    GameObject* g = tmpl(name);
    ASSERT_NE(g, nullptr) << name;
    EXPECT_EQ(g->layer(), 2) << name << ": rays must not meet the preview";
    auto* trig = g->get<plat::BoxCollider>();
    ASSERT_NE(trig, nullptr) << name;
    EXPECT_TRUE(trig->is_trigger());
    EXPECT_GE(trig->center().y - trig->size().y / 2, 0.04f) << name;
  }
  // Every trigger volume in the scene is on the ignore-ray layer, so it hides no context button.
  std::vector<plat::Collider*> colliders = world().find_objects_of_type<plat::Collider>(true);
  for (auto* c : colliders) {
    if (c->is_trigger()) {
      EXPECT_EQ(c->object().layer(), 2) << c->object().path();
    }
  }
}

// The catalogue: 31 goods over six categories and tiers 1-5 and 6 furniture rows, each with a picture on
// disk and a model; names unique; every goods category has a unit that accepts it.
TEST_F(StoreScene, CatalogueRowsAreCompleteAndSellable) {
  auto* hub = find("Systems")->get<game::GlobalVariables>();
  ASSERT_TRUE(hub->itemData);
  const auto& rows = hub->itemData->itemDataList;
  std::set<std::string> names, categories, capable;
  std::set<int> tiers;
  int goods = 0, furniture = 0;
  for (const char* kind : {"Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer"})
    for (const auto& c : tmpl(std::string("fixture/") + kind)->get<game::ShelfDataHolder>()->Capable)
      capable.insert(c);
  const std::set<std::string> crate_kinds = {"Shelf-Single", "Fridge",           "Freezer",
                                             "SideCashier",  "VendingMachine04", "Restocker"};
  std::map<std::string, plat::Color> category_colour;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ItemNameENG);
    EXPECT_TRUE(names.insert(r.ItemNameENG).second) << "duplicate name";
    EXPECT_FALSE(r.ItemImage.empty());
    EXPECT_TRUE(fs::is_regular_file(kAssets / r.ItemImage)) << r.ItemImage;
    ASSERT_TRUE(r.ModellItem);
    EXPECT_GE(r.Tier, 1);
    if (r.ItemType == "Furnitures") {
      ++furniture;
      auto* crate = r.ModellItem->get<game::BigBoxDataHolder>();
      ASSERT_NE(crate, nullptr);
      EXPECT_TRUE(crate_kinds.count(crate->myType)) << crate->myType;
      continue;
    }
    ++goods;
    categories.insert(r.ItemType);
    tiers.insert(r.Tier);
    EXPECT_TRUE(capable.count(r.ItemType)) << r.ItemType << " is accepted by no unit";
    EXPECT_GE(r.TolerancePrice, r.DefaultItemPrice + 1.0f - 1e-4f) << "restocker prices at tolerance - 1";
    // Item models carry no collider, so a stocked bar is still what the aim meets.
    std::vector<plat::Collider*> cs;
    r.ModellItem->get_all_in_children(cs);
    EXPECT_TRUE(cs.empty());
    auto* mr = r.ModellItem->get_in_children<plat::MeshRenderer>(true);
    ASSERT_TRUE(mr && mr->material);
    const plat::Color c = mr->material->color;
    if (!category_colour.count(r.ItemType)) category_colour[r.ItemType] = c;
  }
  EXPECT_EQ(goods, 31);
  EXPECT_EQ(furniture, 6);
  EXPECT_EQ(categories.size(), 6u);
  EXPECT_EQ(tiers, (std::set<int>{1, 2, 3, 4, 5}));
  // Categories read apart on the shelves: no two share their first item's colour.
  for (auto a = category_colour.begin(); a != category_colour.end(); ++a)
    for (auto b = std::next(a); b != category_colour.end(); ++b) {
      const float d = std::abs(a->second.r - b->second.r) + std::abs(a->second.g - b->second.g) +
                      std::abs(a->second.b - b->second.b);
      EXPECT_GT(d, 0.15f) << a->first << " and " << b->first;
    }
}

}  // namespace

namespace {

// The game's own start: the store scene through the scene manager, on an empty save folder, with every game
// service. The first run shows the naming panel and the balance, and nothing logs an error.
TEST(ShippedScenes, StoreStartsHeadlessOnAFirstRun) {
  plat::Log::clear();
  const fs::path saves = fs::temp_directory_path() / ("store_scene_" + std::to_string(::getpid()));
  fs::remove_all(saves);
  {
    plat::HostOptions options;
    options.save_dir = saves.string();
    plat::HeadlessHost host(options);
    plat::SceneLoader::register_scenes(host.engine().scenes(), kAssets);
    host.engine().scenes().load("MainShopScene");
    host.run_for(1.0);
    EXPECT_EQ(host.engine().scenes().active(), "MainShopScene");
    auto* save = host.world().find_object_of_type<game::SaveGameData>();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->loadedStuff);
    ASSERT_TRUE(save->giveName);
    EXPECT_TRUE(save->giveName->active_self()) << "first run: the naming panel is shown";
    auto* hub = host.world().find_object_of_type<game::GlobalVariables>();
    ASSERT_TRUE(hub && hub->balanceText);
    EXPECT_TRUE(hub->balanceText->text.ends_with("$")) << hub->balanceText->text;
    std::string errors;
    for (const auto& e : plat::Log::entries())
      if (e.level == plat::LogLevel::Error) errors += e.text + "\n";
    EXPECT_EQ(plat::Log::error_count(), 0u) << errors;
    host.world().unload_scene();
  }
  fs::remove_all(saves);
  plat::Assets::current().clear();
  plat::Run::reset();
}

// A prepared save folder: one of every fixture and employee kind, a box and a crate. The restore copies the
// shipped templates, and every copy starts and finishes its own restore without an error.
TEST(ShippedScenes, StoreRestoresEveryKindFromTheShippedTemplates) {
  plat::Log::clear();
  const fs::path saves = fs::temp_directory_path() / ("store_scene_restore_" + std::to_string(::getpid()));
  fs::remove_all(saves);
  const std::vector<std::string> kinds = {"Shelf - Single", "Shelving - Prefab", "Fridge",   "Freezer",
                                          "SideCashier",    "VendingMachine04",  "Restocker"};
  {
    plat::HostOptions options;
    options.save_dir = saves.string();
    plat::HeadlessHost host(options);
    plat::SaveStore& save = host.save();
    save.save("Tutorial", false);
    save.save("Balance", 321.5f);
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      ids.push_back("fixture" + std::to_string(i));
      save.save(ids.back() + "myType", kinds[i]);
      save.save(ids.back() + "pos", plat::Vec3(-4.0f + 2.5f * static_cast<float>(i), 0, 18));
    }
    save.save("shelfData", ids);
    save.save("prefabData", std::vector<std::string>{"box0"});
    save.save("box0pos", plat::Vec3(-8.4f, 0.6f, 9.6f));
    save.save("bigBoxData", std::vector<std::string>{"crate0"});
    save.save("crate0myType", std::string("Fridge"));

    plat::SceneLoader::register_scenes(host.engine().scenes(), kAssets);
    host.engine().scenes().load("MainShopScene");
    host.run_for(2.0);
    plat::World& w = host.world();
    EXPECT_EQ(w.find_objects_of_type<game::ShelfDataHolder>(true).size(), 4u);
    EXPECT_EQ(w.find_objects_of_type<game::VendingMachineData>(true).size(), 1u);
    EXPECT_EQ(w.find_objects_of_type<game::SideCashier>(true).size(), 1u);
    EXPECT_EQ(w.find_objects_of_type<game::StockerAI>(true).size(), 1u);
    EXPECT_EQ(w.find_objects_of_type<game::BoxDataHolder>(true).size(), 1u);
    ASSERT_EQ(w.find_objects_of_type<game::BigBoxDataHolder>(true).size(), 1u);
    EXPECT_EQ(w.find_objects_of_type<game::BigBoxDataHolder>(true)[0]->UniqueID, "crate0");
    std::set<std::string> restored;
    for (auto* u : w.find_objects_of_type<game::ShelfDataHolder>(true)) restored.insert(u->UniqueID);
    EXPECT_EQ(restored, (std::set<std::string>{"fixture0", "fixture1", "fixture2", "fixture3"}));
    EXPECT_FLOAT_EQ(*game::SaveGameData::Balance, 321.5f);
    std::string errors;
    for (const auto& e : plat::Log::entries())
      if (e.level == plat::LogLevel::Error) errors += e.text + "\n";
    EXPECT_EQ(plat::Log::error_count(), 0u) << errors;
    w.unload_scene();
  }
  fs::remove_all(saves);
  plat::Assets::current().clear();
  plat::Run::reset();
}

}  // namespace
