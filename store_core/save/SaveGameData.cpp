#include "store_core/save/SaveGameData.h"
#include "store_core/build/PlacedFixture.h"

#include <cmath>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavService.h"
#include "platform/render/Material.h"
#include "platform/save/SaveStore.h"
#include "platform/text/Text.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/save/ObjectKinds.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/upgrades/ShopName.h"

namespace game {

namespace {
// A restored unit moves to its stored place 0.2 s after it starts (ShelfDataHolder); a little later every
// restored fixture stands.
constexpr float kFixturesStand = 0.22f;
plat::SaveStore& store() { return plat::SaveStore::current(); }
std::string key(const std::string& id, std::string_view suffix) { return id + std::string(suffix); }
}  // namespace

PLAT_REFLECT(SaveGameData) {
  t.field("removeWall", &SaveGameData::removeWall)
      .required()
      .field("removeWallLV2", &SaveGameData::removeWallLV2)
      .required()
      .field("giveName", &SaveGameData::giveName)
      .required()
      .field("InteractiveBox", &SaveGameData::InteractiveBox)
      .required()
      .field("BigBox", &SaveGameData::BigBox)
      .required()
      .field("PrefabObjects", &SaveGameData::PrefabObjects)
      .required()
      .field("slots", &SaveGameData::slots)
      .required()
      .field("bigBoxSlots", &SaveGameData::bigBoxSlots)
      .required()
      .field("ShopName", &SaveGameData::ShopName)
      .required()
      .field("ShopMaterial", &SaveGameData::ShopMaterial)
      .required();
  t.method("DeactivateWall", &SaveGameData::DeactivateWall);
}

// ---- money and the savers -------------------------------------------------------------------------

void SaveGameData::AddBalance(float amount) {
  Balance = Balance.get() + amount;
  store().save(SaveKeys::kBalance, Balance.get());
}

void SaveGameData::DeductBalance(float amount) {
  Balance = Balance.get() - amount;
  store().save(SaveKeys::kBalance, Balance.get());
}

void SaveGameData::SaveStoreLevel() { store().save(SaveKeys::kStoreLevel, StoreLevel.get()); }
void SaveGameData::SaveBigBoxList() { store().save(SaveKeys::kBigBoxData, bigBoxData.get()); }
void SaveGameData::SavePrefabList() { store().save(SaveKeys::kPrefabData, prefabData.get()); }
void SaveGameData::SaveShelfList() { store().save(SaveKeys::kShelfData, shelfData.get()); }
void SaveGameData::SaveCanColor() { store().save(SaveKeys::kCanColor, canColor.get()); }
void SaveGameData::SaveExpand() { store().save(SaveKeys::kShopExpanded, shopExpand.get()); }
void SaveGameData::SaveExpandLV2() { store().save(SaveKeys::kShopExpandedLV2, shopExpandLV2.get()); }

// ---- removal sweeps ---------------------------------------------------------------------------------

namespace {
bool refuse_empty(const std::string& U, const char* what) {
  if (!U.empty()) return false;
  plat::Log::error(std::string("save: refused to sweep the keys of a ") + what +
                   " with an empty identifier (it would match every key)");
  return true;
}

// Deletes every key of `file` that contains U, logging each.
void delete_keys_containing(const std::string& U, std::string_view file) {
  for (const std::string& k : store().keys(file)) {
    if (k.find(U) == std::string::npos) continue;
    plat::Log::info(k);
    store().remove(k, file);
  }
}
}  // namespace

bool SaveGameData::sweep_fixture_keys(const std::string& U) {
  if (refuse_empty(U, "fixture")) return false;
  if (store().exists(SaveKeys::kShelfData)) delete_keys_containing(U, SaveKeys::kDefaultFile);
  std::vector<std::string> doomed;
  for (const std::string& entry : shelfData.get())
    if (entry.find(U) != std::string::npos) {
      plat::Log::info(entry + "   THIS IS THE DELETE VALUE");
      doomed.push_back(entry);
    }
  for (const std::string& entry : doomed) {
    auto& list = shelfData.get();
    list.erase(std::find(list.begin(), list.end(), entry));
    store().remove(entry);
  }
  SaveShelfList();
  return true;
}

bool SaveGameData::sweep_box_keys(const std::string& U) {
  if (refuse_empty(U, "stock box")) return false;
  if (store().file_exists(SaveKeys::kSlotDataFile)) delete_keys_containing(U, SaveKeys::kSlotDataFile);
  if (store().file_exists(SaveKeys::kDefaultFile))
    for (const std::string& k : store().keys(SaveKeys::kDefaultFile))
      if (k.find(U) != std::string::npos) store().remove(k);
  auto& list = prefabData.get();
  if (auto it = std::find(list.begin(), list.end(), U); it != list.end()) {
    store().remove(*it);
    list.erase(it);
  }
  SavePrefabList();
  return true;
}

// ---- lifecycle ----------------------------------------------------------------------------------------

void SaveGameData::DeactivateWall() {
  if (removeWall) removeWall->set_active(false);
}

void SaveGameData::on_create() {
  if (!SaveGameGlobal.get()) SaveGameGlobal = plat::Ref<SaveGameData>(this);
}

void SaveGameData::on_start() { start(restore()); }

void SaveGameData::on_update() {
  if (!loadedStuff) return;
  GlobalVariables* hub = GlobalVariables::hub();
  if (hub && hub->balanceText) hub->balanceText->text = plat::format_f2(Balance.get()) + "$";
}

// ---- the restore -----------------------------------------------------------------------------------------

plat::Routine SaveGameData::restore() {
  if (!store().file_exists(SaveKeys::kDefaultFile))
    plat::Log::info(
        "restore: the save file \"save.zqs\" holds nothing (a first run, or a file that could not be read "
        "and was set aside); the store starts as on a first run");

  // The shop's name.
  if (ShopName) ShopName->text = store().load_or(SaveKeys::kShopName, SaveKeys::kDefaultShopName);

  // The first-run marker: the naming panel shows once, on the first run.
  if (store().exists(SaveKeys::kTutorial)) {
    Tutorial = true;
    if (giveName) giveName->set_active(false);
  } else {
    if (giveName) giveName->set_active(true);
    // A naming panel writes the marker itself when it starts and pays the starting money, so the two
    // reach the save in one frame: a run killed before the panel started is a first run again.
    if (!giveName || !giveName->get<game::ShopName>()) store().save(SaveKeys::kTutorial, Tutorial.get());
  }

  // Money, level and upgrades are read now, before any box, so that nothing that pays or charges while
  // the boxes come back (a reward, a refund) can save over the stored balance with the balance of the
  // last run (0 on the program's first start).
  read_money_and_upgrades();

  // Crates, all in this frame.
  if (store().exists(SaveKeys::kBigBoxData))
    if (auto list = store().load<std::vector<std::string>>(SaveKeys::kBigBoxData)) {
      bigBoxData = *list;
      for (const std::string& id : *list) restore_crate(id);
    }

  // Stock boxes, one every 0.2 s (also after the last).
  if (store().exists(SaveKeys::kPrefabData))
    if (auto list = store().load<std::vector<std::string>>(SaveKeys::kPrefabData)) {
      prefabData = *list;
      for (const std::string& id : *list) {
        restore_box(id);
        co_await plat::seconds(0.2f);
      }
    }

  // Fixtures and employees, all in one frame. Walkable space is rebuilt once, when every unit
  // stands at its stored place (a unit moves there itself a moment after it starts).
  if (store().exists(SaveKeys::kShelfData))
    if (auto list = store().load<std::vector<std::string>>(SaveKeys::kShelfData)) {
      shelfData = *list;
      plat::NavService* nav = plat::NavService::current();
      if (nav && !list->empty()) {
        nav->hold();
        invoke_after(kFixturesStand, [] {
          if (plat::NavService* n = plat::NavService::current()) n->release();
        });
      }
      for (const std::string& id : *list) restore_fixture(id);
    }

  // The shop colour, only once bought.
  if (canColor.get() && store().exists(SaveKeys::kShopColor))
    if (auto colour = store().load<plat::Color>(SaveKeys::kShopColor))
      if (ShopMaterial) ShopMaterial->color = *colour;

  // Each expansion wall stands until its expansion is bought.
  if (removeWall) removeWall->set_active(!shopExpand.get());
  if (removeWallLV2) removeWallLV2->set_active(!shopExpandLV2.get());

  // From now on the balance text follows the balance.
  loadedStuff = true;
}

void SaveGameData::read_money_and_upgrades() {
  if (auto v = store().load<float>(SaveKeys::kBalance)) Balance = *v;
  StoreLevel = store().load_or(SaveKeys::kStoreLevel, 1);
  if (auto v = store().load<bool>(SaveKeys::kShopExpanded)) shopExpand = *v;
  if (auto v = store().load<bool>(SaveKeys::kShopExpandedLV2)) shopExpandLV2 = *v;
  canColor = store().load_or(SaveKeys::kCanColor, false);
}

std::optional<std::string> SaveGameData::stored_kind(const std::string& id, const char* list) {
  const std::string kind_key = key(id, SaveKeys::kMyType);
  auto kind = store().load<std::string>(kind_key);
  if (kind) return kind;
  if (store().exists(kind_key))  // the store has said what the stored value is: one error is enough
    plat::Log::info(std::string("restore: skipped '") + id + "' of \"" + list + "\": its kind is not a text");
  else
    plat::Log::error(std::string("restore: skipped '") + id + "' of \"" + list + "\": it has no kind (\"" +
                     kind_key + "\")");
  return kind;
}

plat::GameObject* SaveGameData::random_point(const std::vector<plat::Ref<plat::GameObject>>& points,
                                             const char* field) {
  const int i = plat::random().range(0, static_cast<int>(points.size()));
  if (i < static_cast<int>(points.size()) && points[i]) return points[i].get();
  plat::Log::error(std::string("restore: SaveGameData.") + field +
                   " has no spawn point to use; the copy is made at the world's origin");
  return nullptr;
}

plat::GameObject* SaveGameData::copy_at(const plat::GameObject& tmpl, plat::GameObject* parent,
                                        const plat::Vec3& position) {
  // The rotation the copy would have under its parent before being moved.
  const plat::Quat rotation = parent ? parent->transform().rotation() * tmpl.transform().local_rotation()
                                     : tmpl.transform().local_rotation();
  return object().world().instantiate(tmpl, position, rotation, parent);
}

void SaveGameData::restore_crate(const std::string& id) {
  auto kind = stored_kind(id, "bigBoxData");
  if (!kind) return;
  toSpawn = *kind;
  const int i = ObjectKinds::crate_index(toSpawn);
  plat::GameObject* tmpl = i >= 0 && i < static_cast<int>(BigBox.size()) ? BigBox[i].get() : nullptr;
  BigBoxDataHolder* holder = tmpl ? tmpl->get<BigBoxDataHolder>() : nullptr;
  if (!holder) {
    plat::Log::error("restore: skipped the crate '" + id + "': its kind '" + toSpawn +
                     "' names no crate template with a BigBoxDataHolder in SaveGameData.BigBox");
    return;
  }
  toInstiate = tmpl;
  bigBoxDataHolder = holder;
  holder->instiatedItem = false;
  holder->UniqueID = id;
  plat::GameObject* point = random_point(bigBoxSlots, "bigBoxSlots");
  copy_at(*tmpl, point, point ? point->transform().position() : plat::Vec3(0));
}

void SaveGameData::restore_box(const std::string& id) {
  BoxDataHolder* holder = InteractiveBox ? InteractiveBox->get<BoxDataHolder>() : nullptr;
  if (!holder) {
    plat::Log::error("restore: skipped the box '" + id +
                     "': SaveGameData.InteractiveBox is no stock box template with a BoxDataHolder");
    return;
  }
  holder->instiatedItem = false;
  holder->UniqueID = id;
  auto pos = store().load<plat::Vec3>(key(id, SaveKeys::kPos));
  if (pos && !(std::isfinite(pos->x) && std::isfinite(pos->y) && std::isfinite(pos->z))) {
    // No body can stand at inf or NaN: the box is lost, and lost boxes go back to the revert point.
    GlobalVariables* hub = GlobalVariables::hub();
    plat::GameObject* revert = hub ? hub->revertPoint.get() : nullptr;
    pos = revert ? revert->transform().position() : plat::Vec3(0);
  }
  if (pos) {
    copy_at(*InteractiveBox, nullptr, *pos);
  } else {
    plat::GameObject* point = random_point(slots, "slots");
    copy_at(*InteractiveBox, nullptr, point ? point->transform().position() : plat::Vec3(0));
  }
}

void SaveGameData::restore_fixture(const std::string& id) {
  auto kind = stored_kind(id, "shelfData");
  if (!kind) return;
  toSpawn = *kind;
  // A restocker's template is the first further entry that is one; every other kind has its own entry.
  PlacedFixture* fixture = nullptr;
  if (toSpawn == ObjectKinds::kRestocker) {
    for (std::size_t i = ObjectKinds::kFirstFurtherPrefab; i < PrefabObjects.size() && !fixture; ++i) {
      PlacedFixture* f = PrefabObjects[i] ? PrefabObjects[i]->get<PlacedFixture>() : nullptr;
      if (f && f->is_kind(toSpawn)) fixture = f;
    }
  } else if (const int i = ObjectKinds::fixture_index(toSpawn);
             i >= 0 && i < static_cast<int>(PrefabObjects.size()) && PrefabObjects[i]) {
    PlacedFixture* f = PrefabObjects[i]->get<PlacedFixture>();
    if (f && f->is_kind(toSpawn)) fixture = f;
  }
  if (!fixture) {
    plat::Log::error("restore: skipped the fixture '" + id + "': its kind '" + toSpawn +
                     "' names no template with the matching component in SaveGameData.PrefabObjects");
    return;
  }
  // The identity goes onto the template's own component, so that the copy is born with it.
  restoredFixture = fixture;
  fixture->set_identity(id, false);
  plat::GameObject* tmpl = &fixture->object();
  toInstiate = tmpl;
  plat::GameObject* point = random_point(slots, "slots");
  copy_at(*tmpl, point, point ? point->transform().position() : plat::Vec3(0));
}

}  // namespace game
