/*
 * Turns JSON files below the assets root into objects in the world, collecting mistakes instead of
 * stopping at the first. A load from outside runs as a pass: begin, build, end, with the error
 * list and the templates made so far shared through pass_. Building creates a document's objects
 * first and loads their fields second, when the resolver may call back into template_ref and
 * asset_ref, which can build more within the same pass. The count of errors at the end decides
 * whether the pass succeeded and whether its new templates stay. As pass_ is one unguarded member,
 * a loader serves one load at a time.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/scene/DocumentBuilder.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/NodeJson.h"
#include "platform/scene/ReferenceResolver.h"

namespace plat {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
// Names from scene data become file paths below the assets folder: relative, '/'-separated, no "." or ".."
// part, no drive, backslash or control character, so that no name can reach outside the folder.
std::string in_quotes(std::string_view s) { return "'" + std::string(s) + "'"; }

const char* kUnsafe = " is not a usable name (relative, '/'-separated, without '.', '..', '\\' or ':' parts)";
}  // namespace

SceneLoader::SceneLoader(fs::path assets_root) : root_(std::move(assets_root)) {}

std::vector<std::string> SceneLoader::register_scenes(SceneManager& scenes, const fs::path& assets_root) {
  // Shared by the callbacks below, so the loader lives on after this function returns. Scene files
  // are not read here but when a callback runs, so a bad file shows up at that scene's start.
  auto loader = std::make_shared<SceneLoader>(assets_root);
  std::vector<std::string> names = loader->scene_names();
  if (names.empty()) Log::error("there are no scene files in " + (assets_root / "scenes").string());
  for (const std::string& name : names) {
    scenes.register_scene(name, [loader, name](World& w, std::string& error) {
      // A fresh list per start, so a retry does not repeat the messages of an earlier attempt.
      SceneErrors errors;
      if (loader->build_scene(w, name, errors)) return true;
      error = std::to_string(errors.size()) + (errors.size() == 1 ? " mistake" : " mistakes") +
              " in its data:\n" + errors.joined();
      return false;
    });
  }
  return names;
}

std::vector<std::string> SceneLoader::scene_names() const {
  std::vector<std::string> out;
  std::error_code ec;
  // The error_code overloads keep a missing folder from throwing; the list is then empty.
  for (fs::directory_iterator it(root_ / "scenes", ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    const std::string stem = it->path().stem().string();
    // Leaves out names that build_scene would refuse anyway.
    if (Assets::is_safe_name(stem) && stem.find('/') == std::string::npos) out.push_back(stem);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> SceneLoader::template_names() const {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path dir = root_ / "templates";
  // Walks subfolders too: templates/props/chair.json is listed as "props/chair", with '/' on every
  // platform through generic_string.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    fs::path rel = it->path().lexically_relative(dir);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// ---- passes ------------------------------------------------------------------------------------------

void SceneLoader::begin(SceneErrors& errors) {
  // A nested begin just raises the depth; the outermost call's error list stays in use.
  if (pass_.depth++ > 0) return;
  pass_ = Pass{};
  pass_.depth = 1;
  pass_.errors = &errors;
  // The caller's list may already hold messages, so the pass is judged by growth, not by
  // emptiness.
  pass_.errors_at_start = errors.size();
}

bool SceneLoader::end(World& w) {
  // An inner end reports true whatever happened, since the verdict belongs to the outermost one.
  if (--pass_.depth > 0) return true;
  const bool ok = pass_.errors->size() == pass_.errors_at_start;
  if (!ok) {
    // Newest first. The name is cleared only if it still leads to this object, because
    // build_template may have cleared it already; the object is discarded in either case.
    for (auto it = pass_.new_templates.rbegin(); it != pass_.new_templates.rend(); ++it) {
      if (Assets::current().find_template(it->first) == it->second)
        Assets::current().add_template(it->first, nullptr);
      w.discard_template(it->second);
    }
  }
  // Also resets the error pointer, which is how template_ref knows that no load is running.
  pass_ = Pass{};
  return ok;
}

// ---- scenes ------------------------------------------------------------------------------------------

bool SceneLoader::build_scene(World& w, std::string_view name, SceneErrors& errors) {
  // Scene names are flat, unlike template names. This return comes before begin, so there is no
  // pass to close.
  if (!Assets::is_safe_name(name) || name.find('/') != std::string_view::npos) {
    errors.add("scenes", "", "", in_quotes(name) + kUnsafe);
    return false;
  }
  const std::string file = "scenes/" + std::string(name) + ".json";
  begin(errors);
  // The result is ignored on purpose: a refused document has added an error, and end counts those.
  if (auto doc = JsonFile::read(root_ / file, file, errors)) build_scene_json(w, *doc, file);
  return end(w);
}

bool SceneLoader::build_scene_text(World& w, std::string_view text, std::string_view file,
                                   SceneErrors& errors) {
  begin(errors);
  if (auto doc = JsonFile::parse(text, file, errors)) build_scene_json(w, *doc, std::string(file));
  return end(w);
}

bool SceneLoader::build_scene_json(World& w, const Json& doc, const std::string& file) {
  SceneErrors& errors = *pass_.errors;
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    errors.add(file, "", "objects", "a scene file reads { \"objects\": [ object nodes ] }");
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects")
      errors.add(file, "", it.key(), "unknown member (a scene has only \"objects\")");
  // A copy, since the document is const and repeats are expanded in place.
  Json objects = doc["objects"];
  NodeJson::expand_repeats(objects, "", file, errors);
  DocumentBuilder builder(w, file, false, errors);
  std::vector<GameObject*> roots;
  // A node that yields no object is skipped and the loop goes on, so one load can report mistakes
  // in several objects.
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (GameObject* o = builder.create(objects[i], nullptr, NodeJson::child_path("", objects[i], i)))
      roots.push_back(o);
  ReferenceResolver refs(*this, w, roots, false);
  // Must follow the loop above: a reference may name an object that stands later in the file.
  builder.load_fields(refs);
  return true;
}

// ---- templates -----------------------------------------------------------------------------------------

GameObject* SceneLoader::load_template(World& w, std::string_view name, SceneErrors& errors) {
  begin(errors);
  std::string err;
  Object* t = template_ref(w, name, err);
  // Adds the reason only if the pass has reported nothing yet. A missing file gets its message
  // here, while a template with mistakes has already listed them.
  if (!t && !err.empty() && errors.size() == pass_.errors_at_start)
    errors.add(template_file(name), "", "", err);
  // Must run before the result is chosen, as it discards the template when the pass has failed.
  const bool ok = end(w);
  return ok ? static_cast<GameObject*>(t) : nullptr;
}

Object* SceneLoader::template_ref(World& w, std::string_view name, std::string& error) {
  if (!pass_.errors) {
    error = "templates are loaded only while scene data loads";
    return nullptr;
  }
  if (!Assets::is_safe_name(name)) {
    error = "template " + in_quotes(name) + kUnsafe;
    return nullptr;
  }
  // Also finds a template whose fields are still loading, which is what ends the recursion when
  // two templates name each other.
  if (GameObject* t = Assets::current().find_template(name)) return t;
  const std::string key = "template:" + std::string(name);
  // Stops a broken template from being read and reported again for each further reference to it in
  // this pass.
  if (pass_.failed.count(key)) {
    error = "template " + in_quotes(name) + " has mistakes (listed under " + template_file(name) + ")";
    return nullptr;
  }
  std::error_code ec;
  if (!fs::is_regular_file(root_ / template_file(name), ec)) {
    error = "there is no template " + in_quotes(name) + " (no file " + template_file(name) + ")";
    return nullptr;
  }
  GameObject* t = build_template(w, std::string(name));
  if (!t) {
    pass_.failed.insert(key);
    error = "template " + in_quotes(name) + " has mistakes (listed under " + template_file(name) + ")";
  }
  return t;
}

bool SceneLoader::template_root(const std::string& name, std::vector<std::string>& chain, Json& root) {
  SceneErrors& errors = *pass_.errors;
  const std::string file = template_file(name);
  // The chain holds the names visited so far. If a has base b and b has base a, the message reads
  // "a -> b -> a" and is filed under a, the template first asked for.
  if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
    std::string loop;
    for (auto& c : chain) loop += c + " -> ";
    errors.add(template_file(chain.front()), "", "base", "the bases form a loop: " + loop + name);
    return false;
  }
  chain.push_back(name);
  auto doc = JsonFile::read(root_ / file, file, errors);
  if (!doc) return false;
  if (!doc->is_object() || !doc->contains("root") || !(*doc)["root"].is_object()) {
    errors.add(file, "", "root",
               "a template file reads { \"root\": object node } (with an optional \"base\")");
    return false;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "root" && it.key() != "base")
      errors.add(file, "", it.key(), "unknown member (a template has \"root\" and an optional \"base\")");
  Json node = (*doc)["root"];
  NodeJson::expand_node(node, NodeJson::child_path("", node, 0), file, errors);
  if (auto b = doc->find("base"); b != doc->end()) {
    // A base that is not a string becomes empty text and so gets the same message as a wrong
    // prefix.
    const std::string text = b->is_string() ? b->get<std::string>() : std::string();
    if (!text.starts_with("template:")) {
      errors.add(file, "", "base", "expected \"template:<name>\"");
      return false;
    }
    // Nine is the length of "template:", so "template:props/chair" leaves "props/chair".
    const std::string base = text.substr(9);
    std::error_code ec;
    if (!Assets::is_safe_name(base) || !fs::is_regular_file(root_ / template_file(base), ec)) {
      errors.add(file, "", "base",
                 "there is no template " + in_quotes(base) + " (no file " + template_file(base) + ")");
      return false;
    }
    Json base_root;
    // The base comes back with its own bases merged in, so merging runs from the furthest ancestor
    // down to this template.
    if (!template_root(base, chain, base_root)) return false;
    node = NodeJson::merge(base_root, node, NodeJson::child_path("", base_root, 0), file, errors);
  }
  root = std::move(node);
  return true;
}

GameObject* SceneLoader::build_template(World& w, const std::string& name) {
  SceneErrors& errors = *pass_.errors;
  // Counted from here so that mistakes in templates built while loading these fields fail this one
  // too.
  const std::size_t before = errors.size();
  std::vector<std::string> chain;
  Json root;
  if (!template_root(name, chain, root)) return nullptr;
  const std::string file = template_file(name);
  DocumentBuilder builder(w, file, true, errors);
  GameObject* t = builder.create(root, nullptr, NodeJson::child_path("", root, 0));
  if (!t) return nullptr;
  // Known before its fields load, so that the template (or a template it names) may name it in turn.
  Assets::current().add_template(name, t);
  // Recorded before the fields load, so that end can discard the object even if they fail.
  pass_.new_templates.emplace_back(name, t);
  ReferenceResolver refs(*this, w, {t}, true);
  builder.load_fields(refs);
  if (errors.size() != before) {
    // Takes the name back at once so later references do not find the broken object. The object
    // itself stays until end, because other templates of this pass may already point at it.
    Assets::current().add_template(name, nullptr);
    return nullptr;
  }
  return t;
}

// ---- assets ---------------------------------------------------------------------------------------------

Object* SceneLoader::asset_ref(std::string_view kind, std::string_view name, std::string& error) {
  const std::string label = std::string(kind) + "/" + std::string(name);
  if (!Assets::is_safe_name(label)) {
    error = "asset " + in_quotes(label) + kUnsafe;
    return nullptr;
  }
  Assets& assets = Assets::current();
  // Comes before the check for a running pass, so an asset already built is found at any time,
  // whereas template_ref refuses outside a load.
  if (Object* a = assets.find(kind, name)) return a;
  const std::string key = "asset:" + label;
  if (pass_.failed.count(key)) {
    error = "asset " + in_quotes(label) + " could not be built (see its own message)";
    return nullptr;
  }
  if (!assets.has_kind(kind)) {
    error = "unknown asset kind " + in_quotes(kind);
    return nullptr;
  }
  const std::string file = label + ".json";
  std::error_code ec;
  if (!fs::is_regular_file(root_ / file, ec)) {
    error = "there is no asset " + in_quotes(label) + " (no file " + file + ")";
    return nullptr;
  }
  if (!pass_.errors) {
    error = "assets are loaded only while scene data loads";
    return nullptr;
  }
  Object* a = nullptr;
  if (auto desc = JsonFile::read(root_ / file, file, *pass_.errors)) {
    std::string why;
    // A factory that throws on a bad description costs one message, not the whole load.
    try {
      a = assets.add(std::string(kind), std::string(name), *desc, why);
    } catch (const std::exception& e) {
      why = e.what();
    }
    if (!a) pass_.errors->add(file, "", "", why.empty() ? "the asset could not be built" : why);
  }
  if (!a) {
    // Covers both an unreadable file and a failed build. Assets that were built are not undone by
    // end, which drops templates only.
    pass_.failed.insert(key);
    error = "asset " + in_quotes(label) + " could not be built (see its own message)";
  }
  return a;
}

}  // namespace plat
