// The full store, timed against the goals: the shipped "MainShopScene" with a save of 10 units each of
// "Shelf - Single", "Shelving - Prefab", "Fridge" and "Freezer", every slot stocked, and 100 boxes of 8.
// The save is made by the game itself (units placed and registered as in play, slots saved by the slot
// code, boxes filled by the box code) in a SQLite folder; a second program start then restores it and
// times the frame, the restore, fixture changes and a headless day with the store closed; a third start,
// on a copy of the save, runs a 15-customer day with the store open and the player at the register
// (CustomerDay).
//
//   store_bench [--frames N] [--day SECONDS] [--placements N] [--save-dir DIR]
//               [--customer-day LIMIT_SECONDS] [--customer-day-only 1] [--day-log FILE]
//               [--day-boxes storage|front]
//
// --customer-day 0 skips the customer day; --customer-day-only 1 runs only the save and that day;
// --day-boxes front runs the day with the boxes on the shop floor, in the customers' way.
// Prints each figure next to its goal and the ratio (figure / goal; at most 1 meets it). Times are wall
// clock on this machine, one core. In the second start customers come as the scene's own spawner sends
// them and leave at the closed store (the bench says how many were in it); no staff are hired.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/store/CustomerDay.h"
#include "bench/store/StoreBenchSupport.h"
#include "customers_checkout_staff/customers/NPC.h"
#include "platform/app/HeadlessHost.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/shelves/SlotData.h"

namespace {

namespace fs = std::filesystem;
using namespace storebench;
using plat::Vec3;

const char* const kKinds[] = {"Shelf - Single", "Shelving - Prefab", "Fridge", "Freezer"};
constexpr int kUnitsPerKind = 10;
constexpr int kBoxes = 100;
constexpr int kItemsPerBox = 8;
// The restore: one box every 0.2 s, then the fixtures; 0.5 s more for the units to restore themselves.
constexpr double kRestoreSeconds = kBoxes * 0.2 + 1.0;

game::SaveGameData* save_data() { return game::SaveGameData::SaveGameGlobal.get().get(); }

// Where the units stand: a grid over the whole grid floor, away from the storage and the counter.
Vec3 unit_spot(int i) { return Vec3(-1.0f + 2.6f * static_cast<float>(i % 8), 0, 8.5f + 2.8f * (i / 8)); }
// Where the boxes stand: a grid at the front of the store.
Vec3 box_spot(int i) {
  return Vec3(0.6f + 0.8f * static_cast<float>(i % 10), 0.02f, 1.0f + 0.6f * static_cast<float>(i / 10));
}
// Where the customer day's boxes stand unless --day-boxes front: stacks of four on a 5 x 5 grid in the
// storage corner behind the counter, where deliveries land, clear of the queue and of the shop floor.
Vec3 storage_spot(int i) {
  const int spot = i % 25, level = i / 25;
  return Vec3(-9.5f + 0.8f * static_cast<float>(spot % 5), 0.02f + 0.37f * static_cast<float>(level),
              9.3f + 0.6f * static_cast<float>(spot / 5));
}

// The first catalogue item that a unit accepting `capable` takes.
std::string item_for(const std::vector<std::string>& capable) {
  const game::DataCreator* cat = game::GlobalVariables::hub()->itemData.get();
  for (const auto& r : cat->itemDataList)
    if (r.ModellItem && std::find(capable.begin(), capable.end(), r.ItemType) != capable.end())
      return r.ItemNameENG;
  return {};
}

game::ShelfDataHolder* place_unit(int kind, const std::string& id, const Vec3& at) {
  game::SaveGameData* sd = save_data();
  auto* c = sd->PrefabObjects.at(static_cast<std::size_t>(kind))->get<game::ShelfDataHolder>();
  c->UniqueID = id;
  c->instiatedItem = true;
  return plat::world().instantiate(*c, at, plat::Quat(1, 0, 0, 0));
}

// The first program start: the game places, stocks and saves everything.
bool build_save(const std::string& dir) {
  auto host = start_program(dir);
  if (!switch_to_store(*host)) return false;
  host->run_for(1.0);
  int n = 0;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < kUnitsPerKind; ++i, ++n) place_unit(k, "Unit" + std::to_string(n), unit_spot(n));
  host->run_for(0.5);  // each unit registers itself 0.2 s after it starts
  int slots = 0;
  for (auto* u : host->world().find_objects_of_type<game::ShelfDataHolder>()) {
    const std::string item = item_for(u->Capable);
    for (const auto& so : u->slots) {
      auto* s = so ? so->get<game::SlotData>() : nullptr;
      if (!s || item.empty()) continue;
      game::ItemClass rec;
      rec.ItemID = item;
      s->ClassList.assign(1, rec);
      s->SaveMyShelfSlot();
      ++slots;
    }
  }
  game::SaveGameData* sd = save_data();
  auto* box = sd->InteractiveBox->get<game::BoxDataHolder>();
  const std::string item = item_for({"Snacks", "Beverages", "Pantry", "Household"});
  for (int i = 0; i < kBoxes; ++i) {
    const std::string id = "Box" + std::to_string(i);
    box->UniqueID = id;
    box->instiatedItem = true;
    box->secretItemId = item;
    box->secretAmount = kItemsPerBox;
    plat::world().instantiate(*box, box_spot(i), plat::Quat(1, 0, 0, 0));
    // The game keeps no box pose yet; the bench stores one so that the restored boxes stand apart.
    host->save().save(id + std::string(game::SaveKeys::kPos), box_spot(i));
  }
  host->run_for(1.0);
  std::printf("save: %d units, %d stocked slots, %d boxes of %d in %s\n", n, slots, kBoxes, kItemsPerBox,
              dir.c_str());
  return true;
}

