#pragma once
// A readable dump of an object tree in the scene file format (docs/scene-format.md): name, tag, layer,
// active flag, local pose, every component with its enabled flag and every field of its table, and the
// children. For people (a debug print of what is really in the world) and for tests. References read
// as scene data writes them ("@Path/To/Object", "@Path:Type", "template:<name>", "asset:<kind>/<name>"),
// so a dumped scene object can be pasted into a scene file.
#include <string>

#include <nlohmann/json.hpp>

namespace plat {

class GameObject;

class ObjectDump {
 public:
  static nlohmann::json of(const GameObject& o);
  // The same as indented JSON text.
  static std::string text(const GameObject& o);
};

}  // namespace plat
