/*
 * Rewrites scene JSON so that the builder meets plain nodes only. expand_repeats() and
 * expand_node() call each other down the tree: the first swaps the repeat entries of a list for
 * their copies, the second passes on a node's own children list. merge() lays a derived node over
 * a base and calls itself for children with the same name. It gives repeat entries no special
 * treatment, so a derived "Box01" matches a copy made from "Box{n}" only if the base was expanded
 * first.
 */
#include "platform/scene/NodeJson.h"

#include <cstdio>

namespace plat {
namespace {
using Json = nlohmann::json;

// The width is a minimum: 7 gives "07" and 123 gives "123".
std::string two_digits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The search resumes behind the inserted text, so a replacement that holds `from` itself is not
// replaced again. `from` must not be empty, since an empty text matches at each position and the
// loop would not end.
std::string replace_all(std::string s, std::string_view from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

bool three_numbers(const Json& j) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& e : j)
    if (!e.is_number()) return false;
  return true;
}

// Expands one repeat entry into `out`; false (with the error added) when the entry is bad.
bool expand_one(const Json& r, const std::string& where, std::string_view file, SceneErrors& errors,
                std::vector<Json>& out) {
  const std::string label = where.empty() ? "(repeat)" : where + "/(repeat)";
  // The checks all run before the function gives up, so one pass reports each bad member, and
  // `out` stays untouched unless they all pass.
  bool ok = true;
  for (auto it = r.begin(); it != r.end(); ++it) {
    const std::string& k = it.key();
    if (k != "repeat" && k != "start" && k != "name" && k != "step" && k != "node") {
      errors.add(file, label, k, "unknown member (a repeat has repeat, start, name, step and node)");
      ok = false;
    }
  }
  // Indexing a const object with an absent key is undefined in the library, so the caller must
  // have checked that "repeat" is there.
  const Json& count = r["repeat"];
  if (!count.is_number_integer() || count.get<long long>() < 1 || count.get<long long>() > 1000) {
    errors.add(file, label, "repeat", "expected a whole number from 1 to 1000");
    ok = false;
  }
  // The default applies only when the key is absent; an explicit null is refused. With start at
  // most 100000 and at most 1000 copies, the highest index is 100999, well inside an int.
  const Json start = r.value("start", Json(1));
  if (!start.is_number_integer() || start.get<long long>() < 0 || start.get<long long>() > 100000) {
    errors.add(file, label, "start", "expected a whole number from 0");
    ok = false;
  }
  // Without {n} all copies would share one name, and a path to any of them would be ambiguous.
  const auto name_it = r.find("name");
  if (name_it == r.end() || !name_it->is_string() ||
      name_it->get<std::string>().find("{n}") == std::string::npos) {
    errors.add(file, label, "name", "expected a name holding {n}, the place of the two-digit index");
    ok = false;
  }
  const Json step = r.value("step", Json::array({0, 0, 0}));
  if (!three_numbers(step)) {
    errors.add(file, label, "step", "expected a list of 3 numbers");
    ok = false;
  }
  const auto node_it = r.find("node");
  // A missing "node" is allowed: the copies then hold just a name and a position.
  Json node = node_it == r.end() ? Json::object() : *node_it;
  if (!node.is_object()) {
    errors.add(file, label, "node", "expected an object node");
    ok = false;
  } else if (node.contains("name")) {
    errors.add(file, label, "node.name", "the repeat's \"name\" names the copies; leave it out here");
    ok = false;
  } else if (node.contains("pos") && !three_numbers(node["pos"])) {
    errors.add(file, label, "node.pos", "expected a list of 3 numbers");
    ok = false;
  }
  if (!ok) return false;
  const int n = count.get<int>(), first = start.get<int>();
  const Json pos = node.value("pos", Json::array({0, 0, 0}));
  for (int i = 0; i < n; ++i) {
    // A deep copy, children included. Repeats nested in those children are expanded later, when
    // expand_repeats() descends into each copy.
    Json copy = node;
    copy["name"] = replace_all(name_it->get<std::string>(), "{n}", two_digits(first + i));
    Json p = Json::array();
    // Uses i and not the printed index, so the first copy sits at the node's own "pos" whatever
    // "start" is. With pos x 1, step x 0.5 and start 5, the third copy (i = 2) is numbered 07 and
    // sits at x = 2.
    for (int a = 0; a < 3; ++a) p.push_back(pos[a].get<double>() + step[a].get<double>() * i);
    copy["pos"] = p;
    out.push_back(std::move(copy));
  }
  return true;
}
}  // namespace

// A nameless third child of "Room" gives "Room/[2]", and "[2]" when the parent path is empty.
// DocumentBuilder also takes its fallback object name from the end of this path.
std::string NodeJson::child_path(const std::string& parent_path, const Json& node, std::size_t index) {
  std::string name;
  if (node.is_object()) {
    auto it = node.find("name");
    if (it != node.end() && it->is_string() && !it->get<std::string>().empty()) name = it->get<std::string>();
  }
  if (name.empty()) name.append("[").append(std::to_string(index)).append("]");  // appends: g++ 12 -Wrestrict
  return parent_path.empty() ? name : parent_path + "/" + name;
}

