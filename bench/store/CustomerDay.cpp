/*
 * Plays one customer day without drawing and reports its figures. Customer counts come from the
 * log: a sink passes each entry to DayLog, which recognises arrivals, departures and errors. The
 * run restores the store, waits for the bodies to rest, opens at the sign and enters cashier mode;
 * the day loop then alternates cashier and restocking work with one timed frame, until the game
 * raises endDayActive or the limit passes. The report is printed in both cases, but only a day
 * that ended returns true.
 */
#include "bench/store/CustomerDay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "bench/store/CashierDriver.h"
#include "bench/store/ShelfRestocker.h"
#include "bench/store/StoreBenchSupport.h"
#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDestination.h"
#include "platform/physics/RigidBody.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/day/DailyStats.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"

namespace storebench {

namespace {

constexpr int kRestockEvery = 50;  // frames: half a second

// What the day's log says about the customers: who came, who is gone, who left without buying.
struct DayLog {
  int arrived = 0, gone = 0, left = 0, errors = 0;
  std::ofstream file;
  const plat::HeadlessHost* host = nullptr;  // stamps the file's lines with the game's time

  // Counts by matching phrases inside the log text, so rewording these messages in the game would
  // turn the counts to zero without an error here. Each entry is tested against all three phrases.
  void hear(const plat::LogEntry& e) {
    if (e.level == plat::LogLevel::Error) {
      ++errors;
      std::fprintf(stderr, "error: %s\n", e.text.c_str());
    }
    if (e.text.find(" arrives and walks to look point ") != std::string::npos) ++arrived;
    if (e.text.find(" is gone") != std::string::npos) ++gone;
    if (e.text.find(" leaves") != std::string::npos) ++left;
    if (!file) return;
    if (host) {
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "[%9.2f] ", host->seconds());
      file << stamp;
    }
    file << (e.level == plat::LogLevel::Error ? "error: " : "") << e.text << '\n';
  }
};

// A day frame, timed by a function of its own (no tail call into frame_ms, so the frame runs under it)
// that a profile or an instruction count can be limited to: the samples under day_frame_ms in perf,
// valgrind --tool=callgrind --toggle-collect='*day_frame_ms*'.
[[gnu::noinline]] double day_frame_ms(plat::HeadlessHost& host) {
  const auto t0 = Clock::now();
  host.run_frames(1);
  return ms_since(t0);
}

// Dynamic bodies Bullet still simulates (awake, not kinematic), and all of them.
struct Bodies {
  int awake = 0, all = 0;
};
Bodies count_bodies(plat::World& world) {
  Bodies b;
  for (const plat::RigidBody* r : world.find_objects_of_type<plat::RigidBody>()) {
    // Kinematic bodies count here too; only the awake figure leaves them out.
    ++b.all;
    if (!r->is_kinematic() && !r->is_sleeping()) ++b.awake;
  }
  return b;
}

// Where every box stands, by object.
std::map<const plat::GameObject*, plat::Vec3> box_poses(plat::World& world) {
  // The keys are only compared, never dereferenced, so the map taken at opening can outlive its
  // boxes.
  std::map<const plat::GameObject*, plat::Vec3> out;
  for (const game::BoxDataHolder* b : world.find_objects_of_type<game::BoxDataHolder>())
    out[&b->object()] = b->transform().position();
  return out;
}
// The boxes that stand more than 5 cm from where they stood at `before`.
int boxes_moved(plat::World& world, const std::map<const plat::GameObject*, plat::Vec3>& before) {
  // Walks the boxes present now: one that was not there at `before` counts as moved, and one that
  // has since gone is not counted.
  int moved = 0;
  for (const auto& [box, at] : box_poses(world)) {
    const auto was = before.find(box);
    if (was == before.end() || glm::distance(was->second, at) > 0.05f) ++moved;
  }
  return moved;
}

void fail(const char* why) { std::fprintf(stderr, "store_bench: customer day: %s\n", why); }

// Where every customer stands and where it is going, for a day that did not end.
void describe_customers(plat::World& world) {
  for (const game::NPC* npc : world.find_objects_of_type<game::NPC>()) {
    const plat::Vec3 p = npc->transform().position();
    // Destination, target and agent may each be null: the line then shows "nothing", or path -1
    // with 0.00 m left.
    const plat::NavDestination* d = npc->destinationSetter.get();
    const plat::GameObject* t = d ? d->target.get() : nullptr;
    const plat::NavAgent* a = npc->walkAgent.get();
    std::fprintf(stderr, "  %s at (%.2f, %.2f, %.2f), walking to %s, path %d, %.2f m left, %zu goods\n",
                 npc->label().c_str(), p.x, p.y, p.z, t ? t->path().c_str() : "nothing",
                 a ? static_cast<int>(a->path_status()) : -1, a ? a->remaining_distance() : 0.0f,
                 npc->myBasketItems.size());
  }
}

}  // namespace

