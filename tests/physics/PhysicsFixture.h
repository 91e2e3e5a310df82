/*
 * Gives each physics test its own engine with the physics service added in SetUp, and builders
 * that place objects in that engine's world. Tests build a scene, advance it with frames(), then
 * query physics or read a TriggerLog. A derived fixture that overrides SetUp must call this one
 * first, since physics is null until then.
 */
#pragma once
// A running engine with real physics, 10 ms frames, and builders for the small scenes the tests use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

// Layers of the test scenes; a game names its own (LayerMask::name_layer).
struct TestLayers {
  static constexpr int BoxLayer = 6;
  static constexpr int FloorLayer = 7;
  // Used by number only: SetUp names the other two layers, not this one.
  static constexpr int FixtureLayer = 11;
};

// Records every trigger call on its object as "enter:Name", "stay:Name", "exit:Name".
class TriggerLog : public plat::Component {
  PLAT_COMPONENT(TriggerLog)
  std::vector<std::string> events;
  void on_trigger_enter(plat::Collider& c) override { events.push_back("enter:" + c.object().name()); }
  void on_trigger_stay(plat::Collider& c) override { events.push_back("stay:" + c.object().name()); }
  void on_trigger_exit(plat::Collider& c) override { events.push_back("exit:" + c.object().name()); }
  // Empties the log, so each call returns only the events since the last one.
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFrameNs = 10'000'000;
  // Must equal kFrameNs in seconds, as tests scale moves by it while the engine ticks kFrameNs.
  static constexpr float kDt = 0.01f;

  plat::Engine engine;
  plat::Physics* physics = nullptr;

  void SetUp() override {
    // Tests count log messages, so earlier ones must go.
    plat::Log::clear();
    plat::LayerMask::name_layer(TestLayers::BoxLayer, "BoxLayer");
    plat::LayerMask::name_layer(TestLayers::FloorLayer, "FloorLayer");
    physics = &engine.add_service<plat::Physics>();
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.tick(kFrameNs);
  }

  plat::GameObject* box(const std::string& name, plat::Vec3 pos, plat::Vec3 size = plat::Vec3(1),
                        int layer = 0, plat::GameObject* parent = nullptr) {
    plat::GameObject* o = engine.world().create(name, parent);
    o->set_layer(layer);
    // World space even under a parent: a unit box at y = 3 below a parent at y = 3 has its top at
    // 3.5.
    o->transform().set_position(pos);
    o->add<plat::BoxCollider>()->set_size(size);
    return o;
  }
  // A 20 x 20 floor whose top is at y = 0.
  plat::GameObject* floor(int layer = TestLayers::FloorLayer) {
    // Centre -0.5 plus half the height of 1 puts the top at 0.
    return box("Floor", plat::Vec3(0, -0.5f, 0), plat::Vec3(20, 1, 20), layer);
  }
  plat::GameObject* dynamic_box(const std::string& name, plat::Vec3 pos, plat::Vec3 size = plat::Vec3(1)) {
    plat::GameObject* o = box(name, pos, size, TestLayers::BoxLayer);
    o->add<plat::RigidBody>();
    return o;
  }
  TriggerLog* trigger(const std::string& name, plat::Vec3 pos, plat::Vec3 size = plat::Vec3(2)) {
    plat::GameObject* o = engine.world().create(name);
    // Keeps the volume out of default ray queries.
    o->set_layer(plat::LayerMask::IgnoreRay);
    o->transform().set_position(pos);
    auto* c = o->add<plat::BoxCollider>();
    c->set_size(size);
    c->set_trigger(true);
    return o->add<TriggerLog>();
  }
  static plat::BoxCollider* collider(plat::GameObject* o) { return o->get<plat::BoxCollider>(); }
  static plat::RigidBody* body(plat::GameObject* o) { return o->get<plat::RigidBody>(); }
};

using Events = std::vector<std::string>;
