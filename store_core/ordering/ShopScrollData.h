#pragma once
// The computer's row of catalogue tabs. `Check` shows every tab but the one chosen last as inactive and
// hides its page.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Run.h"
#include "platform/core/TypeInfo.h"

namespace game {

class ShopID;

class ShopScrollData : public plat::Component {
  PLAT_COMPONENT(ShopScrollData)

  std::vector<plat::Ref<game::ShopID>> ShopID;                          // scene: the tabs in order
  inline static plat::RunLocal<plat::Ref<game::ShopID>> currentShopID;  // the tab chosen last

  void Check();
};

}  // namespace game
