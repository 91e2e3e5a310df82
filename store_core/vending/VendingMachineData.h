#pragma once
// A placed vending machine (kind "VendingMachine04").
// Its identity (UniqueID; Instiated true when placed new, false when restored) is written onto the
// template before each copy; `myType` is its placement ghost template, whose object name is its kind.
// Its behaviour comes with the vending-machine feature.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"
#include "store_core/build/PlacedFixture.h"
#include "store_core/save/ObjectKinds.h"

namespace game {

class VendingMachineData : public PlacedFixture {
  PLAT_COMPONENT(VendingMachineData)

  bool Instiated = false;
  std::string UniqueID;
  plat::Ref<plat::GameObject> myType;  // scene: the placement ghost template

  // The Move and Destroy context buttons, bound by the aim.
  void MoveShelf();
  void DestroyShelf();

  // As a placed fixture: the kind, the identity and the Move and Destroy buttons.
  bool is_kind(std::string_view kind) const override { return kind == ObjectKinds::kVendingMachine; }
  const std::string& fixture_id() const override { return UniqueID; }
  void set_identity(const std::string& id, bool placed_new) override {
    UniqueID = id;
    Instiated = placed_new;
  }
  void move_fixture() override { MoveShelf(); }
  void destroy_fixture() override { DestroyShelf(); }
};

}  // namespace game
