// How interface items become triangles: text layout (wrapping, CJK, alignment, U+0000, missing
// glyphs), UTF-8 that is broken, image fills and masks, and the CJK font built from the game's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <imgui.h>
#include <glm/gtc/quaternion.hpp>

#include "frontend/FontAtlas.h"
#include "frontend/TextLayout.h"
#include "frontend/TextLayoutCache.h"
#include "frontend/UiGeometry.h"
#include "frontend/UiRenderer.h"
#include "frontend/Utf8.h"
#include "platform/app/HeadlessHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Text.h"

namespace frontendtest {
namespace {

using frontend::GlyphInfo;
using frontend::PlacedGlyph;
using frontend::TextLayout;
using plat::Rect;
using plat::TextAlign;
using plat::TextRun;

// A font where every glyph is a 10 x 20 box at size 20, except the code points it lacks.
class BoxFont : public frontend::GlyphSource {
 public:
  BoxFont() { box_ = GlyphInfo{10, 0, 0, 10, 20, 0, 0, 1, 1, true}; }
  float base_size() const override { return 20; }
  const GlyphInfo* find(char32_t c) const override { return c == U'☃' ? nullptr : &box_; }
  const GlyphInfo* fallback() const override { return &box_; }

 private:
  GlyphInfo box_;
};

std::vector<float> line_tops(const std::vector<PlacedGlyph>& g) {
  std::vector<float> tops;
  for (const auto& p : g)
    if (tops.empty() || tops.back() != p.quad.y) tops.push_back(p.quad.y);
  return tops;
}

TEST(TextLayout, WrapsAlignsAndSkipsWhatIsNotDrawn) {
  BoxFont font;
  const plat::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
  struct Case {
    const char* name;
    std::vector<TextRun> runs;
    Rect rect;
    TextAlign align;
    int glyphs;
    std::vector<float> tops;  // the top of each line
    float first_x;
  };
  const Case cases[] = {
      {"fits", {{"ab cd", white}}, {0, 0, 100, 40}, TextAlign::TopLeft, 4, {0}, 0},
      {"wraps between words", {{"abc def gh", white}}, {0, 0, 75, 100}, TextAlign::TopLeft, 8, {0, 20}, 0},
      {"a word too long breaks",
       {{"abcdefghij", white}},
       {0, 0, 45, 100},
       TextAlign::TopLeft,
       10,
       {0, 20, 40},
       0},
      {"CJK breaks anywhere", {{"价格太高了", white}}, {0, 0, 30, 100}, TextAlign::TopLeft, 5, {0, 20}, 0},
      {"line breaks", {{"a\nb\n\nc", white}}, {0, 0, 100, 100}, TextAlign::TopLeft, 3, {0, 20, 60}, 0},
      {"centred", {{"ab", white}}, {0, 0, 100, 40}, TextAlign::Center, 2, {10}, 40},
      {"bottom right", {{"ab", white}}, {0, 0, 100, 40}, TextAlign::BottomRight, 2, {20}, 80},
      {"U+0000 is nothing",
       {{std::string("a\0b", 3), white}},
       {0, 0, 100, 40},
       TextAlign::TopLeft,
       2,
       {0},
       0},
      {"runs share a line", {{"ab", white}, {"cd", red}}, {0, 0, 100, 40}, TextAlign::TopLeft, 4, {0}, 0},
  };
  for (const Case& c : cases) {
    const auto g = TextLayout::layout(c.runs, 20, c.rect, c.align, font);
    ASSERT_EQ(static_cast<int>(g.size()), c.glyphs) << c.name;
    EXPECT_EQ(line_tops(g), c.tops) << c.name;
    EXPECT_FLOAT_EQ(g.front().quad.x, c.first_x) << c.name;
  }
  // Colours follow the runs; the pen goes on across them.
  const auto g =
      TextLayout::layout({{"ab", white}, {"cd", red}}, 20, {0, 0, 100, 40}, TextAlign::TopLeft, font);
  EXPECT_EQ(g[2].color, red);
  EXPECT_FLOAT_EQ(g[2].quad.x, 20);
  // Half the size, half the advance.
  const auto small = TextLayout::layout({{"ab", white}}, 10, {0, 0, 100, 40}, TextAlign::TopLeft, font);
  EXPECT_FLOAT_EQ(small[1].quad.x, 5);
  // A code point the font lacks is drawn with the fallback and reported for the next bake.
  std::vector<char32_t> missing;
  EXPECT_EQ(
      TextLayout::layout({{"a☃", white}}, 20, {0, 0, 100, 40}, TextAlign::TopLeft, font, &missing).size(),
      2u);
  EXPECT_EQ(missing, std::vector<char32_t>{U'☃'});
}

TEST(Utf8, BrokenSequencesReadAsReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u32string expect;
  };
  const Case cases[] = {
      {"a价$", U"a价$"},
      {"\xE4\xBB", U"\uFFFD\uFFFD"},        // cut short
      {"\xC0\xAF", U"\uFFFD"},              // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD"},          // a surrogate half
      {"\x80x", U"\uFFFDx"},                // a stray continuation byte
      {"\xF0\x9F\x8D\x8E", U"\U0001F34E"},  // beyond the 16-bit plane
      {"\xF4\x90\x80\x80", U"\uFFFD"},      // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::Utf8::decode(c.bytes), c.expect);
}

class Recorder : public frontend::UiSink {
 public:
  void triangle(GLuint tex, const frontend::UiVertex& a, const frontend::UiVertex& b,
                const frontend::UiVertex& c) override {
    tris.push_back({tex, {a, b, c}});
  }
  float area() const {
    float sum = 0;
    for (auto& t : tris) {
      const plat::Vec2 u = t.v[1].pos - t.v[0].pos, w = t.v[2].pos - t.v[0].pos;
      sum += std::abs(u.x * w.y - u.y * w.x) * 0.5f;
    }
    return sum;
  }
  struct Tri {
    GLuint tex;
    frontend::UiVertex v[3];
  };
  std::vector<Tri> tris;
};

// A label is laid out once and drawn from that layout until its text, size, rectangle size or
// alignment changes (a long shop name costs one layout, not one a frame), and again after the font is
// baked anew; a label that only moves is drawn from its layout, moved.
TEST(UiGeometry, ALabelKeepsItsLayoutUntilItChanges) {
  BoxFont font;
  frontend::TextLayoutCache layouts;
  std::uint64_t bake = 0;
  plat::Text label;  // only its identity is used
  plat::UiDrawItem item;
  item.kind = plat::UiDrawItem::Kind::Text;
  item.source = &label;
  item.rect = Rect{0, 0, 4000, 40};
  item.font_size = 20;
  item.runs = std::make_shared<const std::vector<TextRun>>(
      std::vector<TextRun>{{std::string(300, 'x'), plat::Color{1, 1, 1, 1}}});
  auto draw = [&] {
    const frontend::UiGeometry geo(frontend::UiGeometry::Font{&font, 7, {0.5f, 0.5f}, &layouts, bake},
                                   [](const std::string&) -> GLuint { return 0; });
    Recorder r;
    geo.build(item, r, nullptr);
    return r.tris.size();
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::size_t layouts;
  };
  const Step steps[] = {
      {"first frame", [] {}, 1},
      {"same label, later frames", [] {}, 1},
      {"the text changes",
       [&] {
         item.runs = std::make_shared<const std::vector<TextRun>>(
             std::vector<TextRun>{{std::string(299, 'y'), plat::Color{1, 1, 1, 1}}});
       },
       2},
      {"it moves", [&] { item.rect.x = 10; }, 2},
      {"its size changes", [&] { item.font_size = 24; }, 3},
      {"the font is baked again", [&] { ++bake; }, 4},
      {"unchanged again", [] {}, 4},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(draw(), 2u * ((*item.runs)[0].text.size())) << s.what;
    EXPECT_EQ(layouts.layouts(), s.layouts) << s.what;
  }
}

// A label keeps its layout until its text, size, rectangle size, alignment or font changes: a 1 MiB
// text drawn every frame costs one layout, and moving the label only moves its glyphs.
TEST(TextLayoutCache, ALabelIsLaidOutOnceUntilItChanges) {
  BoxFont font;
  frontend::TextLayoutCache cache;
  plat::Text label;
  label.text = std::string(1 << 20, 'a');
  const Rect rect{0, 0, 760, 120};
  const int label_id = 0;
  auto glyphs = [&](const Rect& r, std::uint64_t generation = 0) {
    return cache.glyphs(&label_id, label.runs(), 20, r, TextAlign::Center, font, generation, nullptr);
  };
  const auto first = glyphs(rect);
  // What lies in the rectangle and the lines next to it: six lines of 76 glyphs, not 13,798 lines.
  EXPECT_EQ(first.size(), 6u * 76u);
  auto direct = TextLayout::layout(*label.runs(), 20, rect, TextAlign::Center, font);
  std::erase_if(direct, [&](const PlacedGlyph& g) { return g.quad.bottom() <= 0 || g.quad.y >= rect.h; });
  ASSERT_EQ(first.size(), direct.size());
  EXPECT_EQ(first.front().quad.y, direct.front().quad.y);
  EXPECT_EQ(first.back().quad.x, direct.back().quad.x);
  for (int frame = 0; frame < 50; ++frame) {
    glyphs(rect);
    cache.end_frame();
  }
  EXPECT_EQ(cache.layouts(), 1u);
  EXPECT_EQ(glyphs(Rect{300, 40, 760, 120}).size(), first.size());  // moved: the same glyphs, placed anew
  EXPECT_EQ(cache.layouts(), 1u);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  Rect r = rect;
  std::uint64_t generation = 0;
  const Change changes[] = {
      {"the text", [&] { label.text = "My Shop"; }},
      {"the rectangle's size", [&] { r.w = 400; }},
      {"the font", [&] { generation = 1; }},
  };
  std::uint64_t expected = 1;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    glyphs(r, generation);
    glyphs(r, generation);
    EXPECT_EQ(cache.layouts(), ++expected);
  }
  // A label that was not drawn for a frame is forgotten, and laid out again when it comes back.
  cache.end_frame();
  cache.end_frame();
  glyphs(r, generation);
  EXPECT_EQ(cache.layouts(), expected + 1);
}

TEST(UiGeometry, ImagesFillTheirPartAndStayInsideTheirMask) {
  BoxFont font;
  const frontend::UiGeometry geo(frontend::UiGeometry::Font{&font, 7, {0.5f, 0.5f}},
                                 [](const std::string& s) -> GLuint { return s == "coin" ? 42 : 0; });
  plat::UiDrawItem item;
  item.kind = plat::UiDrawItem::Kind::Image;
  item.rect = Rect{100, 100, 200, 100};
  item.color = plat::Color{1, 1, 1, 1};
  struct Case {
    const char* name;
    plat::FillMethod method;
    float amount;
    float area;
  };
  const Case cases[] = {
      {"whole", plat::FillMethod::None, 0.3f, 20000},
      {"from the left", plat::FillMethod::Horizontal, 0.25f, 5000},
      {"from the bottom", plat::FillMethod::Vertical, 0.5f, 10000},
      {"clockwise, half", plat::FillMethod::Radial, 0.5f, 10000},
      {"clockwise, a quarter", plat::FillMethod::Radial, 0.25f, 5000},
      {"clockwise, full", plat::FillMethod::Radial, 1.0f, 20000},
      {"empty", plat::FillMethod::Horizontal, 0.0f, 0},
  };
  for (const Case& c : cases) {
    Recorder r;
    item.fill_method = c.method;
    item.fill_amount = c.amount;
    geo.build(item, r, nullptr);
    EXPECT_NEAR(r.area(), c.area, 1.0f) << c.name;
  }
  // From the bottom: the lower half, with the lower half of the picture.
  {
    Recorder r;
    item.fill_method = plat::FillMethod::Vertical;
    item.fill_amount = 0.5f;
    item.sprite = "coin";
    geo.build(item, r, nullptr);
    ASSERT_EQ(r.tris.size(), 2u);
    EXPECT_EQ(r.tris[0].tex, 42u);
    EXPECT_FLOAT_EQ(r.tris[0].v[0].pos.y, 150);
    EXPECT_FLOAT_EQ(r.tris[0].v[0].uv.y, 0.5f);
  }
  // A mask cuts the quad and its picture alike; a dimmed widget is drawn faded.
  {
    Recorder r;
    item.fill_method = plat::FillMethod::None;
    item.clipped = true;
    item.clip = Rect{0, 0, 150, 1000};
    item.dimmed = true;
    geo.build(item, r, nullptr);
    EXPECT_NEAR(r.area(), 5000, 1.0f);
    float max_x = 0, max_u = 0;
    for (auto& t : r.tris)
      for (auto& v : t.v) max_x = std::max(max_x, v.pos.x), max_u = std::max(max_u, v.uv.x);
    EXPECT_FLOAT_EQ(max_x, 150);
    EXPECT_FLOAT_EQ(max_u, 0.25f);
    EXPECT_LT(r.tris[0].v[0].color.a, 1.0f);
  }
  // A plain rectangle samples the font's white texel; a see-through one draws nothing.
  {
    Recorder r;
    item = plat::UiDrawItem{};
    item.rect = Rect{0, 0, 10, 10};
    geo.build(item, r, nullptr);
    ASSERT_FALSE(r.tris.empty());
    EXPECT_EQ(r.tris[0].tex, 7u);
    EXPECT_EQ(r.tris[0].v[0].uv, plat::Vec2(0.5f, 0.5f));
    Recorder none;
    item.color.a = 0;
    geo.build(item, none, nullptr);
    EXPECT_TRUE(none.tris.empty());
  }
}

TEST(FontAtlas, HoldsOnlyTheGlyphsTheGameUses) {
  if (!std::filesystem::exists(frontend::FontAtlas::kDefaultFont))
    GTEST_SKIP() << "fonts-noto-cjk is not installed";
  ImGuiContext* ctx = ImGui::CreateContext();
  {
    frontend::FontAtlas font;
    ASSERT_TRUE(font.has_font_file());
    EXPECT_TRUE(font.rebuild_if_needed());
    const std::size_t base = font.glyph_count();
    EXPECT_LT(base, 400u);  // Latin and punctuation, not the whole font
    EXPECT_NE(font.find(U'$'), nullptr);
    EXPECT_EQ(font.find(U'价'), nullptr);
    font.want("价格太高了！");
    EXPECT_TRUE(font.rebuild_if_needed());
    EXPECT_NE(font.find(U'价'), nullptr);
    EXPECT_NE(font.find(U'了'), nullptr);
    EXPECT_EQ(font.glyph_count(), base + 5);  // '！' was there from the start
    font.want("价格");
    EXPECT_FALSE(font.rebuild_if_needed());  // nothing new, no bake
  }
  ImGui::DestroyContext(ctx);
}

// A world-space label reads from left to right whichever side the player sees it from: from its
// front as placed, from behind (a label turned to look at the player) mirrored. Checked through the
// camera's own projection: the canvas's +x lands to the right of its origin on the screen.
TEST(WorldLabels, ReadTheRightWayRoundFromEitherSide) {
  plat::HeadlessHost host;
  plat::Screen::set_size({1280, 720});
  plat::GameObject* eye = host.world().create("Eye");
  auto* camera = eye->add<plat::Camera>();
  struct Case {
    const char* name;
    plat::Vec3 eye;
    plat::Vec3 label_faces;  // the label's +z
  };
  const Case cases[] = {
      {"front", {0, 0, -3}, {0, 0, 1}},
      {"behind", {0, 0, 3}, {0, 0, 1}},
      {"turned to the eye", {2, 0, -3}, {2, 0, -3}},
      {"from the side, behind", {3, 0, 1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    eye->transform().set_position(c.eye);
    eye->transform().set_rotation(plat::look_rotation(-c.eye, {0, 1, 0}));
    const glm::mat4 placed = glm::mat4_cast(plat::look_rotation(c.label_faces, {0, 1, 0}));
    const glm::mat4 drawn = frontend::UiRenderer::facing(placed, c.eye);
    auto screen = [&](float x, float y) {
      return camera->world_to_screen(plat::Vec3(drawn * glm::vec4(x, -y, 0, 1)));  // canvas y is down
    };
    const auto origin = screen(0, 0), right = screen(0.5f, 0), below = screen(0, 0.5f);
    ASSERT_TRUE(origin && right && below) << c.name;
    EXPECT_GT(right->x, origin->x + 1) << c.name;
    EXPECT_GT(below->y, origin->y + 1) << c.name;
  }
}

}  // namespace
}  // namespace frontendtest
