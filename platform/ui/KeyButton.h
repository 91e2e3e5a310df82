#pragma once
// An on-screen key (run, jump, the stance keys): the key is held while a finger holds the button, so
// the game reads key_down in the frame it was pressed. Hiding the button releases the key.
#include <string>

#include "platform/core/TypeInfo.h"
#include "platform/ui/Selectable.h"

namespace plat {

class KeyButton : public Selectable {
 public:
  PLAT_COMPONENT(KeyButton)

  std::string key;

  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e) override;
  void on_pointer_cancel() override;
  void on_disable() override;

 private:
  void release();
  std::string held_;
};

}  // namespace plat
