#pragma once
// A call that scene data attaches to a widget event ("onClick": [{"target": "@UI/Cheat:DebugSpawner",
// "method": "GiveMoney", "arg": 100}]). The target is a component, called through its method table
// by name, or a scene object, whose one method is "SetActive" (true or false: show or hide it).
// A target path without ":Type" uses the first component of that object that has the method.
// "arg" is the constant argument; a method that takes one and gets none receives the event's own
// value when it has the same type (a slider's float, a field's text), else 0, "" or false.
// Names and argument types are checked when the scene loads; a target that has been destroyed since
// is skipped when the event fires.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {

struct UiBinding {
  Ref<Object> target;
  std::string method;
  MethodArg arg;         // std::monostate: none given
  bool dynamic = false;  // takes one argument and none was given: pass the event's value

  // Calls the target; `event_value` is the event's own value (or none). False when the target is gone.
  bool call(const MethodArg& event_value) const;
  // "Type.method on 'Path'" (or "SetActive on 'Path'"), for the log.
  std::string describe() const;
};

template <>
struct Codec<UiBinding> {
  static bool load(UiBinding& v, const Json& j, RefResolver& r, std::string& err);
  static Json dump(const UiBinding& v);
  static void visit(UiBinding& v, const RefVisitor& f) { f(v.target); }
};

}  // namespace plat
