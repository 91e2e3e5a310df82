#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace plat {

PLAT_REFLECT(Button) { t.field("interactable", &Button::interactable).field("onClick", &Button::on_click); }

namespace {

// "Type.Method on 'path'" for a listener that code added for a component's method.
std::string listener_text(const Object* target, const std::string& method) {
  const auto* c = dynamic_cast<const Component*>(target);
  if (!c) return method.empty() ? "a code listener" : method + " (a code listener)";
  return std::string(c->type_name()) + (method.empty() ? "" : "." + method) + " on '" + c->object().path() +
         "'";
}

}  // namespace

void Button::on_pointer_click(const PointerEvent&) {
  if (!interactable) return;
  // The log says what the click calls: every binding of the scene, then every code listener.
  std::string calls;
  auto add = [&calls](const std::string& what) { calls += (calls.empty() ? "" : ", ") + what; };
  for (const UiBinding& b : on_click.bindings) add(b.describe());
  for (const auto& l : on_click.listener_calls()) add(listener_text(l.target, l.method));
  Log::info("click '" + object().path() + "' -> " + (calls.empty() ? "nothing" : calls));
  on_click.invoke();
}

}  // namespace plat
