#include "platform/app/GameServices.h"

#include "platform/ads/ScriptedAds.h"
#include "platform/ads/ScriptedConsent.h"
#include "platform/anim/Animators.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/Device.h"
#include "platform/fpkit/CameraEffects.h"
#include "platform/input/Input.h"
#include "platform/nav/DetourNav.h"
#include "platform/nav/StraightLineNav.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderService.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"

namespace plat {

void add_game_services(Engine& engine, ServiceOptions options) {
  engine.add_service<Device>();
  // Main-thread phase: advertising and consent callbacks (scripted: a local provider, no network).
  engine.add_service<ScriptedConsent>();
  engine.add_service<ScriptedAds>();
  // Input phase: devices first, then the interface takes the pointer.
  engine.add_service<Input>();
  engine.add_service<Ui>();
  engine.add_service<Physics>();
  if (options.navmesh)
    engine.add_service<DetourNav>().first_tiles_per_frame = options.first_nav_tiles_per_frame;
  else
    engine.add_service<StraightLineNav>();
  engine.add_service<Tweens>();
  // Late phase, in this order: hover rays, animators, camera effects, sound submission.
  auto& render = engine.add_service<RenderService>();
  render.set_ray_cast([](const Ray& ray, float max_distance) -> GameObject* {
    RaycastHit hit;
    return Physics::raycast(ray, max_distance, hit) ? hit.object() : nullptr;
  });
  engine.add_service<Animators>();
  engine.add_service<CameraEffects>();
  engine.add_service<Audio>(std::move(options.audio_output));
}

}  // namespace plat
