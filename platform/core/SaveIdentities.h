#pragma once
// Objects that carry a save identity (the identifier their saved keys start with). The engine does
// not know which components hold one; the game registers a lister once, and scripts, tests and the
// state dump find objects through it.
//
//   plat::SaveIdentities::set_lister([](const plat::World& w) { ... return list; });
//   plat::GameObject* o = plat::SaveIdentities::find(world, "5f0c...");
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class GameObject;
class World;

struct IdentifiedObject {
  std::string id;
  std::string kind;  // the game's own word for what it is
  GameObject* object = nullptr;
};

class SaveIdentities {
 public:
  using Lister = std::function<std::vector<IdentifiedObject>(const World&)>;

  // The game's lister (one per program; a later call replaces it).
  static void set_lister(Lister lister);
  // Every object in the world that carries an identity, in the lister's order; empty without one.
  static std::vector<IdentifiedObject> list(const World& world);
  // The first object carrying `id`, or nullptr.
  static GameObject* find(const World& world, std::string_view id);
};

}  // namespace plat
