// Script steps on the interface go through the pointer as a finger would, and say why when they cannot:
// clicks and a field focused by a tap, typed into, edited and submitted.
#include "platform/app/ScriptSink.h"

#include <gtest/gtest.h>

#include "platform/app/InputScript.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace plat {
namespace {

class ScriptSinkTest : public uitest::UiTest {
 protected:
  // Runs the script for `frames` frames, each fed what is due at its own time.
  void play(const std::string& json, int frames) {
    std::string error;
    auto script = InputScript::parse(json, error);
    ASSERT_TRUE(script) << error;
    ScriptSink sink(*script_);
    for (int i = 1; i <= frames; ++i) {
      script->feed(i * 0.01, sink);
      step();
    }
  }
};

TEST_F(ScriptSinkTest, ClicksReachAButtonOnlyWhereAFingerWould) {
  GameObject* ui = canvas("UI");
  int open = 0, dim = 0, covered = 0, hidden = 0;
  button("Open", ui, 10, 10, 100, 40, &open);
  button("Dim", ui, 10, 60, 100, 40, &dim)->interactable = false;
  button("Covered", ui, 10, 110, 100, 40, &covered);
  image("Blocker", ui, 0, 100, 300, 60);  // drawn over "Covered"
  button("Hidden", ui, 10, 170, 100, 40, &hidden)->object().set_active(false);
  button("Away", ui, 2000, 10, 100, 40);
  rect("Plain", ui, 10, 300, 10, 10);
  expect_errors(6);
  play(R"([{"at": 0.01, "click": "UI/Open"}, {"at": 0.01, "click": "UI/Dim"},
           {"at": 0.01, "click": "UI/Covered"}, {"at": 0.01, "click": "UI/Hidden"},
           {"at": 0.01, "click": "UI/Away"}, {"at": 0.01, "click": "UI/Plain"},
           {"at": 0.01, "click": "UI/Nothing"}])",
       3);
  EXPECT_EQ(open, 1);
  EXPECT_EQ(dim + covered + hidden, 0);
  const char* says[] = {
      "(click 'UI/Dim') refused: not interactable",  "(click 'UI/Covered') refused: blocked by 'UI/Blocker'",
      "(click 'UI/Hidden') refused: hidden",         "(click 'UI/Away') refused: off the screen",
      "(click 'UI/Plain') refused: no button on it", "(click 'UI/Nothing') refused: not found"};
  for (const char* s : says) EXPECT_EQ(Log::count_containing(s), 1u) << s;
  EXPECT_EQ(Log::count_containing("click 'UI/Open' -> a code listener"), 1u);
}

TEST_F(ScriptSinkTest, AFieldIsFocusedByATapThenTypedIntoAndSubmitted) {
  GameObject* ui = canvas("UI");
  GameObject* f = rect("Name", ui, 100, 100, 300, 40);
  f->add<Image>();
  auto* field = f->add<InputField>();
  field->character_limit = 12;
  std::string ended;
  field->on_end_edit.add_listener([&ended](std::string t) { ended = t; });
  play(R"([{"at": 0.01, "type": "lost"},
           {"at": 0.02, "focus": "UI/Name"},
           {"at": 0.04, "type": "Corner Shopx"},
           {"at": 0.05, "backspace": 1},
           {"at": 0.06, "type": " and more"},
           {"at": 0.07, "submit": true}])",
       9);
  // Typing before the focus goes nowhere; the limit holds; Enter ends the edit with the text.
  EXPECT_EQ(field->text(), "Corner Shop ");
  EXPECT_EQ(ended, "Corner Shop ");
  EXPECT_EQ(Log::count_containing("script: focus 'UI/Name' by a tap at (250, 120)"), 1u);
}

}  // namespace
}  // namespace plat
