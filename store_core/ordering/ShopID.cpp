/*
 * Switches one catalogue tab on or off and tells its group when it is chosen.
 */
#include "store_core/ordering/ShopID.h"

#include "platform/ui/Image.h"
#include "store_core/feedback/Feedback.h"
#include "store_core/ordering/ShopScrollData.h"

namespace game {

PLAT_REFLECT(ShopID) {
  t.field("SideBar", &ShopID::SideBar)
      .field("ScrollView", &ShopID::ScrollView)
      .field("sideBarSprite", &ShopID::sideBarSprite)
      .field("scrollData", &ShopID::scrollData);
  t.method("ActiveShop", &ShopID::ActiveShop);
}

void ShopID::show(bool active) {
  const std::size_t look = active ? 1 : 0;
  // A list without a sprite for this look leaves the image as it is; the page still switches.
  if (plat::Image* image = SideBar.get(); image && look < sideBarSprite.size())
    image->sprite = sideBarSprite[look];
  if (plat::GameObject* page = ScrollView.get()) page->set_active(active);
}

void ShopID::ActiveShop() {
  show(true);
  // Set before Check, which would otherwise spare the previous tab and hide the page just shown.
  ShopScrollData::currentShopID = plat::Ref<ShopID>(this);
  if (ShopScrollData* group = scrollData.get()) group->Check();
  Feedback::sound(kTabSound);
}

}  // namespace game
