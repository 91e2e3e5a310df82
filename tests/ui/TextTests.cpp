// Text labels keep U+0000 and colour tags in their text; what is drawn has neither.
#include <string>

#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace plat;
using namespace std::string_literals;

const Color kWhite{1, 1, 1, 1};
const Color kGreen{0x14 / 255.0f, 0xEE / 255.0f, 0, 1};

TEST(TextLabel, KeepsU0000InTheTextAndDrawsItAsNothing) {
  Text t;
  // Built with a count, because a plain literal would end at its first U+0000.
  t.text = "关店搬货架!" + std::string(9, '\0');
  EXPECT_EQ(t.text.size(), std::string("关店搬货架!").size() + 9);
  EXPECT_EQ(t.visible_text(), "关店搬货架!");
  // The s suffix keeps the embedded U+0000; without it the string would stop after the colon.
  t.text = "服务顾客:\0\0\0 15"s;
  EXPECT_EQ(t.visible_text(), "服务顾客: 15");
}

TEST(TextLabel, ColourTagsBecomeRuns) {
  struct Row {
    std::string text;
    std::vector<TextRun> runs;
  };
  const Color red{1, 0, 0, 1};
  // Tags nest: a closing tag returns to the colour outside it, so c is red again and d has the
  // base colour. The tag's name ignores case, its value may be quoted, and #F00 means the same as
  // #ff0000ff. A tag that cannot be read stays in the text, and empty text gives no runs.
  const Row rows[] = {
      {"商店余额:        <color=#14EE00>$</color>12.50",
       {{"商店余额:        ", kWhite}, {"$", kGreen}, {"12.50", kWhite}}},
      {"<color=red>a<color=#14EE00>b</color>c</color>d",
       {{"a", red}, {"b", kGreen}, {"c", red}, {"d", kWhite}}},
      {"<color=\"#F00\">x</color>", {{"x", red}}},
      {"<COLOR=#ff0000ff>x</Color>", {{"x", red}}},
      {"<color=#14EE00>open to the end", {{"open to the end", kGreen}}},
      {"a</color>b", {{"a</color>b", kWhite}}},  // nothing to close: shown as written
      {"<color=nonsense>x</color>", {{"<color=nonsense>x</color>", kWhite}}},
      {"<color=#14EE00", {{"<color=#14EE00", kWhite}}},  // never closed
      {"<b>bold</b>", {{"<b>bold</b>", kWhite}}},        // only colour tags are read
      {"\0<color=#14EE00>\0$\0</color>\0"s, {{"$", kGreen}}},
      {"line\nbreak", {{"line\nbreak", kWhite}}},
      {"", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(Text::parse(r.text, kWhite, true), r.runs);
  }
  // With rich text off the tags stay in the text, as one run.
  EXPECT_EQ(Text::parse("<color=red>x</color>", kWhite, false),
            (std::vector<TextRun>{{"<color=red>x</color>", kWhite}}));
}

TEST(TextLabel, IsParsedAgainOnlyWhenWhatItDrawsChanges) {
  Text label;
  label.text = "<color=red>A</color>B";
  const auto first = label.runs();
  EXPECT_EQ(label.runs(), first);  // the same runs, not parsed again
  EXPECT_EQ(first->size(), 2u);
  label.text = "C";
  const auto second = label.runs();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->front().text, "C");
  // Assigning the field is enough: the next runs() call notices that the base colour differs.
  label.color = kGreen;
  EXPECT_EQ(label.runs()->front().color, kGreen);
  label.rich_text = false;
  label.text = "<b>";
  EXPECT_EQ(label.runs()->front().text, "<b>");
}

}  // namespace
}  // namespace uitest
