/*
 * Turns a parsed JSON node tree into live objects, in two passes joined by a queue. create() walks
 * the tree depth first and has add_components() attach each component and queue a record of it;
 * load_fields() then walks that queue to fill in the values. Mistakes go to the shared error list
 * and the work carries on, so one run can report many of them. Every root must have gone through
 * create() before load_fields() runs, and the JSON must stay unchanged in between, because the
 * queue points into it.
 */
#include "platform/scene/DocumentBuilder.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/scene/NodeJson.h"
#include "platform/scene/ReferenceResolver.h"

namespace plat {
namespace {
using Json = nlohmann::json;

// The unknown-member message in create() spells out the same names, so change both together.
// Members such as "repeat" or "removeChildren" must be gone from the JSON by now, or they are
// reported as unknown.
constexpr std::array<std::string_view, 9> kNodeMembers = {"name", "tag",   "layer",      "active",  "pos",
                                                          "rot",  "scale", "components", "children"};

// Plain values (no references) need no resolver.
class NoReferences : public RefResolver {
 public:
  Object* resolve(std::string_view, std::string& error) override {
    error = "a reference is not allowed here";
    return nullptr;
  }
};

// A field's own reader may throw on data it did not expect; that is one more mistake, not a crash.
bool load(const TypeInfo& type, Component& c, const FieldInfo& f, const Json& value, RefResolver& refs,
          std::string& err) {
  try {
    return type.load_field(c, f, value, refs, err);
  } catch (const std::exception& e) {
    err = std::string("cannot be read: ") + e.what();
    return false;
  }
}

// Why a name cannot be an object name, or empty when it can.
std::string bad_name(const std::string& n) {
  // '/' separates the names of a path, ':' starts the component type of a reference and '*' is its
  // wildcard, so a name holding one could not be addressed by a reference.
  if (n.empty()) return "an object name may not be empty";
  for (char c : n)
    if (c == '/' || c == ':' || c == '*') return "an object name may not hold '/', ':' or '*'";
  return {};
}
}  // namespace

DocumentBuilder::DocumentBuilder(World& world, std::string file, bool in_template, SceneErrors& errors)
    : world_(world), file_(std::move(file)), in_template_(in_template), errors_(errors) {}

// Null comes back when the node is not a JSON object. Other mistakes are reported and the object
// is made regardless, so a non-null result does not mean that the node was free of errors.
GameObject* DocumentBuilder::create(const Json& node, GameObject* parent, const std::string& path) {
  if (!node.is_object()) {
    error(path, "", "expected an object node { \"name\": ..., ... }");
    return nullptr;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    bool known = false;
    for (auto m : kNodeMembers) known = known || it.key() == m;
    if (!known)
      error(path, it.key(),
            "unknown member (an object has name, tag, layer, active, pos, rot, scale, components, children)");
  }
  std::string name;
  auto name_it = node.find("name");
  if (name_it == node.end() || !name_it->is_string()) {
    error(path, "name", "missing required field (the object's name, a text)");
  } else {
    name = name_it->get<std::string>();
    if (std::string why = bad_name(name); !why.empty()) error(path, "name", why);
  }
  // Takes the last part of the path: "Room/[2]" gives "[2]". Without a '/', rfind() returns npos
  // and npos + 1 wraps to 0, so the whole path becomes the name.
  if (!bad_name(name).empty())
    name = path.substr(path.rfind('/') + 1);  // keep building to find more mistakes

  GameObject* o = (in_template_ && !parent) ? world_.create_template(name) : world_.create(name, parent);
  NoReferences none;
  std::string err;
  if (auto it = node.find("tag"); it != node.end()) {
    if (it->is_string() && !it->get<std::string>().empty())
      o->set_tag(it->get<std::string>());
    else
      error(path, "tag", "expected a non-empty text");
  }
  if (auto it = node.find("layer"); it != node.end()) {
    // The range is tested as long long before the value is narrowed to int; otherwise 4294967303
    // could pass as layer 7. A number written as 7.0 is not an integer to the library and is
    // refused.
    if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 31)
      o->set_layer(it->get<int>());
    else
      error(path, "layer", "expected a whole number from 0 to 31");
  }
  if (auto it = node.find("active"); it != node.end()) {
    if (it->is_boolean())
      o->set_active(it->get<bool>());
    else
      error(path, "active", "expected true or false");
  }
  Vec3 v;
  if (auto it = node.find("pos"); it != node.end()) {
    // The transform is touched only after a successful load, so a bad value leaves the object with
    // the pose it was created with.
    if (Codec<Vec3>::load(v, *it, none, err))
      o->transform().set_local_position(v);
    else
      error(path, "pos", err);
  }
  if (auto it = node.find("rot"); it != node.end()) {
    Quat q;
    if (Codec<Quat>::load(q, *it, none, err))
      o->transform().set_local_rotation(q);
    else
      error(path, "rot", err);
  }
  if (auto it = node.find("scale"); it != node.end()) {
    if (Codec<Vec3>::load(v, *it, none, err))
      o->transform().set_local_scale(v);
    else
      error(path, "scale", err);
  }
  // Queued before the children are visited, so load_fields() handles a parent's components ahead
  // of those below it.
  if (auto it = node.find("components"); it != node.end()) add_components(*o, *it, path);
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      error(path, "children", "expected a list of object nodes");
    } else {
      for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& child = (*it)[i];
        // The result is ignored on purpose of the loop: a child that is no object has been
        // reported by the call, and its siblings are still built.
        create(child, o, NodeJson::child_path(path, child, i));
      }
    }
  }
  return o;
}

