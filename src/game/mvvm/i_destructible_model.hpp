#pragma once
// A model whose owning system ends it: after Destroy() the model has no observers, holds no
// subscriptions and is not used again (its memory stays with the owner until the level is dropped).

namespace burrow {

class IDestructibleModel {
 public:
  virtual ~IDestructibleModel() = default;

  // Ends the model. Called once by the owning system, at the latest when that system is cleaned.
  virtual void Destroy() = 0;

 protected:
  IDestructibleModel() = default;
  IDestructibleModel(const IDestructibleModel&) = default;
  IDestructibleModel& operator=(const IDestructibleModel&) = default;
};

}  // namespace burrow