bool run_customer_day(const CustomerDayOptions& options) {
  DayLog log;
  if (!options.log_path.empty()) log.file.open(options.log_path);
  plat::Log::set_sink([&log](const plat::LogEntry& e) { log.hear(e); });
  // Puts back a sink that prints only errors, on every return path. Declared after log and before
  // host, so it is destroyed after the host, whose teardown still reaches log, and before log
  // itself, which the day's sink refers to.
  struct SinkBack {
    ~SinkBack() {
      plat::Log::set_sink([](const plat::LogEntry& e) {
        if (e.level == plat::LogLevel::Error) std::fprintf(stderr, "error: %s\n", e.text.c_str());
      });
    }
  } sink_back;

  auto host = start_program(options.save_dir, options.seed);
  log.host = host.get();
  // Declared after host so that it is destroyed first: log.host is null before the host starts to
  // go away, and hear() does not ask it for the time.
  struct Unstamp {  // the host's own teardown is logged without its time
    DayLog& log;
    ~Unstamp() { log.host = nullptr; }
  } unstamp{log};
  if (!switch_to_store(*host)) return false;
  // The restore, then the boxes settle: the store opens once every box rests (at most 10 s later).
  host->run_for(options.restore_seconds + 1.0);
  const double settle0 = host->seconds();
  // A timeout here does not fail the run; the awake count taken at opening shows whether bodies
  // were still moving.
  host->run_until([&host] { return count_bodies(host->world()).awake == 0; }, 10.0);
  // The 1.0 is the extra second already run after the restore: bodies at rest at once give 1.0,
  // and bodies that need 2.5 s more give 3.5.
  const double settled = host->seconds() - settle0 + 1.0;

  CashierDriver cashier(host->world());
  if (!cashier.ready()) {
    fail(cashier.error().c_str());
    return false;
  }
  ShelfRestocker shelves(host->world());
  game::ShopVariable* shop = game::ShopVariable::shop();
  game::GlobalVariables* hub = game::GlobalVariables::hub();
  if (!shop || !hub) {
    fail("the store has no shop state");
    return false;
  }
  cashier.open_store();
  // The result of the sign's handler is checked on the shop state rather than assumed, with up to
  // 1 s of game time for it to show.
  if (!host->run_until([shop] { return shop->Open; }, 1.0)) {
    fail("the sign does not open the store");
    return false;
  }
  cashier.go_to_register();
  if (!host->run_until([shop] { return shop->currentlyCashierMode; }, 1.0)) {
    fail("the register zone does not take the player into cashier mode");
    return false;
  }

  const double opened = host->seconds();
  const Bodies bodies_at_open = count_bodies(host->world());
  const auto boxes_at_open = box_poses(host->world());
  std::vector<double> frames;
  std::vector<int> inside;  // customers in the store during each frame
  // Room for 200,000 frames of 10 ms, or 2,000 simulated seconds, before the vectors have to
  // reallocate.
  frames.reserve(200000);
  inside.reserve(200000);
  int most_inside = 0, most_shopping = 0;
  double between_ms = 0.0;
  bool ended = false;
  const auto wall0 = Clock::now();
  // The limit is in simulated seconds, so a slow machine does not shorten the day.
  while (host->seconds() - opened < options.limit_seconds) {
    const auto b0 = Clock::now();
    cashier.act(host->seconds());
    // Restocks ahead of frames 0, 50, 100 and so on, so the first call comes before the first
    // frame.
    if (frames.size() % kRestockEvery == 0) shelves.restock();
    between_ms += ms_since(b0);
    // Taken before the frame, so its time is filed under the count it began with: 7 arrived and 3
    // gone file it under 4.
    const int now_inside = log.arrived - log.gone;
    frames.push_back(day_frame_ms(*host));
    inside.push_back(now_inside);
    // Counted again after the frame, so an arrival during the last frame still reaches the
    // maximum.
    most_inside = std::max(most_inside, log.arrived - log.gone);
    most_shopping = std::max(most_shopping, shop->CurrentPeopleInside);
    if (hub->endDayActive) {
      ended = true;
      break;
    }
  }
  // Covers the cashier and restocking work as well as the frames themselves.
  const double wall = ms_since(wall0) / 1000.0;
  const double simulated = host->seconds() - opened;
  const int served = static_cast<int>(*game::DailyStats::customerServed);
  const Bodies bodies_at_end = count_bodies(host->world());
  const int shoved = boxes_moved(host->world(), boxes_at_open);

  std::printf(
      "15-customer day (seed %u; the store opened at the sign after the restore, the player at "
      "the register):\n",
      options.seed);
  info("customers served", served, "customers");
  info("customers who left without buying", log.left, "customers");
  info("most customers at once (arrived, not gone)", most_inside, "customers");
  info("most customers shopping at once", most_shopping, "customers");
  info("sales by card", cashier.card_sales(), "sales");
  info("sales in cash", cashier.cash_sales(), "sales");
  info("items scanned", cashier.scans(), "items");
  info("change pieces laid out", cashier.pieces_laid(), "pieces");
  info("goods restocked", shelves.restocked(), "items");
  info("errors logged during the day", log.errors, "errors");
  info("seconds the boxes took to rest after the restore", settled, "s");
  info("awake dynamic bodies when the store opens", bodies_at_open.awake, "bodies");
  info("awake dynamic bodies at the day's end", bodies_at_end.awake, "bodies");
  info("rigid bodies at the day's end", bodies_at_end.all, "bodies");
  info("boxes moved more than 5 cm during the day", shoved, "boxes");
  info("simulated seconds (same build: same figure)", simulated, "s");
  info("wall seconds", wall, "s");
  // 600 simulated seconds played in 2 wall seconds give 300. This is the one row here whose target
  // is a minimum.
  row("day: speed against real time", simulated / wall, "x", ">= 200", 200.0, true);
  row("day frame median", percentile(frames, 0.5), "ms", "<= 0.10", 0.10);
  row("day frame p99", percentile(frames, 0.99), "ms", "<= 0.5", 0.5);
  // max_element on an empty vector returns end(), which must not be dereferenced, so a day without
  // frames prints 0.
  info("day frame max", frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()), "ms");
  info("day frames", static_cast<double>(frames.size()), "frames");
  info("cashier and restocking between frames", between_ms, "ms");
  // The frame by how many customers were in the store (counts with at least 500 frames).
  std::map<int, std::vector<double>> by_count;
  // Both vectors grow by one entry per loop turn, so the same index means the same frame.
  for (std::size_t i = 0; i < frames.size(); ++i) by_count[inside[i]].push_back(frames[i]);
  for (const auto& [n, f] : by_count) {
    if (f.size() < 500) continue;
    const std::string what = "day frame median with " + std::to_string(n) + " customers";
    info(what.c_str(), percentile(f, 0.5), "ms");
  }

  if (!ended) {
    const game::CashierQueue* queue = game::CashierQueue::current();
    // The joined "serving" string is a temporary that lives until the call ends, so its c_str()
    // stays valid for the print.
    std::fprintf(stderr,
                 "store_bench: customer day: the day did not end within %.0f s of opening: %d served, %d "
                 "customers in the store, %d shopping, the register %s\n",
                 options.limit_seconds, served, log.arrived - log.gone, shop->CurrentPeopleInside,
                 queue && queue->currentNPC ? ("serving " + queue->currentNPC->label()).c_str() : "free");
    describe_customers(host->world());
    return false;
  }
  return true;
}

}  // namespace storebench