void DocumentBuilder::add_components(GameObject& o, const Json& list, const std::string& path) {
  if (!list.is_array()) {
    error(path, "components", "expected a list of components { \"type\": ..., ... }");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // Until the type is known, a mistake can only be placed by position, as in "components[2]";
    // later messages use the type name instead.
    const std::string where = "components[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      error(path, where, "expected a component { \"type\": ..., ... }");
      continue;
    }
    auto type_it = entry.find("type");
    if (type_it == entry.end() || !type_it->is_string()) {
      error(path, where, "missing required field \"type\" (the component's type name)");
      continue;
    }
    const std::string type_name = type_it->get<std::string>();
    const TypeInfo* info = TypeRegistry::find(type_name);
    if (!info) {
      error(path, where, "unknown component '" + type_name + "'");
      continue;
    }
    Component* c = o.add_component(info->create());
    if (auto en = entry.find("enabled"); en != entry.end()) {
      if (en->is_boolean())
        c->set_enabled(en->get<bool>());
      else
        error(path, type_name + ".enabled", "expected true or false");
    }
    // The queue holds plain pointers to the component and to the entry inside the list, so neither
    // may go away before load_fields() is done. The path is copied, since create() is handed a
    // temporary one for each child.
    pending_.push_back(Pending{c, info, &entry, path});
  }
}

// Call it once: the queue is not emptied, so a second call would load and report everything again.
// The library keeps object members sorted by key, so fields load in that order and not as written
// in the file.
void DocumentBuilder::load_fields(ReferenceResolver& refs) {
  for (const Pending& p : pending_) {
    // "~" in a value stands for the holder, so it has to be switched before this component's
    // fields are read.
    refs.set_holder(&p.component->object());
    const std::string type_name = p.type->name;
    for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
      const std::string& key = it.key();
      if (key == "type" || key == "enabled") continue;
      const std::string field = type_name + "." + key;
      const FieldInfo* f = p.type->find_field(key);
      if (!f) {
        error(p.object, field, type_name + " has no field '" + key + "'");
        continue;
      }
      // A copy, because wildcard expansion rewrites the value while the original text is still
      // needed for the message below.
      Json value = it.value();
      std::string err;
      if (!refs.expand_wildcards(value, err)) {
        error(p.object, field, err);
      } else if (!load(*p.type, *p.component, *f, value, refs, err)) {
        if (it.value().is_string() && value.is_array())  // a '*' text given to a single field
          err += " (" + it.value().get<std::string>() + " gives a list; use it in a list field)";
        error(p.object, field, err);
      }
    }
    for (const FieldInfo& f : p.type->fields) {
      auto it = p.entry->find(f.name);
      // An explicit null counts as missing. A required field that is present but failed to load is
      // not reported a second time here.
      if (f.required && (it == p.entry->end() || it->is_null()))
        error(p.object, type_name + "." + f.name, "missing required field");
    }
  }
  // From here on "~" gives an error again and no longer names the last component's object.
  refs.set_holder(nullptr);
  // Every object and component of the document exists now: names that must match something are checked.
  for (const Pending& p : pending_) {
    std::vector<DataMistake> mistakes;
    // A separate loop, so a check can rely on the other components having been through loading. It
    // also runs for components with failed fields, so a check must cope with values that were
    // never set.
    p.component->check_scene_data(mistakes);
    for (const DataMistake& m : mistakes) error(p.object, p.type->name + "." + m.field, m.message);
  }
}

}  // namespace plat
