#pragma once
// Loads scene and template files from an assets folder into the world:
//   <assets>/scenes/<Scene>.json       { "objects": [ node, ... ] }
//   <assets>/templates/<family>/<name>.json   { "base": "template:<name>" (optional), "root": node }
//   <assets>/<kind>/<name>.json        a data asset's description, named "asset:<kind>/<name>" and built by
//                                      the factory registered for the kind
// Templates are built inert once per run (create_template) and kept in Assets across scene loads. Every
// mistake is collected in one pass (file, object path, field); a scene with any mistake does not start.
// See docs/scene-format.md.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/SceneErrors.h"

namespace plat {

class GameObject;
class Object;
class SceneManager;
class World;

class SceneLoader {
 public:
  explicit SceneLoader(std::filesystem::path assets_root);

  // Registers every <assets>/scenes/*.json with the scene manager under its file name (without .json);
  // returns the names. A scene whose file has mistakes refuses to start with every message logged.
  static std::vector<std::string> register_scenes(SceneManager& scenes,
                                                  const std::filesystem::path& assets_root);

  // Builds the scene <assets>/scenes/<name>.json into the world. Call between begin_scene_build and
  // end_scene_build (SceneManager does); on false the caller tears the half-built scene down.
  bool build_scene(World& w, std::string_view name, SceneErrors& errors);
  // The same from text; `file` names it in messages.
  bool build_scene_text(World& w, std::string_view text, std::string_view file, SceneErrors& errors);
  // The template by name ("family/name"), loading <assets>/templates/<name>.json on first use; nullptr when
  // it has mistakes (then listed in `errors`) or does not exist.
  GameObject* load_template(World& w, std::string_view name, SceneErrors& errors);

  // What lies on disk: scene names and template names, sorted.
  std::vector<std::string> scene_names() const;
  std::vector<std::string> template_names() const;
  const std::filesystem::path& root() const { return root_; }

  // Used by the reference resolver: "template:<name>" and "asset:<kind>/<name>" during a load.
  Object* template_ref(World& w, std::string_view name, std::string& error);
  Object* asset_ref(std::string_view kind, std::string_view name, std::string& error);

 private:
  // A load started from outside; the templates it creates are all dropped again if it finds any mistake,
  // so that no template is kept that points at a broken one.
  struct Pass {
    SceneErrors* errors = nullptr;
    std::size_t errors_at_start = 0;
    int depth = 0;
    std::vector<std::pair<std::string, GameObject*>> new_templates;
    std::set<std::string, std::less<>> failed;  // "template:x" / "asset:k/n" already reported this pass
  };
  void begin(SceneErrors& errors);
  bool end(World& w);
  bool build_scene_json(World& w, const nlohmann::json& doc, const std::string& file);
  GameObject* build_template(World& w, const std::string& name);
  // The template's root node with its base merged in and repeats expanded.
  bool template_root(const std::string& name, std::vector<std::string>& chain, nlohmann::json& root);
  static std::string template_file(std::string_view name) {
    return "templates/" + std::string(name) + ".json";
  }

  std::filesystem::path root_;
  Pass pass_;
};

}  // namespace plat
