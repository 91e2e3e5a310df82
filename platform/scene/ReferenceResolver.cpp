/*
 * Turns reference texts from scene data into pointers to objects or components, searching by name
 * from a fixed set of roots. A field value first goes through expand_wildcards(), which replaces
 * each '*' text by numbered entries; resolve() later repeats the same search to pick the entry
 * with that number. The object tree must therefore not change between the two, or a number could
 * mean another object. The holder has to be set before a text with "~" is resolved.
 */
#include "platform/scene/ReferenceResolver.h"

#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/scene/SceneLoader.h"

namespace plat {
namespace {
using Json = nlohmann::json;

constexpr std::string_view kForms = "write @Path, @Path:Type, ~, template:name or asset:kind/name";

// Only texts starting with '@' count, so an ordinary text that happens to hold a '*' is left as it
// is.
bool is_wildcard(const Json& j) {
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  return !s.empty() && s[0] == '@' && s.find('*') != std::string::npos;
}

// Splits "<body>:Type" at its last ':' (object names never hold one).
void split_type(std::string_view text, std::string_view& body, std::string_view& type) {
  // "@Room/Lamp:Light" gives "@Room/Lamp" and "Light". Without a ':' the whole text is the body
  // and the type is empty, which with_type() takes as the object itself.
  const auto colon = text.rfind(':');
  body = colon == std::string_view::npos ? text : text.substr(0, colon);
  type = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
}

// Strings here are built by appending: g++ 12 warns falsely (-Wrestrict) on "literal" + temporary.
std::string in_quotes(std::string_view s) {
  std::string out("'");
  out.append(s).append("'");
  return out;
}
}  // namespace

ReferenceResolver::ReferenceResolver(SceneLoader& loader, World& world, std::vector<GameObject*> roots,
                                     bool in_template)
    : loader_(loader), world_(world), roots_(std::move(roots)), in_template_(in_template) {}

// Null stands for the top level. In a scene that is the roots; in a template it is the children of
// its root, so paths there leave out the root's own name. The empty list is static because a
// reference to it is returned.
const std::vector<GameObject*>& ReferenceResolver::level(const GameObject* parent) const {
  static const std::vector<GameObject*> kNone;
  if (parent) return parent->children();
  if (in_template_) return roots_.empty() ? kNone : roots_[0]->children();
  return roots_;
}

GameObject* ReferenceResolver::find_path(std::string_view path, std::string& error) const {
  if (path.empty()) {
    // In a template, "@" is the root itself, and "@:Type" a component on it.
    if (in_template_ && !roots_.empty()) return roots_[0];
    error = "'@' alone names nothing in a scene; write @Name";
    return nullptr;
  }
  GameObject* cur = nullptr;
  std::string walked;
  // Each round takes one name and goes one level down: "Room/Lamp" looks for Room at the top, then
  // for Lamp among its children. A doubled or trailing '/' leaves an empty part and is refused.
  while (true) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part.empty()) {
      error = "the path has an empty name";
      return nullptr;
    }
    GameObject* found = nullptr;
    int count = 0;
    for (GameObject* c : level(cur))
      if (c->name() == part) {
        if (!found) found = c;
        // Counts on after the first hit, since a name shared by siblings is an error and not a
        // choice of the first.
        ++count;
      }
    const std::string here = walked.empty() ? std::string(part) : walked + "/" + std::string(part);
    if (count == 0) {
      error = "there is no object " + in_quotes(here);
      return nullptr;
    }
    if (count > 1) {
      error = "the path is ambiguous: " + std::to_string(count) + " objects are named " + in_quotes(here);
      return nullptr;
    }
    cur = found;
    walked = here;
    if (slash == std::string_view::npos) return cur;
    path.remove_prefix(slash + 1);
  }
}

std::vector<GameObject*> ReferenceResolver::matches(std::string_view pattern, std::string& error) const {
  // pattern: "A/B/Pre*" (the '*' ends the last name)
  const auto slash = pattern.rfind('/');
  const std::string_view parent_path =
      slash == std::string_view::npos ? std::string_view() : pattern.substr(0, slash);
  const std::string_view last = slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
  // find() gives the first '*', so it has to be the last character too: "Pre*" passes, "P*e" and
  // "P**" do not.
  if (last.find('*') != last.size() - 1 || parent_path.find('*') != std::string_view::npos) {
    error = "a '*' may only end the last name of a path";
    return {};
  }
  const GameObject* parent = nullptr;
  // An empty parent path means the top level and must not go to find_path(), which reads it as "@"
  // alone.
  if (!parent_path.empty()) {
    parent = find_path(parent_path, error);
    if (!parent) return {};
  }
  const std::string_view prefix = last.substr(0, last.size() - 1);
  std::vector<GameObject*> out;
  // "Box*" also matches an object named just "Box", and "*" matches all of them. The order is that
  // of the children list, which the entry numbers depend on. An empty result without an error text
  // means that nothing matched.
  for (GameObject* c : level(parent))
    if (c->name().compare(0, prefix.size(), prefix) == 0) out.push_back(c);
  return out;
}

