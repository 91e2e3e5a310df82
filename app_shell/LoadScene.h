#pragma once
// The way back into the store. On "Blank" (`blank` true), the empty scene of the day restart, it waits
// 3 s and loads "MainShopScene", which rebuilds the store from the save. The loading scene's own start
// (`blank` false) is not built yet: the game starts in the store itself.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace game {

class LoadScene : public plat::Component {
  PLAT_COMPONENT(LoadScene)

  static constexpr float kBlankWait = 3.0f;
  static constexpr const char* kStoreScene = "MainShopScene";

  bool blank = false;  // scene: true on "Blank"

  void on_start() override;

 private:
  plat::Routine back_to_store();
};

}  // namespace game
