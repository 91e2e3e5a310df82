#pragma once
// Money and persistence, reached through SaveGameGlobal. The statics (balance, level, flags and the
// identifier lists of boxes, fixtures and crates) outlive the day's reload; every change is saved the
// moment it happens (see SaveKeys.h for the keys). When the component starts it rebuilds the store from
// the save: it copies the templates and hands each copy its identity, and every copy finishes its own
// restore when it starts. Once that is done, the balance text shows the balance every frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Material;
class Text;
}  // namespace plat

namespace game {

class BigBoxDataHolder;
class PlacedFixture;

class SaveGameData : public plat::Component {
  PLAT_COMPONENT(SaveGameData)

  inline static plat::RunLocal<plat::Ref<SaveGameData>> SaveGameGlobal;
  inline static plat::RunLocal<std::vector<std::string>> prefabData;  // stock boxes
  inline static plat::RunLocal<std::vector<std::string>> shelfData;   // fixtures and employees
  inline static plat::RunLocal<std::vector<std::string>> bigBoxData;  // unopened crates
  inline static plat::RunLocal<float> Balance{0.0f};                  // no lower bound
  inline static plat::RunLocal<int> StoreLevel{0};                    // 1 when nothing is stored
  inline static plat::RunLocal<bool> Tutorial{false};
  inline static plat::RunLocal<bool> shopExpand{false};
  inline static plat::RunLocal<bool> shopExpandLV2{false};
  inline static plat::RunLocal<bool> canColor{false};

  // The amount is not checked: a negative one moves the balance the other way. "Balance" is saved.
  static void AddBalance(float amount);
  static void DeductBalance(float amount);
  // Each saves its static under its key and changes nothing in memory.
  static void SaveStoreLevel();
  static void SaveBigBoxList();
  static void SavePrefabList();
  static void SaveShelfList();
  static void SaveCanColor();
  static void SaveExpand();
  static void SaveExpandLV2();

  // Removal sweeps; keys belong to an object when they contain its identifier anywhere. Each deleted
  // key is logged. An empty identifier would match every key and wipe the save: refused (logged),
  // nothing is deleted, and false is returned.
  // A fixture or employee: when the default file holds "shelfData", every default-file key containing
  // U; then every shelfData entry containing U (and the key of that name); the list is saved.
  static bool sweep_fixture_keys(const std::string& U);
  // A stock box: every "slotData.zqs" key containing U, every default-file key containing U, and its
  // first prefabData entry (and the key of that name); the list is saved.
  static bool sweep_box_keys(const std::string& U);

  // Scene-set.
  plat::Ref<plat::GameObject> removeWall;
  plat::Ref<plat::GameObject> removeWallLV2;
  plat::Ref<plat::GameObject> giveName;                    // the first-run naming panel
  plat::Ref<plat::GameObject> InteractiveBox;              // template: the stock box
  std::vector<plat::Ref<plat::GameObject>> BigBox;         // templates: crates by kind
  std::vector<plat::Ref<plat::GameObject>> PrefabObjects;  // templates: fixtures and employees by kind
  std::vector<plat::Ref<plat::GameObject>> slots;          // spawn points: fixtures, boxes without "pos"
  std::vector<plat::Ref<plat::GameObject>> bigBoxSlots;    // spawn points: crates
  plat::Ref<plat::Text> ShopName;                          // the shop's name in the store
  plat::Ref<plat::Material> ShopMaterial;                  // takes the stored shop colour
  // Run-time.
  bool loadedStuff = false;
  plat::Ref<PlacedFixture> restoredFixture;  // the template the last fixture restore identified
  plat::Ref<BigBoxDataHolder> bigBoxDataHolder;
  std::string toSpawn;
  plat::Ref<plat::GameObject> toInstiate;

  // Hides the first expansion wall (bound in the scene).
  void DeactivateWall();

  void on_create() override;
  void on_start() override;
  void on_update() override;

 private:
  plat::Routine restore();
  void restore_crate(const std::string& id);
  void restore_box(const std::string& id);
  void restore_fixture(const std::string& id);
  static void read_money_and_upgrades();
  // The stored kind of a listed identifier, or nothing (logged) when it is missing.
  static std::optional<std::string> stored_kind(const std::string& id, const char* list);
  // A random point of the array; nullptr (logged) when the array holds none.
  plat::GameObject* random_point(const std::vector<plat::Ref<plat::GameObject>>& points, const char* field);
  // A copy of the template under `parent`, moved to `position`, as if copied and then moved.
  plat::GameObject* copy_at(const plat::GameObject& tmpl, plat::GameObject* parent,
                            const plat::Vec3& position);
};

}  // namespace game