Object* ReferenceResolver::with_type(GameObject* o, std::string_view type, std::string& error) const {
  if (type.empty()) return o;
  // Asked first, so that a misspelled type gets another message than a component the object lacks.
  // Below, the first component with exactly this type name is taken.
  if (!TypeRegistry::find(type)) {
    error = "there is no component type " + in_quotes(type);
    return nullptr;
  }
  for (auto& c : o->components())
    if (c->type_name() == type) return c.get();
  error = "object " + in_quotes(o->path()) + " has no " + std::string(type);
  return nullptr;
}

// The two prefixed forms are tested before split_type(), which would cut them at a ':' that
// belongs to the prefix.
Object* ReferenceResolver::resolve(std::string_view text, std::string& error) {
  if (text.starts_with("template:")) return loader_.template_ref(world_, text.substr(9), error);
  if (text.starts_with("asset:")) {
    const std::string_view rest = text.substr(6);
    // Splits at the first '/', so the name may hold more of them: "asset:kind/a/b" has the name
    // "a/b".
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size()) {
      error = "an asset reference reads asset:kind/name";
      return nullptr;
    }
    return loader_.asset_ref(rest.substr(0, slash), rest.substr(slash + 1), error);
  }
  std::string_view body, type;
  split_type(text, body, type);
  if (body == "~") {
    if (!holder_) {
      error = "'~' names nothing here";
      return nullptr;
    }
    return with_type(holder_, type, error);
  }
  if (body.empty() || body[0] != '@') {
    error = in_quotes(text) + " is not a reference (" + std::string(kForms) + ")";
    return nullptr;
  }
  body.remove_prefix(1);
  GameObject* o = nullptr;
  if (const auto star = body.find('*'); star != std::string_view::npos) {
    // One entry of an expanded wildcard: "<pattern>#<index>".
    const auto hash = body.find('#', star);
    // "@Box*#2:Light" arrives here as the pattern "Box*" with index 2, so it means the Light on
    // the third match. A '*' text that was not expanded has no '#', leaves the digits empty and is
    // refused.
    std::size_t index = 0;
    const std::string_view digits =
        hash == std::string_view::npos ? std::string_view() : body.substr(hash + 1);
    if (digits.empty() ||
        std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc{}) {
      error = "a '*' reference gives a list; use it in a list field";
      return nullptr;
    }
    auto list = matches(body.substr(0, hash), error);
    if (index >= list.size()) {
      // Keeps the message when matches() has already said why its list is empty.
      if (error.empty()) error = "the list of " + in_quotes(text) + " has no entry " + std::to_string(index);
      return nullptr;
    }
    o = list[index];
  } else {
    o = find_path(body, error);
  }
  if (!o) return nullptr;
  return with_type(o, type, error);
}

// A text becomes a list, matches inside a list are spliced in at their place, and objects are
// searched member by member. With Box1 and Box2 present, ["@A", "@Box*"] becomes ["@A", "@Box*#0",
// "@Box*#1"]. On false the value may be half rewritten, so pass a copy if the original is still
// needed.
bool ReferenceResolver::expand_wildcards(Json& value, std::string& error) const {
  const auto expand_one = [&](const std::string& text, Json& out) {
    std::string_view body, type;
    split_type(text, body, type);
    body.remove_prefix(1);
    auto list = matches(body, error);
    // matches() returns an empty list both for a failure and for no match, so the text tells them
    // apart; `error` must be empty when the call starts.
    if (!error.empty()) {
      error = text + ": " + error;
      return false;
    }
    if (list.empty()) {
      error = text + " matches no object";
      return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string entry("@");
      entry.append(body).append("#").append(std::to_string(i));
      // The type goes behind the number, so that resolve() can still split it off at the last ':'.
      if (!type.empty()) entry.append(":").append(type);
      out.push_back(entry);
    }
    return true;
  };
  if (is_wildcard(value)) {
    Json list = Json::array();
    if (!expand_one(value.get<std::string>(), list)) return false;
    value = std::move(list);
    return true;
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (auto& e : value) {
      if (is_wildcard(e)) {
        if (!expand_one(e.get<std::string>(), out)) return false;
      } else {
        // A list inside the list is expanded on its own and stays one nested element.
        if (!expand_wildcards(e, error)) return false;
        out.push_back(std::move(e));
      }
    }
    value = std::move(out);
    return true;
  }
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it)
      if (!expand_wildcards(it.value(), error)) return false;
  }
  return true;
}

}  // namespace plat
