#pragma once
// The box contents panel (GlobalVariables.dataObject): while a stock box is aimed at it names the item the
// box carries and shows its picture, or reads "EMPTY" with the trash picture for a box that holds nothing.
// The box is the one the aim has bound (Raycasting::boxDataHolder).
//
// One lookup per box: `searchProgress` is set by the first Set, so a box whose item is not in the
// catalogue leaves the panel as it was (dataSet false) until the aim binds another box or the panel is
// shown again.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace game {

class SetTextData : public plat::Component {
  PLAT_COMPONENT(SetTextData)

  plat::Ref<plat::Text> ItemName;    // the item's name, or "EMPTY"
  plat::Ref<plat::Image> icoSprite;  // the item's picture
  std::string Trash;                 // sprite shown for an empty box (scene)
  bool dataSet = false;              // the panel shows the current box
  bool searchProgress = false;       // a lookup has been made for the current box

  void Set();
  void Recheck();

  void on_enable() override;
  void on_disable() override;

 private:
  plat::Routine set_later();
};

}  // namespace game
