#pragma once
// A small headless world for collision tests: an engine with physics, helpers to place objects with
// colliders, listeners that write every trigger message into one journal, and a mover that walks an
// object a fixed distance each physics step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/collision/box_collider.hpp"
#include "engine/collision/capsule_collider.hpp"
#include "engine/collision/physics.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"

namespace burrow::test {

// Writes "<own object>:<enter|stay|exit>:<other collider's object>".
class TriggerLog : public Behaviour {
 public:
  explicit TriggerLog(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    _journal.push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
  }
  std::vector<std::string>& _journal;
};

// Moves its object by `step` world units every physics step (after it has started).
class StepMover : public Behaviour {
 public:
  explicit StepMover(const glm::vec3& step) : _step(step) {}
  int moves = 0;

 protected:
  void FixedUpdate() override {
    transform().Translate(_step);
    ++moves;
  }

 private:
  glm::vec3 _step;
};

class CollisionWorld : public ::testing::Test {
 protected:
  GameObject& Spawn(const std::string& name, const glm::vec3& position, bool listen = true) {
    GameObject& object = engine.scene().CreateGameObject(name);
    object.transform().setPosition(position);
    if (listen) object.AddComponent<TriggerLog>(journal);
    return object;
  }
  SphereCollider& Sphere(const std::string& name, const glm::vec3& position, float radius,
                         bool trigger = false) {
    auto& collider = Spawn(name, position).AddComponent<SphereCollider>(radius);
    collider.setIsTrigger(trigger);
    return collider;
  }
  BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                   bool trigger = false) {
    auto& collider = Spawn(name, position).AddComponent<BoxCollider>(size);
    collider.setIsTrigger(trigger);
    return collider;
  }
  // One frame of exactly one physics step.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(Time::kFixedDeltaTime);
  }
  // Journal entries since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(journal);
    return taken;
  }

  std::vector<std::string> journal;
  Engine engine;
  Physics& physics = Physics::Get(engine);
};

using Journal = std::vector<std::string>;

}  // namespace burrow::test