struct Counts {
  std::size_t objects = 0, components = 0;
};
void count(const plat::GameObject& o, Counts& c) {
  ++c.objects;
  c.components += o.components().size();
  for (const plat::GameObject* k : o.children()) count(*k, c);
}

// Keeps the camera look-ups from being optimised away.
const plat::Camera* volatile benchmark_sink = nullptr;

// The same for the steady frames, by a name of its own so that an instruction count can be limited to
// them: valgrind --tool=callgrind --toggle-collect='*steady_frame_ms*' store_bench ...
[[gnu::noinline]] double steady_frame_ms(plat::HeadlessHost& host) { return frame_ms(host); }

// The second program start on the save: the restore, the steady frame, fixture changes, a headless day
// with the store closed and what the window gathers.
int run_store_sections(const std::string& dir, int frames, double day, int placements) {
  // ---- the restore: the second program start on that save ----
  auto host = start_program(dir);
  std::vector<double> restore;
  double scene_build = 0;
  {
    const auto t0 = Clock::now();
    if (!switch_to_store(*host)) return 1;
    scene_build = ms_since(t0);
  }
  const int restore_frames = static_cast<int>(kRestoreSeconds / 0.01);
  for (int i = 0; i < restore_frames; ++i) restore.push_back(frame_ms(*host));
  host->run_for(2.0);  // boxes settle and fall asleep

  Counts counts;
  for (const plat::GameObject* r : host->world().roots()) count(*r, counts);
  std::printf(
      "store: %zu objects, %zu components (no staff; customers as the scene's spawner sends them)\n\n",
      counts.objects, counts.components);

  const std::size_t customers_seen = host->world().find_objects_of_type<game::NPC>().size();

  // ---- the steady frame ----
  std::vector<double> steady;
  steady.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) steady.push_back(steady_frame_ms(*host));
  const double median = percentile(steady, 0.5);
  double restore_total = 0;
  for (double t : restore) restore_total += t;
  const double beyond = restore_total - median * static_cast<double>(restore.size());
  const double worst_later = *std::max_element(restore.begin() + 1, restore.end());

  // ---- a fixture placed, moved and destroyed in the full store ----
  // The main-thread cost of each: the call itself and the frames of the next second less as many steady
  // frames (the navigation work lands in one or a few of them), and the worst of those frames beyond a
  // steady one.
  struct Cost {
    double total = 0, worst = 0;
  };
  auto cost_of = [&](const std::function<void()>& act) {
    const auto t0 = Clock::now();
    act();
    const double call = ms_since(t0);  // part of the frame it is made in
    Cost c{call, 0.0};
    for (int f = 0; f < 100; ++f) {
      const double beyond_steady = frame_ms(*host) - median;
      c.total += beyond_steady;
      c.worst = std::max(c.worst, beyond_steady + (f == 0 ? call : 0.0));
    }
    return c;
  };
  std::vector<double> place, move, remove, place_worst, move_worst, remove_worst;
  for (int i = 0; i < placements; ++i) {
    plat::GameObject* placed = nullptr;
    Cost c = cost_of([&] {
      placed = &place_unit(0, "Extra" + std::to_string(i), Vec3(14.0f, 0, 2.0f + 1.5f * i))->object();
    });
    place.push_back(c.total);
    place_worst.push_back(c.worst);
    c = cost_of([&] { placed->transform().set_position(Vec3(16.0f, 0, 2.0f + 1.5f * i)); });
    move.push_back(c.total);
    move_worst.push_back(c.worst);
    c = cost_of([&] { plat::destroy(placed); });
    remove.push_back(c.total);
    remove_worst.push_back(c.worst);
  }

  // ---- a headless day ----
  const std::size_t customers_in_frames = customers_seen;
  const auto t0 = Clock::now();
  host->run_for(day);
  const double day_wall = ms_since(t0) / 1000.0;
  const std::size_t customers_after_day = host->world().find_objects_of_type<game::NPC>().size();

  // ---- what the window gathers each frame (headless here: the same data, without drawing) ----
  std::vector<double> gather, camera;
  std::size_t drawn = 0;
  for (int i = 0; i < 300; ++i) {
    const auto g0 = Clock::now();
    const plat::RenderScene scene = plat::RenderScene::gather(host->world());
    gather.push_back(ms_since(g0));
    drawn = scene.items.size();
    const auto c0 = Clock::now();
    for (int k = 0; k < 10; ++k) benchmark_sink = plat::Camera::main();
    camera.push_back(ms_since(c0) / 10.0);
  }

  std::printf("full store, %d frames of 10 ms:\n", frames);
  row("frame median", median, "ms", "<= 0.10", 0.10);
  row("frame p99", percentile(steady, 0.99), "ms", "<= 0.5", 0.5);
  info("frame max", *std::max_element(steady.begin(), steady.end()), "ms");
  std::printf("restore (%zu frames after the scene build):\n", restore.size());
  info("scene build (before the first frame)", scene_build, "ms");
  info("restore total (frames)", restore_total, "ms");
  info("restore beyond the steady frame cost", beyond, "ms");
  row("restore first frame", restore.front(), "ms", "<= 16", 16.0);
  row("restore worst frame after the first", worst_later, "ms", "<= 16", 16.0);
  std::printf("fixture changes in the full store (median of %d, main thread):\n", placements);
  row("place a unit", percentile(place, 0.5), "ms", "<= 2", 2.0);
  row("move a unit", percentile(move, 0.5), "ms", "<= 2", 2.0);
  row("destroy a unit", percentile(remove, 0.5), "ms", "<= 2", 2.0);
  info("place a unit: worst frame beyond a steady one", percentile(place_worst, 0.5), "ms");
  info("move a unit: worst frame beyond a steady one", percentile(move_worst, 0.5), "ms");
  info("destroy a unit: worst frame beyond a steady one", percentile(remove_worst, 0.5), "ms");
  std::printf("headless day of %.0f s (%zu customers in the store at its end, %zu when the frames began):\n",
              day, customers_after_day, customers_in_frames);
  row("speed against real time", day / day_wall, "x", ">= 200", 200.0, true);

  std::printf("windowed, per frame (%zu draw items):\n", drawn);
  info("gather what to draw (RenderScene::gather)", percentile(gather, 0.5), "ms");
  info("find the camera (Camera::main)", percentile(camera, 0.5) * 1000.0, "us");

  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 10000, placements = 5;
  double day = 600.0, customer_day = 1800.0;
  bool customer_day_only = false, boxes_in_front = false;
  std::string dir, day_log;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--frames")
      frames = std::max(100, std::atoi(argv[i + 1]));
    else if (a == "--day")
      day = std::max(1.0, std::atof(argv[i + 1]));
    else if (a == "--placements")
      placements = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--save-dir")
      dir = argv[i + 1];
    else if (a == "--customer-day")
      customer_day = std::max(0.0, std::atof(argv[i + 1]));
    else if (a == "--customer-day-only")
      customer_day_only = std::atoi(argv[i + 1]) != 0;
    else if (a == "--day-log")
      day_log = argv[i + 1];
    else if (a == "--day-boxes")
      boxes_in_front = std::string(argv[i + 1]) == "front";
  }
  plat::Log::set_sink([](const plat::LogEntry& e) {
    if (e.level == plat::LogLevel::Error) std::fprintf(stderr, "error: %s\n", e.text.c_str());
  });
  bool own_dir = false;
  if (dir.empty()) {
    char tmpl[] = "/tmp/store_bench_XXXXXX";
    if (!mkdtemp(tmpl)) return 2;
    dir = tmpl;
    own_dir = true;
  }
  if (!build_save(dir)) return 1;
  // The customer day gets the save as it was made, whatever the other sections do to theirs.
  const std::string day_dir = dir + "-customer-day";
  std::error_code ec;
  fs::remove_all(day_dir, ec);
  fs::copy(dir, day_dir, fs::copy_options::recursive, ec);
  if (ec) {
    std::fprintf(stderr, "store_bench: cannot copy the save to %s: %s\n", day_dir.c_str(),
                 ec.message().c_str());
    return 2;
  }
  {
    // Half the units stand behind the two expansion walls: in the customers' store both expansions
    // are bought, so that every unit can be walked to.
    plat::SaveStore expanded(std::make_unique<plat::SqliteSaveBackend>(day_dir));
    expanded.save(game::SaveKeys::kShopExpanded, true);
    expanded.save(game::SaveKeys::kShopExpandedLV2, true);
    // A player keeps the stock where it is delivered, not on the shop floor: the day's boxes stand in
    // the storage corner (--day-boxes front keeps them where the other sections have them, in the
    // customers' way).
    if (!boxes_in_front)
      for (int i = 0; i < kBoxes; ++i)
        expanded.save("Box" + std::to_string(i) + std::string(game::SaveKeys::kPos), storage_spot(i));
  }

  int rc = customer_day_only ? 0 : run_store_sections(dir, frames, day, placements);
  if (rc == 0 && customer_day > 0.0) {
    if (!customer_day_only) std::printf("\n");
    CustomerDayOptions o;
    o.save_dir = day_dir;
    o.restore_seconds = kRestoreSeconds;
    o.limit_seconds = customer_day;
    o.log_path = day_log;
    if (!run_customer_day(o)) rc = 1;
  }
  plat::Assets::current().clear();
  fs::remove_all(day_dir, ec);
  if (own_dir) fs::remove_all(dir, ec);
  return rc;
}
