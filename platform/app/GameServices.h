#pragma once
// The standard set of services a game run uses, added in one place so that tests, the headless game
// and the window run the same engine. Within a phase they run in the order added here.
#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Engine.h"

namespace plat {

struct ServiceOptions {
  // Walk agents on a Recast/Detour navmesh (the game, end-to-end tests) or in straight lines (unit tests).
  bool navmesh = true;
  // Where sound goes; null records every play (headless).
  std::unique_ptr<AudioOutput> audio_output{};
};

void add_game_services(Engine& engine, ServiceOptions options = {});

}  // namespace plat
