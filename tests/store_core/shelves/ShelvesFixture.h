#pragma once
// A small store built in code on the headless host (real physics and tweens, recorded sound, in-memory
// or SQLite saves), registered as "MainShopScene" so that a test can restart the day the way the game
// does. It has the hub, the shop state and the save component with its restore, the sound player with 24
// named clips, the toast panel, the HUD with the fill prompt, the player's movement and look, the carry
// anchor, a floor, spawn points, and the templates the store copies: four shelf-unit kinds, the stock
// box with eight slots, five item models, the dust effects and the carried-box preview.
//
// Units are placed and boxes delivered as the game does it: identity written onto the template, then a
// copy. Every test fails on a logged error it did not expect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/save/SaveStore.h"
#include "tests/support/LogCheckedTest.h"

namespace plat {
class Text;
}

namespace game {
class BoxDataHolder;
class DataCreator;
class GlobalVariables;
class SaveGameData;
class ShelfData;
class ShelfDataHolder;
class ShopVariable;
class SlotData;
}  // namespace game

namespace shelvestest {

struct WorldOptions {
  std::string save_dir;  // empty: a memory store
};

class ShelvesWorld : public testsupport::LogCheckedTest {
 protected:
  explicit ShelvesWorld(WorldOptions options = {});
  ~ShelvesWorld() override;

  // Builds the store scene; its start hooks (and the restore) run in the next frame.
  void load_store();
  // The day restart: the scene is loaded again at the end of the next frame.
  void reload_store();
  // The program ends and starts again on the same save (class-wide state back to its start values).
  void restart_program();
  void step(int frames = 1) { host_->run_frames(static_cast<std::uint64_t>(frames)); }
  void run_for(double seconds) { host_->run_for(seconds); }
  plat::World& world() { return host_->world(); }
  plat::SaveStore& save() { return host_->save(); }

  // A new unit of `kind` ("Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer") placed at `pos`
  // turned by `euler` degrees.
  game::ShelfDataHolder* place_unit(const std::string& kind, const std::string& id,
                                    plat::Vec3 pos = {0, 0, 3}, plat::Vec3 euler = {0, 0, 0});
  // A delivered box of `amount` items of `item`.
  game::BoxDataHolder* deliver_box(const std::string& id, const std::string& item, int amount,
                                   plat::Vec3 pos = {-2, 0.3f, 0});
  // Finds a unit or box of the current scene by identity.
  game::ShelfDataHolder* unit(const std::string& id);
  game::BoxDataHolder* box(const std::string& id);
  static game::ShelfData* bar(game::ShelfDataHolder* unit, int index);
  static game::SlotData* slot(game::ShelfData* bar, int index);
  // The box is in the player's hands (as after the pick-up button).
  void hold(game::BoxDataHolder* b);

  // Item models flying right now, in the whole scene.
  int flights();
  std::size_t toasts(const std::string& text) const;
  std::vector<std::string> toast_texts() const;
  std::size_t sounds(int number) const;
  static std::size_t logged(const std::string& part) { return plat::Log::count_containing(part); }
  // Keys of a file that start with `prefix`, in the order first saved.
  std::vector<std::string> keys_of(const std::string& prefix, std::string_view file);

  // Catalogue rows: Cola (Beverages), Chips (Snacks), Milk (Fridge), IceCream (Frozen), Soap (Household).
  struct Row {
    const char* name;
    const char* type;
    float price;
    float tolerance;
  };
  static const std::vector<Row>& rows();

  std::unique_ptr<plat::HeadlessHost> host_;
  game::GlobalVariables* hub = nullptr;
  game::ShopVariable* shop = nullptr;
  game::SaveGameData* saveData = nullptr;
  plat::GameObject* toastPanel = nullptr;
  plat::GameObject* hud = nullptr;
  plat::GameObject* fillPrompt = nullptr;
  plat::GameObject* player = nullptr;
  plat::GameObject* boxSnap = nullptr;
  std::vector<plat::GameObject*> unitTemplates_;  // by PrefabObjects index
  plat::GameObject* boxTemplate_ = nullptr;
  plat::GameObject* ghostBoxTemplate_ = nullptr;
  plat::GameObject* dustTemplate_ = nullptr;
  plat::GameObject* bigDustTemplate_ = nullptr;
  plat::GameObject* toastTemplate_ = nullptr;
  game::DataCreator* catalogue_ = nullptr;

 private:
  void make_templates();
  plat::GameObject* make_unit_template(const std::string& kind, int bars, int slots,
                                       const std::vector<std::string>& capable, bool needRotate);
  void make_box_template();
  bool build(plat::World& w);

  void make_host();
  std::vector<std::unique_ptr<plat::AudioClip>> clips_;
  plat::Material paint_;
  WorldOptions options_;
};

}  // namespace shelvestest
