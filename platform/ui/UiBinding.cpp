/*
 * Checks a scene-data binding when it is loaded, calls it when its event fires, and writes it back
 * out. Loading resolves the target, finds the method and settles whether the argument is a
 * constant or comes from the event. The binding keeps only a reference and the method's name, so
 * each call on a component looks the method up again. A failed load leaves the caller's binding
 * untouched and returns false.
 */
#include "platform/ui/UiBinding.h"

#include <climits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace plat {
namespace {

// Sets comp for any component, even when the name is not found; load uses that to choose its error
// text. For other objects comp is left alone, so callers must start it at nullptr.
const MethodInfo* method_of(Object* o, const std::string& name, Component** comp) {
  if (auto* c = dynamic_cast<Component*>(o)) {
    *comp = c;
    return c->type().find_method(name);
  }
  return nullptr;
}

// A break means the wrong JSON type and leads to the shared message at the end; a direct return
// false keeps the more exact text already in err. For an Int method, 100 is stored as an int,
// while 2.5 ends in "needs a whole number as its argument".
bool arg_fits(ArgKind kind, const Json& a, MethodArg& out, std::string& err) {
  switch (kind) {
    case ArgKind::None:
      err = "takes no argument";
      return false;
    case ArgKind::Int: {
      long long n = 0;
      if (!a.is_number_integer()) break;
      if (!json_whole_number(a, INT_MIN, INT_MAX, n, err)) return false;
      out = static_cast<int>(n);
      return true;
    }
    case ArgKind::Float: {
      float f = 0;
      // Whole numbers pass as well: 100 is stored as a float, the type the method takes.
      if (!a.is_number()) break;
      if (!json_float(a, f, err)) return false;
      out = f;
      return true;
    }
    case ArgKind::String:
      if (!a.is_string()) break;
      out = a.get<std::string>();
      return true;
    case ArgKind::Bool:
      if (!a.is_boolean()) break;
      out = a.get<bool>();
      return true;
  }
  // Indexed by the numeric value of ArgKind, so the texts must stay in the order of that enum.
  static const char* names[] = {"nothing", "a whole number", "a number", "a text", "true or false"};
  err = std::string("needs ") + names[static_cast<int>(kind)] + " as its argument";
  return false;
}

}  // namespace

bool UiBinding::call(const MethodArg& event_value) const {
  Object* o = target.get();
  if (!o) return false;
  const MethodArg& a = dynamic ? event_value : arg;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    // A value that is not a bool hides the object. Bindings from load hold a bool here.
    if (method == "SetActive") go->set_active(std::holds_alternative<bool>(a) && std::get<bool>(a));
    return true;
  }
  Component* c = nullptr;
  if (const MethodInfo* m = method_of(o, method, &c)) m->call(*c, a);
  return true;
}

std::string UiBinding::describe() const {
  Object* o = target.get();
  if (!o) return method + " on a target that is gone";
  if (auto* go = dynamic_cast<GameObject*>(o)) return method + " on '" + go->path() + "'";
  Component* c = nullptr;
  method_of(o, method, &c);
  if (!c) return method + " (no such method)";
  return std::string(c->type_name()) + "." + method + " on '" + c->object().path() + "'";
}

bool Codec<UiBinding>::load(UiBinding& v, const Json& j, RefResolver& r, std::string& err) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method")) {
    err = "a binding needs \"target\" and \"method\"";
    return false;
  }
  // Unknown members are refused so that a misspelt "args" fails the load instead of quietly
  // turning the binding into one that takes the event's value.
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "arg") {
      err = "a binding has no member \"" + key + "\"";
      return false;
    }
  if (!j["target"].is_string() || !j["method"].is_string()) {
    err = "a binding's \"target\" and \"method\" are texts";
    return false;
  }
  const std::string target_text = j["target"].get<std::string>();
  UiBinding b;
  b.method = j["method"].get<std::string>();
  Object* o = r.resolve(target_text, err);
  if (!o) return false;
  // A null pointer means that "arg" is absent. An explicit JSON null counts as given, and fits no
  // kind of argument.
  const Json* arg = j.contains("arg") ? &j["arg"] : nullptr;

  // Comes before the component search, so on a scene object this name means show or hide even if a
  // component has a method called SetActive. The argument must be a constant; the event's value is
  // not used.
  if (auto* go = dynamic_cast<GameObject*>(o); go && b.method == "SetActive") {
    if (!arg || !arg->is_boolean()) {
      err = "SetActive on " + target_text + " needs true or false as its argument";
      return false;
    }
    b.target = Ref<Object>(go);
    b.arg = arg->get<bool>();
    v = std::move(b);
    return true;
  }
  Component* comp = nullptr;
  const MethodInfo* m = nullptr;
  if (auto* go = dynamic_cast<GameObject*>(o)) {
    for (auto& c : go->components())
      if ((m = c->type().find_method(b.method))) {
        comp = c.get();
        break;
      }
    if (!m) {
      err = "no component on " + target_text + " has a method \"" + b.method + "\"";
      return false;
    }
  } else if (!(m = method_of(o, b.method, &comp))) {
    err = (comp ? std::string(comp->type_name()) : std::string("the target")) + " has no method \"" +
          b.method + "\" that scene data may call";
    return false;
  }
  if (arg) {
    std::string why;
    if (!arg_fits(m->kind, *arg, b.arg, why)) {
      err = std::string(comp->type_name()) + "." + b.method + " " + why;
      return false;
    }
  } else {
    b.dynamic = m->kind != ArgKind::None;
  }
  // Holds the component that was found, not the object named in the data, so components added
  // later do not change which one is called.
  b.target = Ref<Object>(comp);
  v = std::move(b);
  return true;
}

Json Codec<UiBinding>::dump(const UiBinding& v) {
  Json j;
  j["target"] = v.target ? Json(detail::describe(v.target.get())) : Json(nullptr);
  j["method"] = v.method;
  // Leaving "arg" out of a dynamic binding is what makes load mark it dynamic again. A method
  // without an argument holds std::monostate, so none of the tests match and nothing is written.
  if (!v.dynamic) {
    if (auto p = std::get_if<int>(&v.arg)) j["arg"] = *p;
    if (auto p = std::get_if<float>(&v.arg)) j["arg"] = *p;
    if (auto p = std::get_if<std::string>(&v.arg)) j["arg"] = *p;
    if (auto p = std::get_if<bool>(&v.arg)) j["arg"] = *p;
  }
  return j;
}

}  // namespace plat