void NodeJson::expand_repeats(Json& list, const std::string& where, std::string_view file,
                              SceneErrors& errors) {
  if (!list.is_array()) return;  // reported by the builder
  std::vector<Json> out;
  for (auto& entry : list) {
    if (entry.is_object() && entry.contains("repeat")) {
      std::vector<Json> copies;
      if (expand_one(entry, where, file, errors, copies))
        for (auto& c : copies) out.push_back(std::move(c));
      continue;
    }
    out.push_back(std::move(entry));
  }
  // The entries have been moved out by now, so the list can be refilled. Positions count the
  // expanded entries, which makes the "[i]" paths in messages here agree with those the builder
  // gives later.
  list = Json::array();
  for (std::size_t i = 0; i < out.size(); ++i) {
    expand_node(out[i], child_path(where, out[i], i), file, errors);
    list.push_back(std::move(out[i]));
  }
}

void NodeJson::expand_node(Json& node, const std::string& where, std::string_view file, SceneErrors& errors) {
  if (!node.is_object()) return;
  auto it = node.find("children");
  if (it != node.end()) expand_repeats(*it, where, file, errors);
}

Json NodeJson::merge(const Json& base, const Json& derived, const std::string& where, std::string_view file,
                     SceneErrors& errors) {
  // Two nodes can only be merged member by member when both are objects; otherwise the derived
  // value wins whole.
  if (!base.is_object() || !derived.is_object()) return derived;
  Json out = base;
  for (auto it = derived.begin(); it != derived.end(); ++it) {
    const std::string& k = it.key();
    // These three are handled below. "removeChildren" is an instruction and not data: copied over,
    // it would reach the builder as an unknown member.
    if (k == "components" || k == "children" || k == "removeChildren") continue;
    out[k] = it.value();
  }
  // Components by type.
  if (derived.contains("components") && derived["components"].is_array()) {
    if (!out.contains("components") || !out["components"].is_array()) out["components"] = Json::array();
    Json& comps = out["components"];
    // Marks base components already taken. With two Lights in the base and three in the derived
    // node, the first two pair up in order and the third is appended. The size stays that of the
    // base list, so appended components are not matched by later ones.
    std::vector<bool> used(comps.size(), false);
    for (const auto& c : derived["components"]) {
      bool merged = false;
      if (c.is_object() && c.contains("type")) {
        for (std::size_t i = 0; i < used.size(); ++i) {
          if (used[i] || !comps[i].is_object() || comps[i].value("type", Json()) != c["type"]) continue;
          used[i] = true;
          // Replaces whole values: a list or object in a field is not merged with the base's.
          for (auto f = c.begin(); f != c.end(); ++f) comps[i][f.key()] = f.value();
          merged = true;
          break;
        }
      }
      if (!merged) comps.push_back(c);
    }
  }
  // Children by name, after the removals.
  Json kids = out.contains("children") && out["children"].is_array() ? out["children"] : Json::array();
  // Removal comes before merging, so a node can drop an inherited "Lamp" and supply a new one of
  // that name that takes over nothing from the old.
  if (auto rm = derived.find("removeChildren"); rm != derived.end()) {
    if (!rm->is_array()) {
      errors.add(file, where, "removeChildren", "expected a list of child names");
    } else {
      for (const auto& n : *rm) {
        // Drops every child of that name; an unchanged count means that nothing matched. A name
        // listed twice is therefore reported the second time.
        Json kept = Json::array();
        for (auto& k : kids)
          if (!(k.is_object() && k.value("name", Json()) == n)) kept.push_back(k);
        if (kept.size() == kids.size())
          errors.add(file, where, "removeChildren", "there is no inherited child named " + n.dump());
        kids = std::move(kept);
      }
    }
  }
  if (derived.contains("children") && derived["children"].is_array()) {
    for (const auto& d : derived["children"]) {
      bool merged = false;
      if (d.is_object() && d.contains("name")) {
        // Children appended earlier in this loop are searched too, unlike components, so two
        // derived children of one name end up as a single child.
        for (auto& k : kids) {
          if (k.is_object() && k.value("name", Json()) == d["name"]) {
            k = merge(k, d, child_path(where, d, 0), file, errors);
            merged = true;
            break;
          }
        }
      }
      if (!merged) kids.push_back(d);
    }
  }
  // If the removals emptied the list, it must still be written, to overwrite the inherited
  // children copied into `out` at the start. A node without children on either side gets no list.
  if (!kids.empty() || out.contains("children")) out["children"] = std::move(kids);
  return out;
}

}  // namespace plat
