#pragma once
// PlacedFixture for the fixtures and employees that keep their identity the common way (vending machines,
// side cashiers, restockers): one saved kind (`Self::kKind`), the handlers `MoveShelf` and `DestroyShelf`,
// and the identity fields here. The identity (UniqueID; Instiated true when placed new, false when
// restored) is written onto the template before each copy; `myType` is the placement ghost template,
// whose object name is the kind. Each component lists the three fields in its own reflection table.
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "store_core/build/PlacedFixture.h"

namespace game {

template <class Self>
class PlacedFixtureOf : public PlacedFixture {
 public:
  bool Instiated = false;
  std::string UniqueID;
  plat::Ref<plat::GameObject> myType;  // scene: the placement ghost template

  bool is_kind(std::string_view kind) const override { return kind == Self::kKind; }
  const std::string& fixture_id() const override { return UniqueID; }
  void set_identity(const std::string& id, bool placed_new) override {
    UniqueID = id;
    Instiated = placed_new;
  }
  void move_fixture() override { self().MoveShelf(); }
  void destroy_fixture() override { self().DestroyShelf(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace game
