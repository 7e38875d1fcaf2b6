#pragma once
// The interface of every level service ("system"): one instance of each kind per level, registered
// in the level's Context, injected, initialised and connected in registration order.

namespace burrow {

class Injector;

class ISystem {
 public:
  virtual ~ISystem() = default;

  // True once Initialize() has run (its OnInit finished).
  virtual bool Initialized() const = 0;
  // True once Connect() has run (its OnConnect finished).
  virtual bool Connected() const = 0;

  virtual void Initialize() = 0;
  virtual void Connect() = 0;
  virtual void Clean() = 0;

  // Lists the fields this system wants injected: `in(_saveSystem); in(_context);`. Only the fields
  // named here are touched; a field whose system is missing is set to null. Default: none.
  virtual void Inject(Injector& in) { (void)in; }

 protected:
  ISystem() = default;
  ISystem(const ISystem&) = default;
  ISystem& operator=(const ISystem&) = default;
};

}  // namespace burrow
