/*
 * Ties a UI canvas to a scene component, which joins the engine's UiRuntime when enabled and
 * leaves it when disabled or destroyed.
 */
#include "engine/ui_runtime/scene_canvas.hpp"

#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui_runtime/ui_runtime.hpp"

namespace burrow {

SceneCanvas::SceneCanvas(glm::vec2 referenceResolution)
    : _canvas(std::make_unique<Canvas>(
          glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
          referenceResolution)) {}

SceneCanvas::~SceneCanvas() {
  // The runtime keeps a raw pointer to this object, so it must be dropped here if still
  // registered.
  if (_runtime != nullptr) _runtime->Unregister(*this);
}

void SceneCanvas::OnEnable() {
  Engine* engine = Engine::Current();
  if (engine == nullptr || engine->hasQuit()) return;
  UiRuntime::Get(*engine).Register(*this);
}

void SceneCanvas::OnDisable() {
  if (_runtime != nullptr) _runtime->Unregister(*this);
}

SceneCanvas* SceneCanvas::Main(const Scene& scene) {
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy() || object->IsDestroying()) continue;
    // Only the object's first SceneCanvas is looked at; if that one is disabled, the search moves
    // on to the next object.
    auto* canvas = object->GetComponent<SceneCanvas>();
    if (canvas != nullptr && canvas->enabled()) return canvas;
  }
  return nullptr;
}

}  // namespace burrow
