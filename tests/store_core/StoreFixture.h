#pragma once
// A small store built in code: the systems object (hub, shop state, save component, sound, toasts), two
// expansion walls, the naming panel, the balance and shop-name labels, spawn points, and the templates
// the restore copies (six crates, seven fixtures and employees, the stock box), each with a probe that
// notes what its copy was born with. The scene is registered as "MainShopScene", so a test can reload it
// the way a new day does. Every test fails on a logged error it did not expect.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/render/Material.h"
#include "platform/save/SaveStore.h"
#include "tests/support/LogCheckedTest.h"

namespace plat {
class Text;
}

namespace game {
class GlobalVariables;
class ShopVariable;
class SaveGameData;
class SFXHandler;
class NotificationHandler;
}  // namespace game

namespace storetest {

// What a restored copy carried when it was created.
struct Birth {
  std::string object;   // the copy's object name
  std::string id;       // UniqueID on its component
  bool flag = true;     // instiatedItem / Instiated
  std::string parent;   // parent object name, "" for none
  plat::Vec3 position;  // world position at creation
  std::uint64_t frame = 0;
};
std::vector<Birth>& births();

// The handles of one built scene (valid until the next reload).
struct Scene {
  game::GlobalVariables* hub = nullptr;
  game::ShopVariable* shop = nullptr;
  game::SaveGameData* save = nullptr;
  game::SFXHandler* sfx = nullptr;
  game::NotificationHandler* toasts = nullptr;
  plat::GameObject* toastPanel = nullptr;
  plat::GameObject* wall1 = nullptr;
  plat::GameObject* wall2 = nullptr;
  plat::GameObject* namePanel = nullptr;
  plat::Text* balance = nullptr;
  plat::Text* shopName = nullptr;
  std::vector<plat::GameObject*> slots;  // box and fixture spawn points
  std::vector<plat::GameObject*> crateSlots;
};

struct StoreOptions {
  std::string save_dir;  // empty: a memory store
};

class StoreTest : public testsupport::LogCheckedTest {
 protected:
  explicit StoreTest(StoreOptions options = {});
  ~StoreTest() override;

  // Builds the store scene now; its start hooks (and the restore) run in the next frame.
  void load_store();
  // Loads the store scene again at the end of the next frame, as the day restart does, and runs that frame.
  void reload_store();
  void step(int frames = 1) { host_->run_frames(static_cast<std::uint64_t>(frames)); }
  std::uint64_t frame() const { return host_->frames(); }
  plat::World& world() { return host_->world(); }
  plat::SaveStore& save() { return host_->save(); }
  plat::RecordingAudio& audio();

  static std::size_t log_containing(std::string_view part) { return plat::Log::count_containing(part); }
  // Log lines that are exactly this text (the save store's own lines about the key do not count).
  static std::size_t log_lines(std::string_view text) {
    std::size_t n = 0;
    for (const auto& e : plat::Log::entries()) n += e.text == text ? 1 : 0;
    return n;
  }

  // The clip played for sound number n is named "sfx<n>".
  static std::string clip_name(int n) { return "sfx" + std::to_string(n); }

  std::unique_ptr<plat::HeadlessHost> host_;
  Scene scene_;
  plat::Material shopPaint_;
  std::vector<std::unique_ptr<plat::AudioClip>> clips_;
  plat::GameObject* boxTemplate_ = nullptr;
  std::vector<plat::GameObject*> crateTemplates_;    // by BigBox index
  std::vector<plat::GameObject*> fixtureTemplates_;  // by PrefabObjects index
  plat::GameObject* toastTemplate_ = nullptr;
  // Called at the end of every build of the store scene, to add a feature's objects to it.
  std::function<void(plat::World&, Scene&)> extend_scene_;

 private:
  void make_templates();
  bool build(plat::World& w);
};

}  // namespace storetest
