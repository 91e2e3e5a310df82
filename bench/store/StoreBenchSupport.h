#pragma once
// What the store benchmark's sections share: the shipped assets, a program start on a save folder,
// timing helpers and the printed rows that `compare_builds.py` reads ("  name   value unit ...").
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessHost.h"

namespace storebench {

using Clock = std::chrono::steady_clock;

// The shipped assets this bench runs on.
std::filesystem::path assets();

double ms_since(Clock::time_point t0);
// The p-th fraction of the values (nearest rank); 0 for none.
double percentile(std::vector<double> v, double p);

// A figure next to its goal and the ratio (figure / goal, or goal / figure when higher is better; at
// most 1 meets it).
void row(const char* what, double value, const char* unit, const char* goal_text, double goal,
         bool higher_is_better = false);
// A figure without a goal.
void info(const char* what, double value, const char* unit);

// A program start on the save folder `dir` with the run's seed, building its first navmesh as the
// window does.
std::unique_ptr<plat::HeadlessHost> start_program(const std::string& dir, std::uint32_t seed = 1);
// Loads "MainShopScene"; false (with a message) when it does not start.
bool switch_to_store(plat::HeadlessHost& host);
// One timed frame, in milliseconds.
double frame_ms(plat::HeadlessHost& host);

}  // namespace storebench
