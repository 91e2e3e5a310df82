#pragma once
// On every placed shelf unit: switches the unit's colliders between its bars and its body when the hub's
// collider events are raised, so that the aim meets the bars while a box is carried (or the eraser is in
// hand) and the whole fixture otherwise. Listens only while enabled.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class BoxCollider;
}

namespace game {

class Activator : public plat::Component {
  PLAT_COMPONENT(Activator)

  std::vector<plat::Ref<plat::BoxCollider>> shelfColliders;  // the bars' colliders (scene)
  plat::Ref<plat::BoxCollider> myCollider;                   // the body, on this object; taken at start

  void ActivateColliders();
  void DeactivateColliders();

  void on_enable() override;
  void on_disable() override;
  void on_start() override;

 private:
  plat::BoxCollider* body();
  void set_bars(bool on);

  struct Subscriptions {
    plat::Event<>::Token activate = 0;
    plat::Event<>::Token deactivate = 0;
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}  // a copy starts unsubscribed
    Subscriptions& operator=(const Subscriptions&) { return *this; }
  } subs_;
};

}  // namespace game
