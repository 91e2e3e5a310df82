#pragma once
// PlacedFixture for a component that keeps its identity the common way: `UniqueID`, `Instiated` (true
// when placed new, false when restored), one saved kind (`Self::kKind`) and the handlers `MoveShelf` and
// `DestroyShelf` (vending machines, side cashiers, restockers).
#include <string>
#include <string_view>

#include "store_core/build/PlacedFixture.h"

namespace game {

template <class Self>
class PlacedFixtureOf : public PlacedFixture {
 public:
  bool is_kind(std::string_view kind) const override { return kind == Self::kKind; }
  const std::string& fixture_id() const override { return self().UniqueID; }
  void set_identity(const std::string& id, bool placed_new) override {
    self().UniqueID = id;
    self().Instiated = placed_new;
  }
  void move_fixture() override { self().MoveShelf(); }
  void destroy_fixture() override { self().DestroyShelf(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace game
