#pragma once
// The first-run hint: on a device that has never dismissed it, the hint view is made under the HUD
// when the level starts; once the hero has walked, the hint tells this controller, which stores that
// under its preference key so it never comes back.

#include <string>
#include <string_view>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {

class TutorialViewController;

class TutorialController final : public Behaviour {
 public:
  static constexpr std::string_view DEFAULT_PREFERENCE_KEY = "tqv_tutorial_ui";

  // Scene values: the hint's prefab address, where it hangs, and the preference that remembers it
  // was dismissed (empty: shown on every run).
  std::string _hintTemplate;
  Ref<Transform> _hudParent;
  std::string _preferenceKey{DEFAULT_PREFERENCE_KEY};

  // Remembers that the hint was dismissed (1 means "still to show").
  void DismissUI();
  // The hint on screen, or null.
  TutorialViewController* Hint() const { return _hint.Get(); }

 protected:
  void Start() override;

 private:
  Ref<TutorialViewController> _hint;
};

}  // namespace burrow
