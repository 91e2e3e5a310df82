#pragma once
// The late-phase service that moves every enabled camera-effects kit on by the frame time. Add it to the
// engine before the scene loads; without it a kit keeps its states and requests but no effects.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace plat {

class CameraEffectsKit;

class CameraEffects : public Service {
 public:
  // The running engine's service, or nullptr.
  static CameraEffects* find();

  void add(CameraEffectsKit& k);
  void remove(CameraEffectsKit& k);
  void run(Phase p) override;

 private:
  std::vector<Ref<CameraEffectsKit>> kits_;
};

}  // namespace plat
