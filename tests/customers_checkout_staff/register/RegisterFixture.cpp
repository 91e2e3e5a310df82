/*
 * Builds a small shop around one register in a headless world and gives the tests the actions of a
 * player and a customer. The constructor wires the shared hub and shop objects to the queue,
 * counter, cash register and terminal, then runs one frame. From there customer() puts somebody in
 * the queue, player_enters() opens the register, scan_all() taps the goods through, and tap() or
 * confirm() pays. Customers jump to their navigation targets, while the other waits run on the
 * world's own clock through run_until(), so a helper that depends on an earlier action has to wait
 * for it.
 */
#include "tests/customers_checkout_staff/register/RegisterFixture.h"

#include "customers_checkout_staff/customers/NPC.h"
#include "customers_checkout_staff/customers/SellData.h"
#include "customers_checkout_staff/props/InteractObject.h"
#include "customers_checkout_staff/register/BasketSellData.h"
#include "customers_checkout_staff/register/BasketTotalPrice.h"
#include "customers_checkout_staff/register/CashRegisterHandler.h"
#include "customers_checkout_staff/register/CashierQueue.h"
#include "customers_checkout_staff/register/CashierTrigger.h"
#include "customers_checkout_staff/register/DollarStatus.h"
#include "customers_checkout_staff/register/InputBank.h"
#include "customers_checkout_staff/register/Occupy.h"
#include "customers_checkout_staff/register/RotateMoveCamera.h"
#include "customers_checkout_staff/register/TapToBlowUp.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Run.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavDestination.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/shelves/AnimateObject.h"
#include "store_core/world/Layers.h"
#include "tests/store_core/StoreSystems.h"
#include "tests/support/ToastTexts.h"

