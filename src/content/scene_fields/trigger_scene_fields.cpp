/*
 * Registers the scene keys of four kinds of interaction zone and of one test entity. The timing
 * keys the zones share come from a single template, whose returned builder lets a zone add keys of
 * its own.
 */
#include "content/scene_fields/trigger_scene_fields.hpp"

#include "engine/level/scene_fields.hpp"
#include "game/triggers/cta_trigger.hpp"
#include "game/triggers/interaction_trigger.hpp"
#include "game/triggers/spend_trigger.hpp"
#include "game/triggers/test_interactive_entity.hpp"
#include "game/triggers/toggle_trigger.hpp"

namespace burrow {
namespace {

// Uses lambdas because the timing values sit inside the nested _setting, not directly on the
// trigger. They return no message, so a time is stored as given.
template <typename TTrigger>
SceneFields::Builder<TTrigger> RegisterTiming(const char* typeName) {
  // The builder's type depends on TTrigger, so Property needs the template keyword before it to be
  // parsed as a template call.
  return SceneFields::Register<TTrigger>(typeName)
      .template Property<float>(
          "_triggerCooldown",
          [](TTrigger& trigger, float seconds) { trigger._setting._triggerCooldown = seconds; })
      .template Property<float>(
          "_triggerDelaySeconds",
          [](TTrigger& trigger, float seconds) { trigger._setting._triggerDelaySeconds = seconds; })
      .template Property<bool>("_continuous", [](TTrigger& trigger, bool continuous) {
        trigger._setting._continuous = continuous;
      });
}

}  // namespace

void RegisterTriggerSceneFields() {
  RegisterTiming<InteractionTrigger>("InteractionTrigger")
      .Field("_checkIfCanTick", &InteractionTrigger::_checkIfCanTick);
  RegisterTiming<CtaTrigger>("CtaTrigger");
  RegisterTiming<SpendTrigger>("SpendTrigger");
  RegisterTiming<ToggleTrigger>("ToggleTrigger");
  // Nothing to set; listed so a level may name it without a warning.
  SceneFields::Register<TestInteractiveEntity>("TestInteractiveEntity");
}

}  // namespace burrow
