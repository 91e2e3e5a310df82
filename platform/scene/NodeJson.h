#pragma once
// Rewrites of object nodes done on the JSON before anything is built:
//  - repeat entries in a children (or objects) list become that many nodes:
//      { "repeat": 4, "start": 1, "name": "BoxSlot{n}", "step": [0.14, 0, 0], "node": { ... } }
//    gives BoxSlot01..BoxSlot04, each at the node's "pos" plus step x (index - start);
//  - a derived template's root merged over its base's root.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/SceneErrors.h"

namespace plat {

class NodeJson {
 public:
  // Expands repeat entries in `list` and in every node below it; `where` is the path of the owner (for
  // messages). A bad repeat entry is reported and dropped.
  static void expand_repeats(nlohmann::json& list, const std::string& where, std::string_view file,
                             SceneErrors& errors);
  // Expands repeats below one node.
  static void expand_node(nlohmann::json& node, const std::string& where, std::string_view file,
                          SceneErrors& errors);
  // `derived` over `base`: plain members replace the base's; components are matched by type (the k-th of a
  // type with the base's k-th of that type) and their fields replaced; children are matched by name and
  // merged, new ones appended; "removeChildren": [names] drops inherited children first (a name that
  // matches no inherited child is reported).
  static nlohmann::json merge(const nlohmann::json& base, const nlohmann::json& derived,
                              const std::string& where, std::string_view file, SceneErrors& errors);

  // The path of a child node below `parent_path` for messages ("[i]" when it has no usable name).
  static std::string child_path(const std::string& parent_path, const nlohmann::json& node,
                                std::size_t index);
};

}  // namespace plat
