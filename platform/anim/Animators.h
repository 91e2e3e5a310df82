#pragma once
// The late-phase service that moves every enabled animator and clip player on by the frame time and
// fires their animation events, in the order they were enabled. Add it to the engine before the scene
// loads (animators register when enabled); without it animators are a pure state record.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace plat {

class Animator;
class ClipAnimation;

class Animators : public Service {
 public:
  // The running engine's service, or nullptr.
  static Animators* find();

  void add(Animator& a);
  void remove(Animator& a);
  void add(ClipAnimation& c);
  void remove(ClipAnimation& c);

  void run(Phase p) override;

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<ClipAnimation>> clips_;
  std::vector<Ref<Animator>> pass_animators_;  // the lists as a frame began, while it runs
  std::vector<Ref<ClipAnimation>> pass_clips_;
};

}  // namespace plat
