#pragma once
// The device's vibration motor, buzzed once when the hero takes a blow. Devices without one (desktop,
// headless runs) get the silent implementation.

namespace burrow {

class IVibration {
 public:
  virtual ~IVibration() = default;
  // One short buzz.
  virtual void Vibrate() = 0;
};

class NoVibration final : public IVibration {
 public:
  void Vibrate() override {}
};

}  // namespace burrow
