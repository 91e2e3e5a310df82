#pragma once
// A small store built in code on the headless host (real physics, tweens, camera effects, recorded
// sound, in-memory saves): the hub with its context buttons and their HUD objects, the shop state, the
// sound player with 24 named clips, the toast panel, and an eye with the aim. Builders make the things
// the aim meets (units, bars with their two prompts, boxes, crates, tags, props, floors), each one box
// collider on its layer. Every test fails on a logged error it did not expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/app/HeadlessHost.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Log.h"
#include "platform/core/Run.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store_core/boxes/BoxDataHolder.h"
#include "store_core/boxes/SetTextData.h"
#include "store_core/build/BigBoxDataHolder.h"
#include "store_core/catalogue/DataCreator.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"
#include "store_core/hub/GlobalVariables.h"
#include "store_core/hub/ShopVariable.h"
#include "store_core/player/Raycasting.h"
#include "store_core/player/SetClick.h"
#include "store_core/prices/ChangeItemPrice.h"
#include "store_core/shelves/ShelfData.h"
#include "store_core/shelves/ShelfDataHolder.h"
#include "store_core/tools/InventoryHandler.h"
#include "store_core/vending/VendingMachineData.h"
#include "store_core/world/Layers.h"
#include "tests/store_core/StandIns.h"
#include "tests/support/LogCheckedTest.h"
#include "tests/support/ToastTexts.h"

namespace playertest {

using plat::GameObject;
using plat::LayerMask;
using plat::Vec3;

// A unit with one bar; the bar's two prompts start hidden, as in the templates.
struct Bar {
  GameObject* unit = nullptr;
  game::ShelfData* bar = nullptr;
  GameObject* fillPrompt = nullptr;
  GameObject* erasePrompt = nullptr;
};

class PlayerWorld : public testsupport::LogCheckedTest {
 public:
  PlayerWorld() {
    plat::Run::reset();
    host_ = std::make_unique<plat::HeadlessHost>();
    plat::Engine& e = host_->engine();
    input_ = e.service<plat::Input>();
    if (!input_) input_ = &e.add_service<plat::Input>();
    script_ = &input_->add_source<plat::ScriptedInput>();
    build_systems();
    build_hud();
  }
  ~PlayerWorld() override { host_.reset(); }

  plat::HeadlessHost& host() { return *host_; }
  plat::World& world() { return host_->world(); }
  void step(int frames = 1) { host_->run_frames(static_cast<std::uint64_t>(frames)); }
  void run_for(double seconds) { host_->run_for(seconds); }

  // ---- the eye and the aim ----
  // An eye at `pos` looking along +Z (or straight down), with the aim on it.
  game::Raycasting* add_aim(Vec3 pos = Vec3(0, 1.6f, 0), bool look_down = false) {
    eye = world().create("Eye");
    eye->transform().set_position(pos);
    if (look_down) eye->transform().set_euler_angles(Vec3(90, 0, 0));
    aim = eye->add<game::Raycasting>();
    aim->cameraRaycast = eye;
    return aim;
  }
  void look_at(Vec3 point) {
    eye->transform().set_rotation(plat::look_rotation(point - eye->transform().position()));
  }

  // ---- things the aim meets ----
  GameObject* solid(const std::string& name, int layer, Vec3 pos, Vec3 size = Vec3(1),
                    GameObject* parent = nullptr) {
    GameObject* o = world().create(name, parent);
    o->set_layer(layer);
    o->transform().set_position(pos);
    o->add<plat::BoxCollider>()->set_size(size);
    return o;
  }
  Bar bar(const std::string& name, Vec3 pos) {
    Bar b;
    b.unit = world().create(name);
    b.unit->add<game::ShelfDataHolder>();
    GameObject* level = solid("Bar", game::Layers::ShelfLevelLayer, pos, Vec3(1, 0.2f, 0.5f), b.unit);
    b.bar = level->add<game::ShelfData>();
    b.bar->holder = b.unit->get<game::ShelfDataHolder>();
    b.fillPrompt = prompt("FillPrompt", level, game::SetClick::kFill);
    b.erasePrompt = prompt("ErasePrompt", level, game::SetClick::kErase);
    b.bar->promptChildren = b.fillPrompt;
    b.bar->promptErase = b.erasePrompt;
    return b;
  }
  template <class T>
  T* thing(const std::string& name, int layer, Vec3 pos) {
    return solid(name, layer, pos)->template add<T>();
  }
  game::BoxDataHolder* box(const std::string& name, Vec3 pos, const std::string& item = "Cola") {
    auto* b = thing<game::BoxDataHolder>(name, game::Layers::BoxLayer, pos);
    b->UniqueID = name + "-id";
    b->secretItemId = item;
    return b;
  }

