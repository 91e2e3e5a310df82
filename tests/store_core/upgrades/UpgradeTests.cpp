// The upgrade cards, the first run's naming panel with its starting money, and the colour picker.
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/ordering/SpawnBox.h"
#include "store_core/save/SaveGameData.h"
#include "store_core/upgrades/CheckMyStatus.h"
#include "store_core/upgrades/ColorPicker.h"
#include "store_core/upgrades/ShopName.h"
#include "tests/store_core/StoreFixture.h"
#include "tests/support/ToastTexts.h"

namespace storetest {
namespace {

using game::SaveGameData;

struct Card {
  game::CheckMyStatus* status = nullptr;
  plat::GameObject* owned = nullptr;
  plat::GameObject* buy = nullptr;
};

class Upgrades : public StoreTest {
 protected:
  Upgrades() {
    extend_scene_ = [this](plat::World& w, Scene& s) {
      plat::GameObject* ui = s.toastPanel->parent();
      hud_ = w.create("HUD", ui);
      pad_ = w.create("Pad", hud_);
      computer_ = w.create("Computer", ui);
      computer_->set_active(computerActive_);
      const char* kinds[] = {"Expand", "ExpandLV2", "CanColor"};
      const float prices[] = {1500, 3000, 300};
      for (int i = 0; i < 3; ++i) {
        plat::GameObject* o = w.create(kinds[i], computer_);
        Card c;
        c.status = o->add<game::CheckMyStatus>();
        c.status->checkWhat = kinds[i];
        c.status->myPrice = prices[i];
        c.owned = w.create("Owned", o);
        c.buy = w.create("BuyButton", o);
        c.owned->set_active(false);
        c.buy->set_active(i != 1);  // the second expansion's buy button starts hidden
        c.status->Unlocked = c.owned;
        c.status->Buy = c.buy;
        cards_[i] = c;
      }
      cards_[0].status->lv2Buy = cards_[1].buy;

      // The naming panel of the store scene, with its field and tutorial button.
      shopName_ = s.namePanel->add<game::ShopName>();
      field_ = w.create("Input", s.namePanel)->add<plat::InputField>();
      shopName_->ShopNameField = field_;
      tutorialButton_ = w.create("TutorialButton", s.namePanel)->add<plat::Button>();
      shopName_->ReTutorial = tutorialButton_;

      picker_ = w.create("ColorPicker", ui);
      colour_ = picker_->add<game::ColorPicker>();
      for (auto* slider : {&colour_->redSlider, &colour_->greenSlider, &colour_->blueSlider}) {
        auto* sl = w.create("Slider", picker_)->add<plat::Slider>();
        sl->set_value_without_notify(1.0f);
        *slider = sl;
      }
      colour_->playerMaterial = &shopPaint_;
      picker_->set_active(false);

      s.hub->HUD = hud_;
      s.hub->OnscreenPad = pad_;
      s.hub->ComputerUI = computer_;
      s.hub->spawnBox = s.hub->object().add<game::SpawnBox>();
    };
  }
  void start(float balance) {
    save().save("Balance", balance);
    save().save("Tutorial", true);
    load_store();
    step(2);
  }
  std::string last_toast() {
    const std::vector<std::string> texts = testsupport::toast_texts(scene_.toastPanel);
    return texts.empty() ? std::string() : texts.back();
  }

