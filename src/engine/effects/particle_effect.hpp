#pragma once
// A burst or stream of small sprites: running dust, the bite, loot sparkles, level-up rings,
// explosions. The effect simulates its particles itself (positions, speeds, sizes, colours, ages) so
// the app only draws a camera-facing sprite per particle, `size` across, in the particle's colour
// times the renderer's colour; every random draw comes from the game's shared Random, so a seed
// replays the same particles.
//
// Emission runs in cycles of `duration` seconds (repeating when `loop`): a steady rate per second
// plus bursts at set times of the cycle. Particles start inside a sphere of `shapeRadius` around the
// object and fly outwards at `startSpeed`, pulled down by gravity × `gravityModifier`, and die after
// `startLifetime` seconds. In Local simulation space they move with the object; in World space they
// stay where they were emitted.
//
// Playing: Play starts emitting (a paused effect resumes, a stopped one starts a new cycle); Stop
// ends emission and lets the live particles run out (or clears them with StopEmittingAndClear);
// Clear removes the live particles. By default each acts on the effects of the child objects too.
// An effect only runs while it is live (enabled on an active object): activating one with
// `playOnAwake` plays it, deactivating it stops and clears it, as engines do. The RenderWorld advances
// live effects once per frame after LateUpdate, in scaled time (unscaled when asked).
//
// States: isPlaying is true while emitting and while particles remain after a stop or after the last
// cycle; isEmitting only while new particles can come; isStopped once nothing is left; isPaused after
// Pause until Play.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"

namespace burrow {

class Random;

struct Particle {
  glm::vec3 position{0.0f};  // in the effect's simulation space (local or world)
  glm::vec3 velocity{0.0f};  // units per second, same space
  float size = 1.0f;         // world units across
  Color color = Colors::White;
  float age = 0.0f;       // seconds since birth
  float lifetime = 1.0f;  // seconds it lives
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 0;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleEffect final : public Renderer {
 public:
  static constexpr float kMinDuration = 0.05f;
  static constexpr float kGravity = 9.81f;

  // Read live every step, so they may change while the effect plays. Values out of range are taken
  // at the nearest sensible one (durations at least kMinDuration, counts and rates at least 0).
  struct Settings {
    float duration = 5.0f;  // seconds per cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // units per second
    float startSize = 1.0f;      // units
    Color startColor = Colors::White;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 1.0f;  // units
  };

  ParticleEffect();
  // With its settings from the start, so `playOnAwake` is already the prefab's when the effect goes
  // live inside AddComponent.
  explicit ParticleEffect(Settings settings);

  Settings& settings() { return _settings; }
  const Settings& settings() const { return _settings; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles at once (not counted against the rate), whatever the state.
  void Emit(int count);
  // Advances this effect alone by `seconds` (tools and tests; the frame does it for live effects).
  void Simulate(float seconds);

  bool isPlaying() const;
  bool isEmitting() const;
  bool isPaused() const { return _state == State::Paused; }
  bool isStopped() const { return _state == State::Stopped && _particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds into the current cycle.
  float time() const { return _time; }

  // The live particles, oldest first, in simulation space.
  const std::vector<Particle>& particles() const { return _particles; }
  // A particle's position in the world.
  glm::vec3 WorldPosition(const Particle& particle) const;
  // Copies of the live particles with world positions and velocities; returns how many.
  int GetParticles(std::vector<Particle>& out) const;

  Bounds bounds() const override;

 protected:
  void AdvanceFrame(const Time& time) override;
  void OnJoinWorld() override;
  void OnLeaveWorld() override;

 private:
  enum class State { Stopped, Playing, Paused };

  void PlaySelf();
  void Spawn(float age, Random& random);
  void EmitDuring(float span, float endOffset, Random& random);
  template <typename Fn>
  void ForEachEffect(bool withChildren, bool includeInactive, Fn fn);

  Settings _settings;
  State _state = State::Stopped;
  float _time = 0.0f;         // into the current cycle
  double _accumulator = 0.0;  // fraction of the next rate particle
  bool _cycleDone = false;    // the last (non-looping) cycle has ended
  std::vector<Particle> _particles;
};

}  // namespace burrow
