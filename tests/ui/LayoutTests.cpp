// Where elements land (anchors, pivots, scales, layout groups) and what the window is told to draw.
#include <string>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace plat;
using namespace std::string_literals;

TEST_F(UiTest, AnchorsPivotsAndScalesPlaceTheRectangle) {
  GameObject* c = canvas("HUD");
  GameObject* panel = rect("Panel", c, 100, 50, 400, 200);  // (100, 50) 400 x 200 on screen
  struct Row {
    const char* name;
    // size is added to the span between the anchors: with stretched anchors -20 turns 400 x 200
    // into 380 x 180, and with both anchors at one point it is the plain size.
    Vec2 amin, amax, pivot, pos, size, scale, parent_scale;
    Rect expect;
  };
  const Vec2 mid(0.5f, 0.5f), one(1, 1);
  // In the corner row the anchor is the panel's (500, 50) and the offset moves the pivot to (490,
  // 60). The pivot is the child's own top right, so its left edge is 490 - 50 = 440.
  const Row rows[] = {
      {"centred", mid, mid, mid, {0, 0}, {100, 50}, one, one, {250, 125, 100, 50}},
      {"stretched with a margin", {0, 0}, {1, 1}, mid, {0, 0}, {-20, -20}, one, one, {110, 60, 380, 180}},
      {"top right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 20}, one, one, {440, 60, 50, 20}},
      {"scaled around its pivot", mid, mid, mid, {0, 0}, {100, 50}, {2, 2}, one, {200, 100, 200, 100}},
      {"inside a parent scaled by half",
       {0, 0},
       {1, 1},
       mid,
       {0, 0},
       {0, 0},
       one,
       {0.5f, 0.5f},
       {200, 100, 200, 100}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    panel->get<RectTransform>()->pivot = mid;
    // With the pivot in the middle the panel must be placed by its centre to stay at (100, 50).
    // Scaling by half then shrinks it about (300, 150) to (200, 100) 200 x 100.
    panel->get<RectTransform>()->anchored_position = Vec2(300, 150);
    panel->get<RectTransform>()->set_scale(r.parent_scale);
    GameObject* o = world().create("Child", panel);
    auto* rt = o->add<RectTransform>();
    rt->anchor_min = r.amin;
    rt->anchor_max = r.amax;
    rt->pivot = r.pivot;
    rt->anchored_position = r.pos;
    rt->size_delta = r.size;
    rt->set_scale(r.scale);
    EXPECT_EQ(rt->screen_rect(), r.expect);
    // Each row makes its own child; this one goes before the next is built.
    world().destroy(o);
    step();
  }
}

TEST_F(UiTest, ALayoutGroupStacksTheShownChildrenAndCanFitThem) {
  GameObject* c = canvas("HUD");
  // The height of 0 gives way to the one fit_content works out.
  GameObject* list = rect("Toasts", c, 10, 20, 300, 0);
  auto* g = list->add<LayoutGroup>();
  g->padding = Vec2(5, 4);
  g->spacing = Vec2(0, 2);
  g->stretch_children = true;
  g->fit_content = true;
  GameObject* a = rect("A", list, 999, 999, 100, 30);  // own position ignored
  GameObject* hidden = rect("Hidden", list, 0, 0, 100, 50);
  hidden->set_active(false);
  GameObject* b = rect("B", list, 0, 0, 100, 40);
  EXPECT_EQ(a->get<RectTransform>()->screen_rect(), (Rect{15, 24, 290, 30}));
  // 24 + 30 + 2 = 56: the hidden child takes neither height nor spacing.
  EXPECT_EQ(b->get<RectTransform>()->screen_rect(), (Rect{15, 56, 290, 40}));
  EXPECT_EQ(list->get<RectTransform>()->screen_rect(), (Rect{10, 20, 300, 4 + 30 + 2 + 40 + 4}));

  g->direction = LayoutDirection::Grid;
  g->cell_size = Vec2(100, 100);
  g->spacing = Vec2(10, 10);
  g->padding = Vec2(0, 0);
  // C is the third shown child, so it opens the second row at 20 + 100 + 10 = 130. Were the hidden
  // one counted, C would be fourth and start at x = 120.
  GameObject* third = rect("C", list, 0, 0, 1, 1);
  // 300 wide takes two 100-wide cells with 10 between (a third would need 320).
  EXPECT_EQ(third->get<RectTransform>()->screen_rect(), (Rect{10, 130, 100, 100}));
  // Two rows of 100 with one gap of 10.
  EXPECT_EQ(list->get<RectTransform>()->screen_rect().h, 210);
}

TEST_F(UiTest, TheDrawListIsInDrawingOrderWithWhatToDraw) {
  // Created first but sorted at 5, so its text is drawn after the HUD's elements.
  GameObject* top = canvas("Toasts", 5);
  GameObject* hud = canvas("HUD", 0);
  GameObject* tag = canvas("PriceTag");
  tag->get<Canvas>()->render_mode = RenderMode::World;
  tag->add<RectTransform>()->size_delta = Vec2(2, 1);
  tag->transform().set_position(Vec3(1, 2, 3));

  Image* bar = image("XPBar", hud, 0, 0, 200, 20);
  bar->sprite = "XPFill";
  bar->fill_method = FillMethod::Horizontal;
  // More than a full bar, so it is held at 1.
  bar->set_fill_amount(1.7f);
  Button* erase = button("Eraser", hud, 0, 40, 50, 50);
  // A button that is not interactable is still drawn, but marked as dimmed.
  erase->interactable = false;
  rect("Label", &erase->object(), 0, 0, 50, 50)->add<Text>()->text = "关店搬货架!" + std::string(9, '\0');
  image("Hidden", hud, 0, 0, 10, 10)->object().set_active(false);
  rect("Toast", top, 0, 0, 100, 30)->add<Text>()->text = "<color=#14EE00>$</color>5";
  rect("Price", tag, 0, 0, 2, 1)->add<Text>()->text = "3.50$";

  const auto items = ui_->draw_list();
  std::vector<std::string> order;
  for (auto& d : items) order.push_back(d.source->object().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Price", "XPBar", "Eraser", "Label", "Toast"}));

  EXPECT_TRUE(items[0].world_space);
  // Layout y grows downwards and world y upwards, so the rectangle's y changes sign before the
  // matrix is applied.
  const glm::vec4 corner = items[0].canvas_to_world * glm::vec4(items[0].rect.x, -items[0].rect.y, 0, 1);
  EXPECT_FLOAT_EQ(corner.x, 0.0f);  // the label's top left, 1 to the left of the tag's centre
  // The tag stands at y = 2 and is 1 high, so its top is at 2.5.
  EXPECT_FLOAT_EQ(corner.y, 2.5f);

  EXPECT_EQ(items[1].sprite, "XPFill");
  EXPECT_EQ(items[1].fill_amount, 1.0f);
  EXPECT_EQ(items[1].rect, (Rect{0, 0, 200, 20}));
  EXPECT_TRUE(items[2].dimmed);
  ASSERT_EQ(items[3].runs->size(), 1u);
  EXPECT_EQ((*items[3].runs)[0].text, "关店搬货架!");
  ASSERT_EQ(items[4].runs->size(), 2u);
  EXPECT_EQ((*items[4].runs)[0].text, "$");
}

}  // namespace
}  // namespace uitest