  // ---- reading the HUD ----
  // The context objects shown, by field name, in the order of the hub's fields.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    const std::pair<const char*, const plat::Ref<GameObject>*> objects[] = {
        {"Interact", &hub->Interact},
        {"EraseShelf", &hub->EraseShelf},
        {"ChangePrice", &hub->ChangePrice},
        {"DestroyB", &hub->DestroyB},
        {"Move", &hub->Move},
        {"Unpack", &hub->Unpack},
        {"Fill", &hub->Fill},
        {"pickUp", &hub->pickUp},
        {"drop", &hub->drop},
        {"dataObject", &hub->dataObject}};
    for (auto& [name, ref] : objects)
      if ((*ref)->active_in_hierarchy()) out.push_back(name);
    return out;
  }
  // The context buttons with a listener; each has at most one.
  std::vector<std::string> bound() const {
    std::vector<std::string> out;
    for (auto& [name, ref] : buttons()) {
      const std::size_t n = (*ref)->on_click.listener_count();
      EXPECT_LE(n, 1u) << name << " acts on more than one object";
      if (n > 0) out.push_back(name);
    }
    return out;
  }
  static void press(const plat::Ref<plat::Button>& b) { b->on_click.invoke(); }

  // How many toasts with this text are up, and how often a clip played.
  std::size_t toasts(const std::string& text) const {
    const std::vector<std::string> texts = testsupport::toast_texts(toastPanel);
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
  }
  std::size_t sounds(int number) const {
    return plat::Audio::find()->recording()->count("sfx" + std::to_string(number));
  }
  static std::size_t logged(const std::string& part) { return plat::Log::count_containing(part); }
  // What a button's code listeners call: each listener's object and method name.
  using Calls = std::vector<std::pair<const plat::Object*, std::string>>;
  static Calls calls(const plat::Ref<plat::Button>& button) {
    Calls out;
    for (const auto& c : button->on_click.listener_calls()) out.emplace_back(c.target, c.method);
    return out;
  }

  void hold_eraser() {
    *game::InventoryHandler::currentInventoryItem = "Eraser";
    *game::InventoryHandler::holdingSomething = true;
  }

  game::GlobalVariables* hub = nullptr;
  game::ShopVariable* shop = nullptr;
  game::DataCreator* catalogue = nullptr;
  game::SetTextData* panel = nullptr;
  GameObject* toastPanel = nullptr;
  GameObject* eye = nullptr;
  game::Raycasting* aim = nullptr;
  plat::Input* input_ = nullptr;
  plat::ScriptedInput* script_ = nullptr;

 private:
  std::vector<std::pair<const char*, const plat::Ref<plat::Button>*>> buttons() const {
    return {{"InteractButton", &hub->InteractButton},
            {"eraseShelfButton", &hub->eraseShelfButton},
            {"eraseAllShelfButton", &hub->eraseAllShelfButton},
            {"ChangePriceButton", &hub->ChangePriceButton},
            {"DestroyButton", &hub->DestroyButton},
            {"MoveButton", &hub->MoveButton},
            {"UnpackButton", &hub->UnpackButton},
            {"FillButton", &hub->FillButton},
            {"pickupButton", &hub->pickupButton},
            {"dropButton", &hub->dropButton}};
  }

  GameObject* prompt(const std::string& name, GameObject* bar, const char* way) {
    GameObject* p = world().create(name, bar);
    p->add<game::SetClick>()->CLickWay = way;
    p->set_active(false);
    return p;
  }

  void build_systems() {
    GameObject* systems = world().create("Systems");
    hub = systems->add<game::GlobalVariables>();
    shop = systems->add<game::ShopVariable>();
    systems->add<plat::AudioSource>();
    auto* sfx = systems->add<game::SFXHandler>();
    for (int i = 0; i < 24; ++i) {
      clips_.push_back(std::make_unique<plat::AudioClip>());
      clips_.back()->name = "sfx" + std::to_string(i);
      sfx->clips.push_back(clips_.back().get());
    }
    hub->sfxHandler = sfx;

    catalogue = systems->add<game::DataCreator>();
    game::ItemClassData cola;
    cola.ItemNameENG = "Cola";
    cola.ItemImage = "sprites/items/cola.png";
    catalogue->itemDataList.push_back(cola);
    hub->itemData = catalogue;

    toastPanel = world().create("Toasts");
    GameObject* toast = world().create_template("Toast");
    GameObject* inner = world().create_template("Panel", toast);
    world().create_template("Label", inner)->add<plat::Text>();
    auto* toasts = systems->add<game::NotificationHandler>();
    toasts->notifyContent = toastPanel;
    toasts->notifyPrefab = toast;
    hub->notificationHandler = toasts;
  }

  // One object per context button, hidden; Fill carries its button on a child, EraseShelf carries the
  // erase-all button itself with the erase-bar button on a child (so both come back with EraseShelf).
  void build_hud() {
    GameObject* hud = world().create("HUD");
    auto pair = [&](const char* name, plat::Ref<GameObject>& shown, plat::Ref<plat::Button>* button) {
      GameObject* o = world().create(name, hud);
      if (button) *button = o->add<plat::Button>();
      shown = o;
      o->set_active(false);
      return o;
    };
    pair("Interact", hub->Interact, &hub->InteractButton);
    pair("ChangePrice", hub->ChangePrice, &hub->ChangePriceButton);
    pair("DestroyB", hub->DestroyB, &hub->DestroyButton);
    pair("Move", hub->Move, &hub->MoveButton);
    pair("Unpack", hub->Unpack, &hub->UnpackButton);
    pair("pickUp", hub->pickUp, &hub->pickupButton);
    pair("drop", hub->drop, &hub->dropButton);
    GameObject* fill = pair("Fill", hub->Fill, nullptr);
    hub->FillButton = world().create("FillButton", fill)->add<plat::Button>();
    GameObject* erase = pair("EraseShelf", hub->EraseShelf, &hub->eraseAllShelfButton);
    hub->eraseShelfButton = world().create("EraseBar", erase)->add<plat::Button>();
    hub->EraserButton = world().create("Eraser", hud)->add<plat::Button>();

    GameObject* data = pair("dataObject", hub->dataObject, nullptr);
    panel = data->add<game::SetTextData>();
    panel->ItemName = world().create("Name", data)->add<plat::Text>();
    panel->icoSprite = world().create("Icon", data)->add<plat::Image>();
    panel->Trash = "sprites/EmptyBox.png";
  }

  std::unique_ptr<plat::HeadlessHost> host_;
  std::vector<std::unique_ptr<plat::AudioClip>> clips_;
};

}  // namespace playertest
