// Selling prices: what a typed price may be, and the price panel on the shipped scene opening for a
// tag's item and writing an accepted price into every slot of the tag.
#include <limits>
#include <optional>

#include "platform/save/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "store_core/prices/AcceptPrice.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/prices/PriceChangeLayout.h"
#include "store_core/prices/PriceSet.h"
#include "store_core/prices/TypedPrice.h"
#include "store_core/save/SaveKeys.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/SlotData.h"
#include "tests/store_core/build/StoreScene.h"

namespace storetest {
namespace {

using game::TypedPrice;
constexpr std::string_view kShelf = game::SaveKeys::kShelfSlotFile;

TEST(TypedPriceParse, OnlyFiniteEnUsDecimals) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"25", 25.0f},           {"25.01", 25.01f},      {"0", 0.0f},
      {"-3", -3.0f},           {" 12.5 ", 12.5f},      {"+4", 4.0f},
      {"1,234.5", 1234.5f},    {"2.5e1", 25.0f},       {".5", 0.5f},
      {"abc", std::nullopt},   {"", std::nullopt},     {"12,5", std::nullopt},
      {"1.2.3", std::nullopt}, {"nan", std::nullopt},  {"NaN", std::nullopt},
      {"inf", std::nullopt},   {"-inf", std::nullopt}, {"infinity", std::nullopt},
      {"0x1p3", std::nullopt}, {"1e39", std::nullopt}, {"-1e39", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TypedPrice::parse(text), value) << '"' << text << '"';
}

TEST(TypedPriceParse, TheCapIsTwentyAboveTheTolerance) {
  EXPECT_FALSE(TypedPrice::too_high(25.0f, 5.0f));
  EXPECT_TRUE(TypedPrice::too_high(25.01f, 5.0f));
  EXPECT_FALSE(TypedPrice::too_high(-3.0f, 5.0f));
  EXPECT_FALSE(TypedPrice::too_high(0.0f, 5.0f));
}

class PricePanel : public StoreScene {
 protected:
  void SetUp() override {
    GameObject* u = place(kShelfSingle, "U1", Vec3(6, 0, 12));
    run_for(0.3);
    bar = u->get<game::ShelfDataHolder>()->shelfBars.at(0).get();
    tag = bar->itemPriceChange.get();
    panel = hub->priceChangeUI->get<game::PriceChangeLayout>();
    accept = world().find_object_of_type<game::AcceptPrice>(true);
  }
  game::SlotData* slot(int i) { return bar->slotDataL.at(i).get(); }
  // The slot holds one item of `id` at `price`, as a fill leaves it.
  void stock(int i, const std::string& id, float price) {
    game::ItemClass record;
    record.ItemID = id;
    record.CurrentPrice = price;
    slot(i)->ClassList = {record};
    slot(i)->CurrentPrice = price;
  }
  void type(const std::string& text) {
    accept->m_InputField->set_text(text);
    press(accept->setPrice);
  }
  float saved(int i) {
    return save().load<float>("U1" + slot(i)->object().name() + "_currentPrice", kShelf).value_or(-999.0f);
  }
  game::ShelfData* bar = nullptr;
  game::ChangeItemPrice* tag = nullptr;
  game::PriceChangeLayout* panel = nullptr;
  game::AcceptPrice* accept = nullptr;
};

// A tag whose second slot alone holds an item opens the panel for that item with that slot's price; an
// accepted price goes into every slot of the tag, the empty ones too, and is saved.
TEST_F(PricePanel, OpensForTheStockedSlotAndPricesEverySlotOfTheTag) {
  stock(1, "Cola", 2.5f);
  tag->CallChange();
  EXPECT_TRUE(hub->priceChangeUI->active_self());
  EXPECT_EQ(hub->globalPriceChange.get(), tag);
  EXPECT_EQ(tag->ItemID, "Cola");
  EXPECT_EQ(panel->MarketPrice->text, "市场价格:    <color=#14EE00>$</color>1.29");
  EXPECT_EQ(panel->CurrentPrice->text, "当前价格:  <color=#14EE00>$</color>2.5");
  EXPECT_EQ(panel->ItemImage->sprite, "sprites/items/cola.png");
  EXPECT_FLOAT_EQ(panel->tolerancePrice, 2.59f);
  step(2);  // the accept button starts with the panel

  type(" 3.75 ");
  EXPECT_FALSE(hub->priceChangeUI->active_self());
  EXPECT_EQ(toast_texts().back(), game::AcceptPrice::kChanged);
  EXPECT_FLOAT_EQ(hub->PriceWeChangeTo, 3.75f);
  for (std::size_t i = 0; i < bar->slotDataL.size(); ++i) {
    EXPECT_FLOAT_EQ(slot(static_cast<int>(i))->CurrentPrice, 3.75f) << i;
    EXPECT_FLOAT_EQ(saved(static_cast<int>(i)), 3.75f) << i;
  }
  EXPECT_EQ(accept->m_InputField->text(), " 3.75 ");  // the field keeps what was typed
}

// The cap and the refusals through the panel, with a tolerance of 5: a refused price changes no slot
// and keeps the panel open; text that is no finite number is only logged.
TEST_F(PricePanel, TypedPricesAreCappedAndOnlyNumbersAreTaken) {
  stock(0, "Cola", 2.5f);
  tag->CallChange();
  step(2);
  struct Case {
    const char* text;
    bool accepted;
    bool tooHigh;
  };
  const Case cases[] = {{"25", true, false},    {"25.01", false, true},  {"0", true, false},
                        {"-3", true, false},    {"abc", false, false},   {"nan", false, false},
                        {"inf", false, false},  {"-inf", false, false},  {"-1e39", false, false},
                        {"1e39", false, false}, {"0x1p3", false, false}, {"infinity", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    hub->priceChangeUI->set_active(true);
    panel->tolerancePrice = 5.0f;
    slot(0)->CurrentPrice = 7.0f;
    const std::size_t toasts = toast_texts().size();
    const std::size_t logged = plat::Log::count_containing(game::AcceptPrice::kInvalid);
    type(c.text);
    EXPECT_EQ(slot(0)->CurrentPrice != 7.0f, c.accepted);
    EXPECT_EQ(hub->priceChangeUI->active_self(), !c.accepted);
    EXPECT_EQ(toast_texts().size(), toasts + (c.accepted || c.tooHigh ? 1 : 0));
    if (c.tooHigh) {
      EXPECT_EQ(toast_texts().back(), game::AcceptPrice::kTooHigh);
    }
    EXPECT_EQ(plat::Log::count_containing(game::AcceptPrice::kInvalid),
              logged + (c.accepted || c.tooHigh ? 0 : 1));
  }
  expect_errors(8);  // one line for each text that is no price
}

TEST_F(PricePanel, NothingOnTheTagOrAnUnknownItemOpensNoPanel) {
  tag->CallChange();
  const std::string fill_first("填满货架来定价!\0\0\0\0\0\0", sizeof("填满货架来定价!") - 1 + 6);
  EXPECT_EQ(toast_texts(), Strings{fill_first});
  EXPECT_FALSE(hub->priceChangeUI->active_self());

  stock(2, "NoSuchThing", 1.0f);
  tag->CallChange();
  EXPECT_EQ(toast_texts().size(), 1u);
  EXPECT_FALSE(hub->priceChangeUI->active_self());
  EXPECT_EQ(hub->globalPriceChange.get(), nullptr);
}

}  // namespace
}  // namespace storetest
