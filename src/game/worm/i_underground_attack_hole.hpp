#pragma once
// A scene object the worm can dive into: the component on the hole's trigger that gives the worm the
// hole's model. The hole's controller implements it.

namespace burrow {

class IUndergroundAttackHoleModel;
class Transform;

class IUndergroundAttackHole {
 public:
  virtual ~IUndergroundAttackHole() = default;
  // Null until the hole is set up. Lives as long as the hole's component.
  virtual IUndergroundAttackHoleModel* Model() = 0;
  // Where the hole is: the worm's release check measures from here.
  virtual const Transform& HoleTransform() const = 0;
  // The worm has just gone under this hole: the hole may show its timer over `diver` (which
  // outlives the dive or is checked as a scene object).
  virtual void OnDiveStarted(Transform& diver) { static_cast<void>(diver); }

 protected:
  IUndergroundAttackHole() = default;
  IUndergroundAttackHole(const IUndergroundAttackHole&) = default;
  IUndergroundAttackHole& operator=(const IUndergroundAttackHole&) = default;
};

}  // namespace burrow
