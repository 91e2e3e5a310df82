#pragma once
// A prop the aim offers to the Interact button (doors, the open sign, the computer, the register's
// pieces). The props live in the layer above and implement this on their component.
#include "platform/core/Component.h"

namespace game {

class Interactable : public plat::Component {
 public:
  // True for a prop the aim never offers (the counter items).
  virtual bool hidden_from_aim() const = 0;
  // The Interact button's handler.
  virtual void Interact() = 0;
};

}  // namespace game
