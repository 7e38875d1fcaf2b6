#pragma once
// The worm as the player manager drives it: started with the worm's model, observed for its dive,
// carrying the hero on its anchor and reset at its respawn point. The worm controller implements it,
// so the player manager needs nothing else of the worm's room.

#include <cstdint>

#include "game/mvvm/i_observable_value.hpp"
#include "game/worm/worm_state.hpp"

namespace burrow {

class IHeroModel;
class PlayerManager;
class PlayerMovementController;
class Transform;

class IWormActor {
 public:
  virtual ~IWormActor() = default;

  // Keeps both (they outlive the worm's use of them) and puts the worm on the surface.
  virtual void StartUp(PlayerManager& manager, IHeroModel& wormModel) = 0;
  virtual IObservableValue<WormState>& CurrentState() = 0;
  // Where the hero sits while riding; null when the scene gives none.
  virtual Transform* HeroAnchorPoint() const = 0;
  virtual Transform& ActorTransform() = 0;
  virtual PlayerMovementController* Movement() const = 0;
  // Back on the surface at the respawn point, whatever it was doing.
  virtual void ResetWorm(Transform& wormRespawnPoint) = 0;
  // Segments of the worm's body (0 without a body).
  virtual int32_t BodySegmentsCount() const = 0;

 protected:
  IWormActor() = default;
  IWormActor(const IWormActor&) = default;
  IWormActor& operator=(const IWormActor&) = default;
};

}  // namespace burrow
