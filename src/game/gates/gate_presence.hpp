#pragma once
// When an ordinary gate's door should shut: it counts the player's bodies inside the gate's volume
// and, once none is left, the seconds since the last one left. Re-entering before the delay is up
// keeps the door open and the wait starts again after the next exit.

namespace burrow {

class GatePresence {
 public:
  // `closeDelay`: seconds; negative or not a number counts as 0.
  explicit GatePresence(float closeDelay = 5.0f);

  void Enter() { ++_count; }
  // A leave without an enter never drives the count below 0.
  void Leave();
  // Advances the wait while the door is open and nobody is inside; true when the door should shut now
  // (the wait then starts from 0 again).
  bool Tick(bool doorOpen, float deltaTime);
  void Reset() { _closeTimer = 0.0; }

  int Count() const { return _count; }
  double CloseTimer() const { return _closeTimer; }
  float CloseDelay() const { return _closeDelay; }

 private:
  float _closeDelay;
  int _count = 0;
  // Summed in double: 300 frames of 1/60 s in float fall short of 5 s and would cost a frame.
  double _closeTimer = 0.0;
};

}  // namespace burrow
