#include "game/level/level_context.hpp"

#include "game/frame/context.hpp"

namespace burrow {
namespace {
Context* gContext = nullptr;
}

LevelContext::LevelContext(Context& context) : _context(&context) {
  gContext = &context;
}

LevelContext::~LevelContext() {
  // Dropping without Release withdraws the context without cleaning it (a level that failed later
  // in its start); cleaning is the application-quit path.
  if (_context != nullptr && gContext == _context) gContext = nullptr;
}

Context* LevelContext::GetContext() {
  return gContext;
}

void LevelContext::Release() {
  if (_context == nullptr) return;
  Context* context = _context;
  _context = nullptr;
  context->Clean();
  if (gContext == context) gContext = nullptr;
}

}  // namespace burrow