  bool computerActive_ = true;
  Card cards_[3];
  plat::GameObject* hud_ = nullptr;
  plat::GameObject* pad_ = nullptr;
  plat::GameObject* computer_ = nullptr;
  game::ShopName* shopName_ = nullptr;
  plat::InputField* field_ = nullptr;
  plat::Button* tutorialButton_ = nullptr;
  plat::GameObject* picker_ = nullptr;
  game::ColorPicker* colour_ = nullptr;
};

TEST_F(Upgrades, ABalanceOfThePriceBuysAndOneCentLessDoesNot) {
  struct Case {
    int card;
    float balance;
    bool bought;
    const char* key;
  };
  const Case cases[] = {{0, 1500.0f, true, "ShopExpanded"},
                        {0, 1499.99f, false, "ShopExpanded"},
                        {2, 300.0f, true, "CanColor"},
                        {2, 299.99f, false, "CanColor"}};
  for (const Case& c : cases) {
    plat::Run::reset();
    for (const char* k : {"ShopExpanded", "ShopExpandedLV2", "CanColor"}) save().remove(k);
    start(c.balance);
    cards_[c.card].status->TryBuy();
    EXPECT_EQ(last_toast(), c.bought ? "ITEM UNLOCKED!" : "没有足够的资金!") << c.balance;
    EXPECT_EQ(SaveGameData::Balance.get(), c.bought ? 0.0f : c.balance) << c.balance;
    EXPECT_EQ(save().exists(c.key), c.bought) << c.key;
    EXPECT_EQ(cards_[c.card].owned->active_self(), c.bought);
    EXPECT_EQ(cards_[c.card].buy->active_self(), !c.bought);
    EXPECT_EQ(audio().count(clip_name(8)), c.bought ? 1u : 0u);
    audio().clear();
    if (c.card == 0) {
      EXPECT_EQ(scene_.wall1->active_self(), !c.bought) << "the wall goes with the purchase";
      EXPECT_EQ(cards_[1].buy->active_self(), c.bought) << "the second expansion is offered at once";
    }
  }
}

TEST_F(Upgrades, TheSecondExpansionWaitsForTheFirstAndKeepsItsWall) {
  start(5000.0f);
  // Not offered while the first is not owned: the card keeps the look the scene gave it.
  EXPECT_FALSE(cards_[1].buy->active_self());
  EXPECT_FALSE(cards_[1].owned->active_self());
  cards_[0].status->TryBuy();
  cards_[1].status->TryBuy();
  EXPECT_EQ(SaveGameData::Balance.get(), 500.0f);
  EXPECT_FALSE(scene_.wall2->active_self());
  EXPECT_EQ(save().load<bool>("ShopExpandedLV2"), true);
  EXPECT_TRUE(cards_[1].owned->active_self());

  // The next day the cards and walls follow the stored flags.
  reload_store();
  step(2);
  EXPECT_TRUE(cards_[0].owned->active_self());
  EXPECT_FALSE(cards_[0].buy->active_self());
  EXPECT_TRUE(cards_[1].owned->active_self());
  EXPECT_FALSE(scene_.wall1->active_self());
  EXPECT_FALSE(scene_.wall2->active_self());
  EXPECT_TRUE(cards_[2].buy->active_self());
}

// The cards read the flags the restore has already read, also while stored boxes still come back one
// every 0.2 s, so a card never offers what is owned.
TEST_F(Upgrades, ACardStartingWhileBoxesComeBackShowsWhatIsOwned) {
  save().save("ShopExpanded", true);
  save().save("CanColor", true);
  save().save("prefabData", std::vector<std::string>{"B1", "B2", "B3", "B4", "B5"});
  start(2000.0f);
  EXPECT_FALSE(scene_.save->loadedStuff) << "the boxes are still coming back";
  EXPECT_TRUE(cards_[0].owned->active_self());
  EXPECT_FALSE(cards_[0].buy->active_self());
  EXPECT_TRUE(cards_[2].owned->active_self());
  EXPECT_TRUE(cards_[1].buy->active_self());
}

// ---- the naming panel ---------------------------------------------------------------------------------

TEST_F(Upgrades, TheFirstRunPaysTheStartingMoneyOnceOverTwoDays) {
  load_store();  // an empty save
  step(3);
  EXPECT_TRUE(scene_.namePanel->active_self());
  EXPECT_EQ(SaveGameData::Balance.get(), 700.0f);
  EXPECT_EQ(save().load<float>("Balance"), 700.0f);
  EXPECT_FALSE(tutorialButton_->interactable);
  field_->set_text("Corner Grocer");
  shopName_->SetShopName();
  scene_.namePanel->set_active(false);
  EXPECT_EQ(scene_.shopName->text, "Corner Grocer");

  reload_store();
  step(3);
  EXPECT_FALSE(scene_.namePanel->active_self());
  EXPECT_EQ(SaveGameData::Balance.get(), 700.0f);
  EXPECT_EQ(scene_.shopName->text, "Corner Grocer");
}

// The first-run marker and the starting money reach the save in the same frame (and so in the same
// commit): no frame ends with the marker saved and the money not, so a run killed after the restore but
// before the panel paid is a first run again at the next start, and pays once then.
TEST_F(Upgrades, TheFirstRunMarkerIsSavedWithTheStartingMoney) {
  load_store();  // an empty save
  int frames = 0;
  while (!save().exists("Balance") && frames < 5) {
    EXPECT_FALSE(save().exists("Tutorial")) << "the marker came " << frames << " frames before the money";
    step();
    ++frames;
  }
  ASSERT_TRUE(save().exists("Balance"));
  EXPECT_TRUE(save().exists("Tutorial"));
  EXPECT_EQ(save().load<float>("Balance"), 700.0f);
}

TEST_F(Upgrades, TheNamingPanelPaysEachTimeItStartsWithTutorialOff) {
  start(10.0f);
  scene_.namePanel->set_active(true);
  step(2);
  EXPECT_EQ(SaveGameData::Balance.get(), 710.0f);
  reload_store();
  step(2);
  scene_.namePanel->set_active(true);
  step(2);
  EXPECT_EQ(SaveGameData::Balance.get(), 1410.0f);
  reload_store();
  shopName_->tutorial = true;  // a panel with tutorial on pays nothing
  step(2);
  scene_.namePanel->set_active(true);
  step(2);
  EXPECT_EQ(SaveGameData::Balance.get(), 1410.0f);
  EXPECT_TRUE(tutorialButton_->interactable);
}

TEST_F(Upgrades, AnyTextIsANameAndIsStoredAsItIs) {
  start(0.0f);
  for (const std::string& name : {std::string(""), std::string("'); DELETE FROM entries; --"),
                                  std::string("a\0b", 3), std::string(300, 'x')}) {
    field_->set_text_without_notify(name);
    shopName_->SetShopName();
    EXPECT_EQ(save().load<std::string>("ShopName"), name);
    EXPECT_EQ(scene_.shopName->text, name);
  }
}

// ---- the colour picker --------------------------------------------------------------------------------

TEST_F(Upgrades, ClosingThePickerStoresTheColourAlsoUntouched) {
  start(0.0f);
  shopPaint_.color = plat::Color{0.2f, 0.4f, 0.6f, 1.0f};
  picker_->set_active(true);
  step();
  EXPECT_FALSE(hud_->active_self());
  EXPECT_FALSE(pad_->active_self());
  EXPECT_FALSE(computer_->active_self());
  picker_->set_active(false);
  EXPECT_TRUE(hud_->active_self());
  EXPECT_TRUE(computer_->active_self());
  auto stored = save().load<plat::Color>("ShopColor");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->g, 0.4f);

  // A second opening in the scene leaves the interface shown; a slider tints the paint.
  picker_->set_active(true);
  step();
  EXPECT_TRUE(hud_->active_self());
  colour_->greenSlider->set_value_without_notify(0.0f);
  colour_->UpdateColor();
  EXPECT_EQ(shopPaint_.color.r, 1.0f);
  EXPECT_EQ(shopPaint_.color.g, 0.0f);
  picker_->set_active(false);
  EXPECT_EQ(save().load<plat::Color>("ShopColor")->g, 0.0f);

  // A picker still open when the scene goes closes nothing and stores nothing.
  picker_->set_active(true);
  colour_->blueSlider->set_value_without_notify(0.0f);
  colour_->UpdateColor();
  reload_store();
  EXPECT_EQ(save().load<plat::Color>("ShopColor")->b, 1.0f);
}

}  // namespace
}  // namespace storetest
