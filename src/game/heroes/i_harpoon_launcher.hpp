#pragma once
// A harpoon launcher on the worm, as the player manager drives it: it works only while the hero
// rides and the worm is in the launcher's state (in its underground attack for a launcher of the
// attack, above ground for the others), and it takes the range ring when it is the weapon in use.

namespace burrow {

class IHarpoonLauncher {
 public:
  virtual ~IHarpoonLauncher() = default;

  // Off releases every hook's target and hides the ring.
  virtual void SetActive(bool harpoonActive) = 0;
  // The ring follows this launcher with its reach.
  virtual void SetDamageRangeUI() = 0;
  // Whether the launcher works during the underground attack instead of above ground.
  virtual bool IsUndergroundAttack() = 0;
};

}  // namespace burrow
