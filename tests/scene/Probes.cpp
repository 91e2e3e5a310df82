/*
 * Gives the probe types the names under which scene data sets their fields, and keeps one shared
 * list to which a Probe adds its object's path when its creation hook runs. A test clears that
 * list first and reads it afterwards.
 */
#include "Probes.h"

#include "platform/core/GameObject.h"

namespace scene_test {

PLAT_REFLECT_STRUCT(Row) { t.field("name", &Row::name).field("price", &Row::price); }

PLAT_REFLECT(Marker) { t.field("id", &Marker::id); }

PLAT_REFLECT(Probe) {
  t.field("count", &Probe::count)
      .field("lane", &Probe::lane)
      .field("speed", &Probe::speed)
      .field("flag", &Probe::flag)
      .field("label", &Probe::label)
      .field("offset", &Probe::offset)
      .field("turn", &Probe::turn)
      .field("tint", &Probe::tint)
      .field("target", &Probe::target)
      .field("peer", &Probe::peer)
      .field("prefab", &Probe::prefab)
      .field("material", &Probe::material)
      .field("points", &Probe::points)
      .field("markers", &Probe::markers)
      .field("rows", &Probe::rows);
}

// The list outlives any single scene and nothing here empties it.
std::vector<std::string>& Probe::created() {
  static std::vector<std::string> list;
  return list;
}
void Probe::on_create() { created().push_back(object().path()); }

// Only "what" is required; "amount" stays 1 when left out.
PLAT_REFLECT(Needs) { t.field("what", &Needs::what).required().field("amount", &Needs::amount); }

}  // namespace scene_test
