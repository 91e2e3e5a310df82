// A scroll view: drags move its content within limits, also when they start on a button in it.
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace plat;

class ScrollTest : public UiTest {
 public:
  ScrollTest() {
    GameObject* c = canvas("Computer");
    GameObject* view = rect("Basket", c, 0, 0, 300, 200);
    view->add<Image>();
    view->add<RectMask>();
    scroll = view->add<ScrollRect>();
    GameObject* content = rect("Content", view, 0, 0, 300, 0);
    auto* g = content->add<LayoutGroup>();
    g->fit_content = true;
    g->stretch_children = true;
    scroll->content = content->get<RectTransform>();
    for (int i = 0; i < 5; ++i) button("Line" + std::to_string(i), content, 0, 0, 300, 100, &clicks[i]);
  }
  float content_top() { return scroll->content->screen_rect().y; }
  ScrollRect* scroll;
  int clicks[5] = {};
};

TEST_F(ScrollTest, DragsScrollWithinTheContentAndDoNotClick) {
  script_->drag(1, {150, 150}, {150, 50}, 0, 0.05);  // starts on Line1
  step(8);
  EXPECT_EQ(content_top(), -100);
  EXPECT_EQ(clicks[1], 0);

  script_->drag(1, {150, 150}, {150, -2000}, 0.1, 0.05);
  step(10);
  EXPECT_EQ(content_top(), -300);  // 500 of content in a 200 high view
  script_->drag(1, {150, 50}, {150, 2000}, 0.2, 0.05);
  step(10);
  EXPECT_EQ(content_top(), 0);

  script_->tap({150, 150});  // a tap still clicks the line under it
  step();
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(ScrollTest, PartsOutsideTheViewportCannotBePressed) {
  script_->tap({150, 250});  // Line2 lies there, but below the viewport
  step();
  EXPECT_EQ(clicks[2], 0);
  EXPECT_EQ(ui_->hit_test({150, 250}), nullptr);
}

}  // namespace
}  // namespace uitest
