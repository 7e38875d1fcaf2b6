#pragma once
// Whether the player can reach the debug cheats: always in a debug build; in any other only when
// the run asked for them (`burrow --cheats`). Set once before the level loads.

namespace burrow {

class CheatSwitch {
 public:
  static void SetRequested(bool requested) { Requested() = requested; }
  static bool ShowShop() {
#ifndef NDEBUG
    return true;
#else
    return Requested();
#endif
  }

 private:
  static bool& Requested() {
    static bool requested = false;
    return requested;
  }
};

}  // namespace burrow
