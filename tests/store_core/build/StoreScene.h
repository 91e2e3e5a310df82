#pragma once
// The shipped "MainShopScene" on the headless host (real physics, tweens and scene data, a memory save
// or SQLite files), with the aim switched off so that a test says where the player aims: straight down
// at a point of the store, or at nothing. Helpers place fixtures and crates the way the game makes them
// (identity on the template, then a copy), read the toasts, and press buttons. Every test fails on a
// logged error it did not announce with expect_errors().
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/player/Raycasting.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/vending/VendingMachineData.h"
#include "tests/save/TempFolder.h"
#include "tests/support/LogCheckedTest.h"
#include "tests/support/ToastTexts.h"

namespace storetest {

using plat::GameObject;
using plat::Vec3;
using Strings = std::vector<std::string>;

// The kinds of SaveGameData.PrefabObjects, by index.
enum Prefab {
  kShelfSingle = 0,
  kShelving = 1,
  kFridge = 2,
  kFreezer = 3,
  kSideCashier = 4,
  kVending = 5,
  kRestocker = 6
};

class StoreScene : public testsupport::LogCheckedTest {
 public:
  StoreScene() {
    plat::Log::set_echo(std::getenv("GAME_LOG_ECHO") != nullptr);
    boot();
  }
  ~StoreScene() override { shut(); }

  // The program ends and starts again on the same save.
  void restart() {
    shut();
    boot();
  }

  plat::World& world() { return host_->world(); }
  plat::SaveStore& save() { return host_->save(); }
  void step(int frames = 1) { host_->run_frames(static_cast<std::uint64_t>(frames)); }
  void run_for(double seconds) { host_->run_for(seconds); }
  double now() const { return host_->seconds(); }

  // The aim meets what lies under (x, z), as if the player looked straight down at it.
  void aim_down_at(float x, float z) {
    plat::Physics::raycast({Vec3(x, 4.0f, z), Vec3(0, -1, 0)}, 6.0f, *game::Raycasting::hit);
  }
  void aim_at_nothing() { *game::Raycasting::hit = plat::RaycastHit{}; }

  GameObject* place(Prefab kind, const std::string& id, Vec3 pos, float yaw = 0) {
    GameObject* t = save_->PrefabObjects.at(kind).get();
    set_identity(*t, id, true);
    return world().instantiate(*t, pos, plat::euler(Vec3(0, yaw, 0)));
  }
  // A crate (SaveGameData.BigBox index) as the delivery makes it (new) or the restore does (restored).
  GameObject* crate(int kind, const std::string& id, Vec3 pos, bool delivered = true) {
    GameObject* t = save_->BigBox.at(kind).get();
    auto* c = t->get<game::BigBoxDataHolder>();
    c->UniqueID = id;
    c->instiatedItem = delivered;
    return world().instantiate(*t, pos, plat::identity_quat());
  }
  static void set_identity(GameObject& t, const std::string& id, bool fresh) {
    if (auto* u = t.get<game::ShelfDataHolder>()) {
      u->UniqueID = id;
      u->instiatedItem = fresh;
    }
    if (auto* m = t.get<game::VendingMachineData>()) {
      m->UniqueID = id;
      m->Instiated = fresh;
    }
  }

  static bool near(const Vec3& a, const Vec3& b, float eps = 1e-4f) { return glm::length(a - b) <= eps; }
  Strings toast_texts() const {
    return testsupport::toast_texts(hub->notificationHandler->notifyContent.get());
  }
  static void press(const plat::Ref<plat::Button>& b) { b->on_click.invoke(); }
  template <class T>
  std::vector<T*> all() {
    return world().find_objects_of_type<T>(true);
  }

  game::GlobalVariables* hub = nullptr;
  game::ShopVariable* shop = nullptr;
  game::SpawnBox* spawner = nullptr;

 private:
  void boot() {
    plat::Run::reset();
    plat::HostOptions options;
    options.save_dir = folder_.path().string();
    options.navmesh = false;
    host_ = std::make_unique<plat::HeadlessHost>(options);
    plat::SceneLoader::register_scenes(host_->engine().scenes(), GAME_SOURCE_DIR "/assets");
    host_->engine().scenes().load("MainShopScene");
    step();
    world().find_object_of_type<game::Raycasting>()->set_enabled(false);
    run_for(0.5);
    hub = game::GlobalVariables::hub();
    shop = game::ShopVariable::shop();
    save_ = world().find_object_of_type<game::SaveGameData>();
    spawner = hub->spawnBox.get();
    aim_at_nothing();
  }
  void shut() {
    world().unload_scene();
    host_.reset();
    plat::Assets::current().clear();
  }

 protected:
  TempFolder folder_;  // the SQLite save, kept across restart()
  std::unique_ptr<plat::HeadlessHost> host_;
  game::SaveGameData* save_ = nullptr;
};

}  // namespace storetest
