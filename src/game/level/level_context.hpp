#pragma once
// Global access to the running level's Context: scene controllers, commands and view models reach
// their systems through it. Creating one publishes the context; Release() cleans it and withdraws it.

namespace burrow {

class Context;

class LevelContext {
 public:
  // Publishes `context` (which must outlive this object until Release).
  explicit LevelContext(Context& context);
  ~LevelContext();
  LevelContext(const LevelContext&) = delete;
  LevelContext& operator=(const LevelContext&) = delete;

  // The published context, or null when no level runs.
  static Context* GetContext();

  // Cleans every system of the context and withdraws it. Idempotent.
  void Release();

 private:
  Context* _context;
};

}  // namespace burrow
