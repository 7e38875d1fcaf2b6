#pragma once
// A scene object that decides itself what being locked means (the vault's collect point keeps its
// zone but refuses cargo); lock controllers call it instead of switching the object off.

namespace burrow {

class ILockObject {
 public:
  virtual ~ILockObject() = default;

  virtual void SetLockActive(bool active) = 0;

 protected:
  ILockObject() = default;
  ILockObject(const ILockObject&) = default;
  ILockObject& operator=(const ILockObject&) = default;
};

}  // namespace burrow
