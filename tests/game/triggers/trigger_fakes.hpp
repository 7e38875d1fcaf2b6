#pragma once
// Places a zone can serve, each writing what it was asked into a shared journal, and the scene's
// player manager reduced to which body is the player, the fight flag and the mount signal.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/behaviour.hpp"
#include "game/economy/i_spendable.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/triggers/i_interactable.hpp"
#include "game/triggers/i_togglable_interaction.hpp"

namespace burrow::test {

using Journal = std::vector<std::string>;

// Tests choose who the player is by pointing `hero` and `worm` at scene objects. Writing `mounted`
// directly changes the answer without telling observers; SetMounted does both.
class FakePlayer final : public IPlayerManager {
 public:
  bool IsMounted() const override { return mounted; }
  const GameObject* HeroObject() const override { return hero; }
  const GameObject* WormObject() const override { return worm; }
  glm::vec3 ActorInControlPosition() const override { return {}; }
  bool HasLockedOnTarget() const override { return inCombat; }
  IObservable<bool>* MountChanges() override { return &mountChanges; }
  void RespawnHero() override {}
  void OnDamaged(float) override {}
  void PlayLevelUp() override {}
  void PlayLootCollected() override {}

  // The flag is stored before the signal goes out, so an observer that asks IsMounted during the
  // notification already gets the new value.
  void SetMounted(bool value) {
    mounted = value;
    mountChanges.Notify(value);
  }

  bool mounted = false;
  bool inCombat = false;
  const GameObject* hero = nullptr;
  const GameObject* worm = nullptr;
  Signal<bool> mountChanges;
};

class FakeInteractable final : public Behaviour, public IInteractable {
 public:
  explicit FakeInteractable(Journal& journal) : _journal(journal) {}
  IObservableValue<bool>& ShowBadge() override { return badge; }
  void Interact() override { _journal.push_back("interact"); }
  bool CanInteract() const override { return canInteract; }

  bool canInteract = true;
  ObservableValue<bool> badge{false};

 private:
  Journal& _journal;
};

// Paid in full after `stepsToFill` steps (never when 0).
class FakeSpendable final : public Behaviour, public ISpendable {
 public:
  explicit FakeSpendable(Journal& journal) : _journal(journal) {}
  IObservable<>& RequirementFilledSignal() override { return filled; }
  // The step is journaled before the signal, so whatever an observer writes in response lands
  // after this "spend". The equality makes the signal go out on one step only: with stepsToFill 2
  // the second call raises it, and a third call stays silent.
  void Spend() override {
    _journal.push_back("spend");
    if (++steps == stepsToFill) filled.Notify();
  }
  void OnSpendStop() override { _journal.push_back("stop"); }

  // Compared with the running total in `steps`, so a test that sets it midway has to add the steps
  // already taken.
  int stepsToFill = 0;
  int steps = 0;
  Signal<> filled;

 private:
  Journal& _journal;
};

class FakeTogglable final : public Behaviour, public ITogglableInteraction {
 public:
  explicit FakeTogglable(Journal& journal) : _journal(journal) {}
  void ToggleOn() override { _journal.push_back("on"); }
  void ToggleOff() override { _journal.push_back("off"); }
  IObservable<>& InteractionDoneSignal() override { return done; }

  // Neither toggle raises this; a test notifies it to play a place that finishes by itself.
  Signal<> done;

 private:
  Journal& _journal;
};

}  // namespace burrow::test