namespace registertest {

// Stands on its NavDestination's target in every frame: a customer that walks instantly.
class InstantWalker : public plat::Component {
  PLAT_COMPONENT(InstantWalker)
  void on_update() override {
    // A customer without a destination component or a target stays where it is.
    const plat::NavDestination* d = get<plat::NavDestination>();
    if (const plat::GameObject* t = d ? d->target.get() : nullptr)
      transform().set_position(t->transform().position());
  }
};
PLAT_REFLECT(InstantWalker) {}

using plat::GameObject;
using plat::Vec3;

namespace {

// The position is in world space even when a parent is given, so children are not placed relative
// to it.
GameObject* point(plat::World& w, const std::string& name, Vec3 pos, GameObject* parent = nullptr) {
  GameObject* p = w.create(name, parent);
  p->transform().set_position(pos);
  return p;
}

// The edge has to stay small: tap() starts its ray 0.5 above the centre, and the default box
// reaches up only 0.1, so the ray begins outside it.
plat::BoxCollider* box(GameObject* g, float edge = 0.2f) {
  auto* b = g->add<plat::BoxCollider>();
  b->set_size(Vec3(edge, edge, edge));
  return b;
}

// Gives an object what a tap needs: the interactable layer and a collider for the ray to hit, and
// a role string that tells TapToBlowUp what to do.
GameObject* tappable(plat::World& w, const std::string& name, Vec3 pos, const std::string& role,
                     GameObject* parent = nullptr) {
  GameObject* g = point(w, name, pos, parent);
  g->set_layer(game::Layers::InteractableLayer);
  box(g);
  g->add<game::InteractObject>();
  g->add<game::TapToBlowUp>()->forWhatUse = role;
  return g;
}

}  // namespace

RegisterWorld::RegisterWorld() {
  // The reset comes before the host and its components exist, so nothing built below is touched by
  // it.
  plat::Run::reset();
  plat::HostOptions options;
  // No navigation mesh is needed, since InstantWalker moves the customers.
  options.navmesh = false;
  host_ = std::make_unique<plat::HeadlessHost>(options);
  plat::World& w = world();
  clips_ = testsupport::store_sound_clips();
  GameObject* toastTemplate = testsupport::make_toast_template(w);
  // One receipt line, with its item and price texts as children. The shop gets it as a prefab
  // further down, and the copies collect under the receipt object.
  GameObject* rowTemplate = w.create_template("ReceiptRow");
  auto* row = rowTemplate->add<game::BasketSellData>();
  row->ItemUI = w.create_template("Item", rowTemplate)->add<plat::Text>();
  row->PriceUI = w.create_template("Price", rowTemplate)->add<plat::Text>();

  GameObject* systems = w.create("Systems");
  shop = systems->add<game::ShopVariable>();
  hub = systems->add<game::GlobalVariables>();
  queue = systems->add<game::CashierQueue>();
  auto* sfx = testsupport::add_store_audio(w, systems, clips_);
  auto* toasts = testsupport::add_toast_panel(w, nullptr, toastTemplate);
  toastPanel = toasts->notifyContent.get();
  hub->sfxHandler = sfx;
  hub->notificationHandler = toasts;
  shop->cashierQueue = queue;

  // Interface.
  GameObject* ui = w.create("UI");
  leave = w.create("Leave", ui);
  leave->set_active(false);
  hub->OnscreenPad = w.create("Pad", ui);
  hub->TerminalUI = w.create("Terminal", ui);
  hub->TerminalUI->set_active(false);
  hub->nextDay = w.create("NextDay", ui);
  hub->nextDay->set_active(false);
  hub->InteractButton = w.create("Interact", ui)->add<plat::Button>();
  hub->EraserButton = w.create("Eraser", ui)->add<plat::Button>();
  terminalField = w.create("Input", hub->TerminalUI.get())->add<plat::InputField>();

  // The player and the register view.
  playerRig = point(w, "PlayerRig", Vec3(8, 0, 8));
  hub->VoskPivot = playerRig;
  playerBody = point(w, "Body", Vec3(8, 0, 8), playerRig);
  playerBody->set_tag("Player");
  box(playerBody);
  cashierView = point(w, "CashierView", Vec3(-7, 0.4f, 5));
  GameObject* pivot = point(w, "LookPivot", Vec3(-7, 0.4f, 5), cashierView);
  GameObject* cam = w.create("RegisterCamera", pivot);
  // The resting pose of the register camera. The payment tests expect the camera back at this
  // position after a card sale, so the two must change together.
  cam->transform().set_local_position(Vec3(0.598f, 1.17f, 0.084f));
  cam->transform().set_local_euler(Vec3(15.533f, -83.275f, -0.28f));
  cam->add<plat::Camera>();
  shop->shopCamera = cam;
  look = cashierView->add<game::RotateMoveCamera>();
  look->Camera = pivot;
  shop->shopMouse = look;
  // Hidden only after it is wired. It shows when the player takes the register, and tests check
  // that it is off again after leaving.
  cashierView->set_active(false);
  GameObject* zoneObject = point(w, "CashierZone", Vec3(-7, 0, 5));
  // The zone has no collider here; the tests call its trigger handler directly.
  zone = zoneObject->add<game::CashierTrigger>();
  zone->player = playerRig;
  zone->CashierCamera = cashierView;
  zone->Joystick = hub->OnscreenPad;
  zone->Leave = leave;
  leavePoint = point(w, "LeavePoint", Vec3(0, 0, 9));
  zone->LeavePoint = leavePoint;

  // The queue and the counter.
  for (int i = 0; i < 3; ++i) {
    GameObject* p = point(w, "Wait0" + std::to_string(i + 1), Vec3(-5, 0, 8.0f + static_cast<float>(i)));
    p->add<game::Occupy>();
    // Each spot goes into the test's list and the shop's list in the same order, so waits[i] is
    // the shop's spot i. The counter slots below follow the same rule.
    waits.push_back(p);
    shop->WaitCheckOut.emplace_back(p);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject* p =
        point(w, "Slot0" + std::to_string(i + 1), Vec3(-6, 1, 4.0f + 0.4f * static_cast<float>(i)));
    p->add<game::Occupy>();
    counter.push_back(p);
    shop->CheckoutSlots.emplace_back(p);
  }
  shop->EndCheckoutSlots.emplace_back(point(w, "ScanEnd", Vec3(-6, 1, 6)));
  unpackZone = point(w, "UnpackZone", Vec3(-5.2f, 0, 5));
  shop->UnpackZone = unpackZone;
  exitPoint = point(w, "ExitPoint", Vec3(0, 0, -8));
  shop->LeaveWaypoints.emplace_back(exitPoint);
  shop->arrowHelper = w.create("Arrow");

  // The screen.
  GameObject* screen = w.create("Screen");
  receipt = w.create("Content", screen);
  shop->ShopUIContent = receipt;
  shop->ShopUIContentPrefab = rowTemplate;
  GameObject* total = w.create("Total", screen);
  totalLabel = total->add<plat::Text>();
  total->add<game::BasketTotalPrice>();
  changeLabel = w.create("Change", screen)->add<plat::Text>();

  // The cash register: the drawer first, then the compartments and the money.
  GameObject* registerObject = point(w, "CashRegister", Vec3(-6.5f, 1, 3));
  reg = registerObject->add<game::CashRegisterHandler>();
  hub->cashRegisterHandler = reg;
  drawer = tappable(w, "Drawer", Vec3(-6.5f, 1, 2.5f), "CashRegister", registerObject);
  drawer->get<game::InteractObject>()->CashRegister = true;
  reg->changeText = changeLabel;
  reg->MoneyCanvas = w.create("MoneyOverlay", ui);
  reg->MoneyCanvas->set_active(false);
  reg->BillCanvas = w.create("BillOverlay", ui);
  reg->BillCanvas->set_active(false);
  reg->slotOut = point(w, "SlotOut", Vec3(-6.5f, 1.3f, 3.5f));
  reg->SmallCoinSlots.emplace_back(point(w, "Small01", Vec3(-6.2f, 1, 3.8f)));
  reg->BigCoinSlots.emplace_back(point(w, "Big01", Vec3(-6.2f, 1, 4.2f)));
  struct Money {
    const char* name;
    float value;
    bool coin;
    float x;
    // Points to the fixture member that receives the finished compartment, coinBox or billBox.
    GameObject** out;
  };
  for (const Money& m :
       {Money{"Coin025", 0.25f, true, 1.0f, &coinBox}, Money{"Bill05", 5.0f, false, 2.0f, &billBox}}) {
    // Each kind of money is a pair: a piece template that is laid out and can be tapped to go
    // back, and a compartment in the drawer that hands such pieces out.
    GameObject* piece = w.create_template(std::string("Money - ") + m.name);
    piece->set_layer(game::Layers::InteractableLayer);
    box(piece, 0.1f);
    piece->add<game::InteractObject>()->ChargebackBill = true;
    auto* value = piece->add<game::DollarStatus>();
    value->DollarValue = m.value;
    value->Coin = m.coin;
    piece->add<game::TapToBlowUp>()->forWhatUse = "Chargeback";
    // x spreads the compartments: the coin sits at -6.5 + 0.3 = -6.2 and the bill at -6.5 + 0.6 =
    // -5.9.
    GameObject* compartment = tappable(w, m.name, Vec3(-6.5f + 0.3f * m.x, 0.5f, 2.0f), "Dollar");
    auto* prop = compartment->get<game::InteractObject>();
    prop->DollarBill = true;
    prop->myFlyBack =
        point(w, "FlyBack", compartment->transform().position() + Vec3(0, 0.1f, 0), compartment);
    // The compartment repeats the value and kind of its piece and names the template through
    // moneyType, so both must be set from the same row.
    auto* cv = compartment->add<game::DollarStatus>();
    cv->DollarValue = m.value;
    cv->Coin = m.coin;
    cv->moneyType = piece;
    *m.out = compartment;
  }

  // The terminal.
  GameObject* term = point(w, "Terminal", Vec3(-6.5f, 1, 6.5f));
  terminal = term->add<game::InputBank>();
  terminal->terminalInput = terminalField;
  terminal->payGlow = w.create("Glow", term);
  terminal->arrow = shop->arrowHelper;
  // One frame lets the new components start before a test uses them.
  step();
}

RegisterWorld::~RegisterWorld() {
  // The scene is unloaded while the host is still there, because world() is reached through it.
  world().unload_scene();
  host_.reset();
}

// Creates a customer with its goods already in the basket and starts it on the way to the
// register. The world owns it; the returned pointer is valid only until the object is destroyed.
game::NPC* RegisterWorld::customer(const std::vector<Item>& items, Vec3 pos) {
  plat::World& w = world();
  GameObject* root = point(w, "Customer", pos);
  root->set_tag("NPC");
  root->add<plat::NavAgent>();
  root->add<plat::NavDestination>();
  root->add<InstantWalker>();
  auto* npc = root->add<game::NPC>();
  npc->Basket = w.create("Basket", root);
  npc->Bag = w.create("Bag", root);
  npc->Bag->set_active(false);
  npc->BankGlow = w.create("BankGlow", root);
  npc->CashGlow = w.create("CashGlow", root);
  // Card and cash sit on opposite sides of the customer, one unit apart, so that a tap hits just
  // one. Both stay hidden until the customer offers one of them.
  GameObject* card = tappable(w, "Card", pos + Vec3(0, 1, 0.5f), "Bankcard", root);
  card->get<game::InteractObject>()->BankCard = true;
  card->set_active(false);
  npc->BankCard = card;
  GameObject* cash = tappable(w, "Cash", pos + Vec3(0, 1, -0.5f), "Cashy", root);
  cash->get<game::InteractObject>()->CashHandy = true;
  cash->set_active(false);
  npc->CashHandy = cash;
  for (const Item& it : items) {
    GameObject* item = w.create("Item - " + it.id, npc->Basket.get());
    item->add<game::AnimateObject>();
    box(item);
    game::ItemClass record;
    record.ItemID = it.id;
    record.CurrentPrice = it.price;
    record.DefaultPrice = it.defaultPrice;
    item->add<game::SellData>()->ClassList.push_back(record);
    // Each item is both a child of the basket and an entry in the customer's list; the tests rely
    // on both.
    npc->myBasketItems.emplace_back(item);
  }
  step();  // the customer takes its components
  // Straight to the register: hiding the customer ends whatever its start began, and the walker stands
  // in for its agent.
  root->set_active(false);
  step();
  root->set_active(true);
  // Switched off after the customer is shown again and before its routine starts, so the agent and
  // InstantWalker do not both move it.
  npc->walkAgent->set_enabled(false);
  npc->start(npc->WaitAtMain());
  return npc;
}

// Passes the body tagged as the player to the handler. The rig itself stays where it is, so this
// can be repeated without walking out first.
void RegisterWorld::player_enters() { zone->on_trigger_enter(*playerBody->get<plat::BoxCollider>()); }

// The object carries no player tag, so it calls the queue without switching to cashier mode.
void RegisterWorld::something_enters() {
  GameObject* other = point(world(), "Passer", Vec3(-7, 0, 5));
  zone->on_trigger_enter(*box(other));
}

// Aims at the target's current position from 0.5 above, straight down, and runs one frame to
// handle the tap. For the drawer at y = 1 the ray starts at 1.5. Anything tappable in between
// would be hit first.
void RegisterWorld::tap(GameObject& target) {
  const Vec3 p = target.transform().position();
  host_->input()->tap_ray(plat::Ray{p + Vec3(0, 0.5f, 0), Vec3(0, -1, 0)});
  step();
}

void RegisterWorld::scan_all() {
  for (GameObject* slot : counter) {
    // With fewer than three goods the remaining slots are empty.
    if (slot->child_count() == 0) continue;
    // Both flags must be clear before a tap, or it would fall into an action still running. The
    // same wait afterwards means the last item is done when this returns.
    ASSERT_TRUE(run_until([this] { return !hub->InteractProgress && !shop->SellProgress; }));
    tap(*slot->child(0));
    ASSERT_TRUE(run_until([this] { return !hub->InteractProgress && !shop->SellProgress; }));
  }
}

// Calls the terminal directly instead of through its panel, so it also works while the panel is
// hidden. The tests use that to confirm with no card payment open.
void RegisterWorld::confirm(const std::string& typed) {
  terminalField->set_text(typed);
  terminal->FinishSet();
}

std::vector<std::string> RegisterWorld::toast_texts() const { return testsupport::toast_texts(toastPanel); }

}  // namespace registertest
