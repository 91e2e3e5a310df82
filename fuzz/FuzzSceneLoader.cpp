// The scene loader on any text, with the game's components and the shipped templates: a scene either
// builds or is refused with its mistakes; nothing crashes.
#include <cstdint>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::Engine* engine = [] {
    plat::Log::set_echo(false);
    return new plat::Engine();
  }();
  static plat::SceneLoader loader(std::string(GAME_SOURCE_DIR) + "/assets");
  plat::SceneErrors errors;
  plat::World& world = engine->world();
  world.begin_scene_build();
  loader.build_scene_text(world, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                          errors);
  world.unload_scene();
  world.end_scene_build();
  plat::Log::clear();
  return 0;
}
