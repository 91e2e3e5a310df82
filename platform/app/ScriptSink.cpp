#include "platform/app/ScriptSink.h"

#include "platform/input/ScriptedInput.h"
#include "platform/ui/Ui.h"

namespace plat {

void ScriptSink::set_axis(const std::string& axis, float value) { input_.hold_axis(axis, value); }
void ScriptSink::key_down(const std::string& key) { input_.key_down(key); }
void ScriptSink::key_up(const std::string& key) { input_.key_up(key); }
void ScriptSink::tap(Vec2 point) { input_.tap(point); }
bool ScriptSink::click(const std::string& path) { return Ui::current().click_path(path); }

}  // namespace plat
