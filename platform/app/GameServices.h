#pragma once
// The standard set of services a game run uses, added in one place so that tests, the headless game
// and the window run the same engine. Within a phase they run in the order added here.
#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Engine.h"

namespace plat {

// Tiles of a scene's first navmesh built per frame in the window (about 0.3 ms each on a desktop core).
inline constexpr int kWindowFirstNavTiles = 16;

struct ServiceOptions {
  // Walk agents on a Recast/Detour navmesh (the game, end-to-end tests) or in straight lines (unit tests).
  bool navmesh = true;
  // The scene's first navmesh: whole in the first frame (negative: deterministic, for headless runs and
  // tests) or this many tiles a frame behind the loading overlay (the window: kWindowFirstNavTiles).
  int first_nav_tiles_per_frame = -1;
  // Where sound goes; null records every play (headless).
  std::unique_ptr<AudioOutput> audio_output{};
};

void add_game_services(Engine& engine, ServiceOptions options = {});

}  // namespace plat
