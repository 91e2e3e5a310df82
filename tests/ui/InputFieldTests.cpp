// Text fields: focus by a touch, typing filtered by the content type, text from code taken as it is.
#include <string>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace plat;
using namespace std::string_literals;

// Builds a field at (100, 100) 300 x 40 and a Confirm button at (100, 200) 100 x 40, so a tap at
// (150, 120) lands on the field and one at (150, 220) on the button. changes and ends record the
// text each listener was given, in order.
class FieldTest : public UiTest {
 public:
  FieldTest() {
    GameObject* panel = canvas("Terminal");
    GameObject* o = rect("Input", panel, 100, 100, 300, 40);
    o->add<Image>();
    f = o->add<InputField>();
    label = rect("Text", o, 0, 0, 300, 40)->add<Text>();
    hint = rect("Placeholder", o, 0, 0, 300, 40)->add<Text>();
    f->text_component = label;
    f->placeholder = hint;
    f->on_value_changed.add_listener([this](std::string s) { changes.push_back(s); });
    f->on_end_edit.add_listener([this](std::string s) { ends.push_back(s); });
    button("Confirm", panel, 100, 200, 100, 40);
  }
  InputField* f;
  Text* label;
  Text* hint;
  std::vector<std::string> changes, ends;
};

TEST_F(FieldTest, TypingGoesToTheFocusedFieldUntilTheEditEnds) {
  script_->type_text("12");  // not focused yet: goes nowhere
  step();
  EXPECT_EQ(f->text(), "");
  script_->tap({150, 120});
  // All of this runs in one frame, in the order it was scripted. Each call makes one change, so
  // "12.4" is a single notification, not four.
  script_->type_text("12.4");
  script_->backspace();
  script_->type_text("6");
  step();
  EXPECT_TRUE(f->focused());
  EXPECT_EQ(f->text(), "12.6");
  EXPECT_EQ(label->text, "12.6");
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"12.4", "12.", "12.6"}));
  script_->submit_text();
  step();
  EXPECT_EQ(ends, (std::vector<std::string>{"12.6"}));
  EXPECT_FALSE(f->focused());

  script_->tap({150, 120});
  script_->tap({150, 220});  // pressing the confirm button ends the edit first
  step();
  // The second edit changed nothing, yet ending it still reports the text.
  EXPECT_EQ(ends, (std::vector<std::string>{"12.6", "12.6"}));
}

TEST_F(FieldTest, ContentTypesFilterWhatIsTyped) {
  struct Row {
    ContentType type;
    const char* allowed;
    // Counted in characters, not bytes, and 0 means no limit: 2 keeps 商店, which is six bytes of
    // UTF-8.
    int limit;
    std::string typed;
    std::string result;
  };
  // In the first row the second point, the letter and the minus that is not in front are dropped,
  // which leaves 12.53.
  const Row rows[] = {
      {ContentType::Decimal, "", 0, "12.5.3a-", "12.53"},
      {ContentType::Decimal, "", 0, "-1.5", "-1.5"},
      {ContentType::Integer, "", 0, "-12-3.4", "-1234"},
      {ContentType::Alphanumeric, "", 0, "ab 12_!", "ab12"},
      {ContentType::Custom, "0123456789.", 0, "1,234.5", "1234.5"},
      {ContentType::Custom, "商店", 0, "商A店", "商店"},
      {ContentType::Standard, "", 0, "商店\tA\0B\n"s, "商店AB"},
      {ContentType::Standard, "", 3, "abcdef", "abc"},
      {ContentType::Standard, "", 2, "商店名字", "商店"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // Typing adds to the text, so what the row before left would spoil this one.
    f->set_text_without_notify("");
    f->content_type = r.type;
    f->allowed_characters = r.allowed;
    f->character_limit = r.limit;
    // Goes straight to the field, past the input service, so no focus is needed.
    f->type_text(r.typed);
    EXPECT_EQ(f->text(), r.result);
  }
  f->set_text_without_notify("商店");
  f->backspace();
  EXPECT_EQ(f->text(), "商");
}

TEST_F(FieldTest, TextFromCodeIsKeptAsItIsAndNotifiesOnce) {
  f->content_type = ContentType::Decimal;
  f->set_text("INVALID PRICE");
  // The same text again: no second notification.
  f->set_text("INVALID PRICE");
  EXPECT_EQ(f->text(), "INVALID PRICE");
  EXPECT_EQ(label->text, "INVALID PRICE");
  EXPECT_EQ(changes, (std::vector<std::string>{"INVALID PRICE"}));
  f->set_text("");
  EXPECT_TRUE(hint->enabled());
  EXPECT_TRUE(ends.empty());  // code never ends an edit
}

TEST_F(FieldTest, AFieldThatIsNotInteractableTakesNoTyping) {
  f->interactable = false;
  script_->tap({150, 120});
  script_->type_text("5");
  step();
  EXPECT_FALSE(f->focused());
  EXPECT_EQ(f->text(), "");
  f->interactable = true;
  // Focus given from code starts an edit just as a touch does, so hiding the field has one to end.
  ui_->focus(f);
  f->object().set_active(false);  // hiding the field ends its edit
  EXPECT_FALSE(f->focused());
  EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace uitest
