// The simulation frame (Engine::tick of 10 ms, no drawing) of the shipped "MainShopScene" with three
// stocked shelving units and six customers walking to their slots and picking, on Detour navigation
// and real physics (and, for comparison, the same store with nobody in it). A customer that has its
// goods walks out and a new one takes its turn at once; taken slots are stocked again between frames.
// The spawner is switched off so the six stay six.
// Reports the median and the 99th percentile of 10,000 frames (counters median_ms and p99_ms) and how
// many items were picked meanwhile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/NPC_Spawner.h"
#include "customers_checkout_staff/customers/ShopItemGiver.h"
#include "platform/app/HeadlessHost.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"

namespace {

namespace fs = std::filesystem;
using plat::Vec3;

constexpr int kFrames = 10'000;
const char* const kItems[] = {"Potato Chips", "Spaghetti", "Baked Beans", "Corn Flakes"};  // by bar

struct Store {
  plat::HeadlessHost host;
  game::ShopVariable* shop = nullptr;
  game::ShopItemGiver* giver = nullptr;
  plat::GameObject* door = nullptr;
  std::vector<game::SlotData*> slots;
  std::vector<plat::Ref<game::NPC>> customers;
  int wanted = 0;

  explicit Store(int count) : host(options()), wanted(count) {
    plat::SaveStore& save = host.save();
    const std::vector<std::string> units = {"unit-a", "unit-b", "unit-c"};
    const Vec3 at[] = {{4, 0, 8}, {4, 0, 11}, {-2, 0, 11}};
    save.save("Tutorial", false);
    save.save("Balance", 500.0f);
    save.save("shelfData", units);
    for (std::size_t u = 0; u < units.size(); ++u) {
      save.save(units[u] + "myType", std::string("Shelving - Prefab"));
      save.save(units[u] + "pos", at[u]);
      for (int b = 1; b <= 4; ++b)
        for (int s = 1; s <= 10; ++s) {
          const std::string S = "Bar0" + std::to_string(b) + "_S" + (s < 10 ? "0" : "") + std::to_string(s);
          save.save(units[u] + S, std::string(kItems[b - 1]), game::SaveKeys::kShelfSlotFile);
        }
    }
    plat::SceneLoader::register_scenes(host.engine().scenes(), fs::path(GAME_SOURCE_DIR) / "assets");
    host.engine().scenes().load("MainShopScene");
    host.run_for(1.0);
    plat::World& w = host.world();
    shop = w.find_object_of_type<game::ShopVariable>();
    giver = shop->shopItemGiver.as<game::ShopItemGiver>().get();
    if (auto* spawner = w.find_object_of_type<game::NPC_Spawner>()) spawner->stop_all_routines();
    door = w.find("World/Customers/Entrance");
    for (game::SlotData* s : w.find_objects_of_type<game::SlotData>())
      if (s->unit_id().rfind("unit-", 0) == 0) slots.push_back(s);
    shop->Open = true;
    for (int i = 0; i < wanted; ++i) add_customer();
  }

  static plat::HostOptions options() {
    plat::Run::reset();
    plat::Log::clear();
    plat::HostOptions o;
    o.seed = 3;
    return o;
  }

  // A customer at the entrance that takes its turn at once and walks to its goods.
  void add_customer() {
    auto* spawner = host.world().find_object_of_type<game::NPC_Spawner>();
    const plat::GameObject* tmpl = spawner->NPC.front().get();
    plat::GameObject* c =
        host.world().instantiate(*tmpl, door->transform().position() - Vec3(0, 1, 0), plat::identity_quat());
    game::NPC* npc = c->get<game::NPC>();
    host.run_frames(1);  // it starts
    npc->stop_all_routines();
    if (npc->Basket) npc->Basket->set_active(true);
    giver->chooseProgress = true;
    giver->currentNPC = npc;
    giver->GivePlayerItem();
    customers.emplace_back(npc);
  }

  // Between frames: customers with their goods leave and are replaced; taken slots are stocked again.
  void keep_busy() {
    for (auto& c : customers)
      if (c && c->iAmWaiting) {
        c->iAmWaiting = false;
        c->currentWait = nullptr;
        shop->CurrentPeopleInside -= 1;
        c->start(c->Kill());
      }
    std::erase_if(customers, [](const plat::Ref<game::NPC>& c) {
      return !c || c->object().compare_tag(game::NPC::kLeavingTag);
    });
    while (static_cast<int>(customers.size()) < wanted) add_customer();
    if (shop->CurrentShopItems.size() > 40) return;
    const auto* catalogue = game::GlobalVariables::hub()->itemData.get();
    for (game::SlotData* s : slots) {
      if (s->Occupied || s->someoneDesire || s->ClassList.empty()) continue;
      const std::string item = kItems[s->bar_name().back() - '1'];
      const game::ItemClassData* row = catalogue->find_item(item);
      s->ClassList.front() = {item, row->DefaultItemPrice, row->TolerancePrice, s->CurrentPrice};
      s->myValue = host.world().instantiate(*row->ModellItem, &s->object());
      s->Occupied = true;
      shop->CurrentShopItems.emplace_back(s);
    }
  }
};

void BM_StoreFrameWithCustomers(benchmark::State& state) {
  for (auto _ : state) {
    Store store(static_cast<int>(state.range(0)));
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
      store.keep_busy();
      const auto t0 = std::chrono::steady_clock::now();
      store.host.run_frames(1);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
    state.counters["picks"] = static_cast<double>(plat::Log::count_containing(" picks "));
    store.host.world().unload_scene();
  }
  plat::Assets::current().clear();
}
// 0: the same store with nobody in it, for comparison.
BENCHMARK(BM_StoreFrameWithCustomers)->Arg(0)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
