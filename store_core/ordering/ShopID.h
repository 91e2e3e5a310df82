#pragma once
// One catalogue tab: its button image takes the active look and its page is shown when it is chosen
// (ActiveShop); the tab group then shows every other tab as inactive.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Image;
}

namespace game {

class ShopScrollData;

class ShopID : public plat::Component {
  PLAT_COMPONENT(ShopID)

  static constexpr int kTabSound = 7;

  plat::Ref<plat::Image> SideBar;          // scene: the tab's own image
  plat::Ref<plat::GameObject> ScrollView;  // scene: the page it shows
  std::vector<std::string> sideBarSprite;  // scene: [inactive, active]
  plat::Ref<ShopScrollData> scrollData;    // scene: the tab group

  void ActiveShop();
  // The tab's look and page, active or not.
  void show(bool active);
};

}  // namespace game
