// Customers in the shipped store: "MainShopScene" on the SQLite store, a save with a shelving unit
// stocked with priced goods (one item priced above its tolerance), the store opened by the test (the
// open sign is not built yet), a fixed seed. Customers come from the street on the navigation mesh,
// walk around the placed units, wait, choose by price and pick; the save then holds every slot they
// did not take, the over-priced one included, and the log shows arrival, choice and picks in order.
// The same run twice gives the same save. With GROCER_KEEP_SAVE=DIR the prepared save (before any
// customer came) is also written to DIR, to look at in the window: grocer --save-dir DIR.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "customers_checkout_staff/customers/NPC.h"
#include "platform/app/HeadlessHost.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "platform/scene/SceneLoader.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/SlotData.h"
#include "tests/customers_checkout_staff/customers/VisitSave.h"
#include "tests/save/TempFolder.h"

namespace customerstest {
namespace {

namespace fs = std::filesystem;
using plat::Vec3;
const fs::path kAssets = fs::path(GAME_SOURCE_DIR) / "assets";
using V = VisitSave;
const char* const kUnit = V::kUnit;
constexpr Vec3 kUnitPos = V::kUnitPos;
constexpr Vec3 kBlockPos = V::kBlockPos;

struct Visit {
  std::vector<std::string> log;
  int picks = 0;
  int queued = 0;
  bool walked_through_a_unit = false;
};

// Runs the store until two customers have picked and queued (or 200 s pass).
Visit run_store(const fs::path& folder) {
  plat::Run::reset();
  plat::Log::clear();
  Visit v;
  {
    plat::HostOptions options;
    options.seed = 7;
    options.save_dir = folder.string();
    plat::HeadlessHost host(options);
    plat::SceneLoader::register_scenes(host.engine().scenes(), kAssets);
    host.engine().scenes().load("MainShopScene");
    host.run_for(1.0);
    auto* shop = host.world().find_object_of_type<game::ShopVariable>();
    EXPECT_TRUE(shop);
    if (!shop) return v;
    shop->Open = true;
    auto inside = [](const Vec3& p, const Vec3& centre, float half_w, float half_d) {
      return std::abs(p.x - centre.x) < half_w && std::abs(p.z - centre.z) < half_d;
    };
    host.run_until(
        [&] {
          for (const game::NPC* n : host.world().find_objects_of_type<game::NPC>()) {
            const Vec3 p = n->transform().position();
            if (inside(p, kUnitPos, 1.5f, 0.3f) || inside(p, kBlockPos, 1.0f, 0.3f))
              v.walked_through_a_unit = true;
          }
          return plat::Log::count_containing("queues at the register") >= 2;
        },
        200.0);
    host.world().unload_scene();
  }
  plat::Assets::current().clear();
  for (const auto& e : plat::Log::entries()) {
    v.log.push_back(e.text);
    EXPECT_NE(e.level, plat::LogLevel::Error) << e.text;
  }
  v.picks = static_cast<int>(plat::Log::count_containing(" picks "));
  v.queued = static_cast<int>(plat::Log::count_containing("queues at the register"));
  return v;
}

int find(const std::vector<std::string>& log, const std::string& part, int from = 0) {
  for (int i = from; i < static_cast<int>(log.size()); ++i)
    if (log[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
  return -1;
}

TEST(StoreVisit, CustomersComeInChooseByPriceAndPickFromTheShippedStore) {
  TempFolder first, second;
  V::prepare(first.path());
  V::prepare(second.path());
  if (const char* keep = std::getenv("GROCER_KEEP_SAVE"); keep && *keep) {
    fs::remove_all(keep);
    fs::create_directories(keep);
    V::prepare(keep);
  }
  const Visit a = run_store(first.path());
  ASSERT_EQ(a.queued, 2) << "two customers picked their goods and queued";
  EXPECT_FALSE(a.walked_through_a_unit) << "customers walk around the placed units";

  // Each customer: arrival, then its choice, then its picks, in that order.
  for (int c = 0, from = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const int arrives = find(a.log, " arrives and walks to look point", from);
    ASSERT_GE(arrives, 0);
    const std::string& line = a.log[static_cast<std::size_t>(arrives)];
    const std::string who = line.substr(0, line.find(" arrives"));
    const int chooses = find(a.log, who + " wants ", arrives);
    const int picks = find(a.log, who + " picks ", chooses);
    const int queues = find(a.log, who + " queues at the register", picks);
    EXPECT_LT(arrives, chooses);
    EXPECT_LT(chooses, picks);
    EXPECT_LT(picks, queues);
    EXPECT_GT(find(a.log, who + " comes in", arrives), arrives) << "through the entrance";
    from = arrives + 1;
  }

  // The save: the slots customers took are gone from "shelfSlot.zqs", with their prices kept; the
  // over-priced one and every other slot are still there.
  plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(first.path()));
  const std::string_view shelf = game::SaveKeys::kShelfSlotFile;
  int gone = 0;
  for (const V::Stocked& g : V::goods()) {
    SCOPED_TRACE(g.slot);
    const std::string key = std::string(kUnit) + g.slot;
    const bool taken = find(a.log, std::string(" picks ") + g.item) >= 0 && !store.exists(key, shelf);
    gone += taken;
    if (!taken) {
      EXPECT_EQ(store.load_or(key, std::string(), shelf), g.item);
    }
    if (g.never_taken()) {
      EXPECT_FALSE(taken);
    }
    const float price = store.load_or(key + "_currentPrice", 0.0f, shelf);
    EXPECT_TRUE(price == g.price || (std::isnan(price) && std::isnan(g.price)));
  }
  EXPECT_EQ(gone, a.picks);
  EXPECT_GT(a.picks, 0);
  EXPECT_TRUE(store.exists(std::string(kUnit) + "Bar01_S04", shelf)) << "the over-priced chocolate stays";
  EXPECT_EQ(find(a.log, " picks Chocolate Bar"), -1);
  EXPECT_GE(find(a.log, "\"Discontinued Soda\", which the catalogue does not have"), 0);

  // The same seed, save and script: the same run, the same save.
  const Visit b = run_store(second.path());
  EXPECT_EQ(b.log, a.log);
  EXPECT_TRUE(V::same(V::contents(second.path()), V::contents(first.path())));
}

// Killed at an instant while customers pick: every slot either still holds its item in the save or was
// taken whole (its item key gone, its price kept); nothing else in the save changed, no money moved;
// the next start puts exactly the remaining items back on the shelf for customers.
TEST(StoreVisit, AKillWhileCustomersPickLeavesEverySlotWholeAndTheNextStartOffersTheRest) {
  struct Kill {
    int after_picks;
    int delay_us;
  };
  for (const Kill k : {Kill{1, 0}, Kill{1, 3000}, Kill{3, 20000}}) {
    SCOPED_TRACE(testing::Message() << k.after_picks << " picks + " << k.delay_us << " us");
    TempFolder folder;
    V::prepare(folder.path());
    const auto before = V::contents(folder.path());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(ready[0]);
      plat::Run::reset();
      plat::Log::clear();
      plat::HostOptions options;
      options.seed = 7;
      options.save_dir = folder.path().string();
      plat::HeadlessHost host(options);
      plat::SceneLoader::register_scenes(host.engine().scenes(), kAssets);
      host.engine().scenes().load("MainShopScene");
      host.run_for(1.0);
      if (auto* shop = host.world().find_object_of_type<game::ShopVariable>()) shop->Open = true;
      bool told = false;
      for (int i = 0; i < 40000; ++i) {
        host.run_frames(1);
        if (!told && plat::Log::count_containing(" picks ") >= static_cast<std::size_t>(k.after_picks)) {
          const char one = 1;
          told = write(ready[1], &one, 1) == 1;
        }
      }
      _exit(0);
    }
    close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 120000), 1) << "the customers never picked";
    char one = 0;
    ASSERT_EQ(read(ready[0], &one, 1), 1);
    close(ready[0]);
    if (k.delay_us > 0) usleep(static_cast<useconds_t>(k.delay_us));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The save: the slots taken lost their item key and nothing else changed.
    const auto after = V::contents(folder.path());
    int remaining = 0;
    for (const auto& [key, value] : before) {
      const bool item_key = key.rfind(std::string(game::SaveKeys::kShelfSlotFile) + ":", 0) == 0 &&
                            key.find("_currentPrice") == std::string::npos;
      auto it = std::find_if(after.begin(), after.end(), [&](const auto& e) { return e.first == key; });
      if (it == after.end()) {
        EXPECT_TRUE(item_key) << key << " went";
      } else {
        EXPECT_TRUE(V::same(it->second, value)) << key << " changed";
        remaining += item_key && key.find("Bar03_S02") == std::string::npos;  // the unknown item stays out
      }
    }
    for (const auto& [key, value] : after) {
      const bool known =
          std::any_of(before.begin(), before.end(), [&](const auto& e) { return e.first == key; });
      // The restore writes the first-run marker only when it is missing; nothing else is new.
      EXPECT_TRUE(known) << key << " is new";
    }
    EXPECT_LT(remaining, static_cast<int>(V::goods().size()) - 1) << "the kill came after a pick";

    // The next start offers exactly the items still saved.
    plat::Run::reset();
    plat::Log::clear();
    {
      plat::HostOptions options;
      options.save_dir = folder.path().string();
      plat::HeadlessHost host(options);
      plat::SceneLoader::register_scenes(host.engine().scenes(), kAssets);
      host.engine().scenes().load("MainShopScene");
      host.run_for(1.0);
      auto* shop = host.world().find_object_of_type<game::ShopVariable>();
      ASSERT_TRUE(shop);
      EXPECT_EQ(static_cast<int>(shop->CurrentShopItems.size()), remaining);
      for (const auto& s : shop->CurrentShopItems) EXPECT_FALSE(s->ClassList.at(0).ItemID.empty());
      host.world().unload_scene();
    }
    plat::Assets::current().clear();
    EXPECT_EQ(plat::Log::error_count(), 0u);
  }
}

}  // namespace
}  // namespace customerstest
