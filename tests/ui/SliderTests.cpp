// Sliders notify their listeners whenever the value changes, from code or from a drag.
#include <cmath>
#include <limits>

#include "platform/ui/Slider.h"
#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace plat;

class SliderTest : public UiTest {
 public:
  SliderTest() {
    hud = canvas("Settings");
    GameObject* o = rect("LookX", hud, 100, 100, 200, 20);
    o->add<Image>();  // the track: what the pointer hits
    s = o->add<Slider>();
    s->min_value = 0.2f;
    s->max_value = 6.0f;
    s->set_value_without_notify(2.0f);
    s->on_value_changed.add_listener([this](float v) { seen.push_back(v); });
  }
  GameObject* hud;
  Slider* s;
  std::vector<float> seen;
};

TEST_F(SliderTest, SettingTheValueNotifiesWhenItChanges) {
  struct Row {
    float set;
    float value;
    bool notifies;
  };
  const Row rows[] = {
      {3.0f, 3.0f, true},  {3.0f, 3.0f, false},  // the same value again: no call
      {9.0f, 6.0f, true},  {7.0f, 6.0f, false},  // above the range: the maximum, once
      {-1.0f, 0.2f, true}, {std::numeric_limits<float>::quiet_NaN(), 0.2f, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.set);
    const std::size_t before = seen.size();
    s->set_value(r.set);
    EXPECT_EQ(s->value(), r.value);
    EXPECT_EQ(seen.size(), before + (r.notifies ? 1 : 0));
    if (r.notifies) {
      EXPECT_EQ(seen.back(), r.value);
    }
  }
  s->set_value_without_notify(1.0f);
  EXPECT_EQ(s->value(), 1.0f);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SliderTest, ValuesSetBeforeTheListenersAreAddedChangeNothing) {
  // The settings panel sets its sliders first and only then adds the listeners.
  Slider* reg = rect("RegisterLook", hud, 100, 200, 200, 20)->add<Slider>();
  reg->min_value = 0.1f;
  reg->max_value = 10;
  float sens = 100;
  reg->set_value(0.3f);
  reg->on_value_changed.add_listener([&sens](float v) { sens = v * 20; });
  EXPECT_EQ(sens, 100);
  reg->set_value(0.5f);
  EXPECT_EQ(sens, 10);
}

TEST_F(SliderTest, WholeNumbersRound) {
  s->whole_numbers = true;
  s->set_value(2.6f);
  EXPECT_EQ(s->value(), 3.0f);
}

TEST_F(SliderTest, DraggingMovesTheValueAndTheFill) {
  auto* fill = rect("Fill", &s->object(), 0, 0, 0, 20)->get<RectTransform>();
  s->fill_rect = fill;
  fill->anchor_max = Vec2(0, 1);
  script_->drag(1, {100, 110}, {300, 110}, 0, 0.05);
  step();
  EXPECT_FLOAT_EQ(s->value(), 0.2f);  // pressed at the left end
  step(6);
  EXPECT_FLOAT_EQ(s->value(), 6.0f);
  EXPECT_FLOAT_EQ(fill->anchor_max.x, 1.0f);
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 6.0f);
  s->interactable = false;
  script_->drag(1, {300, 110}, {200, 110}, 0.1, 0.02);
  step(10);
  EXPECT_FLOAT_EQ(s->value(), 6.0f);
}

}  // namespace
}  // namespace uitest
