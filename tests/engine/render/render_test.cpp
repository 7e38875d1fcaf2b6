/*
 * Checks how renderers pick their material, when they count as live, what world bounds they report
 * and when they are judged visible. Materials come from a library kept per engine and are shared
 * until a renderer asks for its own copy. Renderers join and leave the engine's render world as
 * they and their objects are switched on, off or destroyed. Visibility is worked out during Tick
 * from the bounds and the world's camera, so tests move objects first, tick, and then read the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "support/vector_expectations.hpp"

namespace burrow {
namespace {

using test::ExpectVecNear;

// Names come in the world's own order, so comparing the list checks both who is live and in which
// order they joined.
std::vector<std::string> Names(RenderWorld& world) {
  std::vector<std::string> names;
  for (Renderer* renderer : world.renderers()) names.push_back(renderer->gameObject().name());
  return names;
}

// --- materials --------------------------------------------------------------------------------------

TEST(MaterialTest, NamedPropertiesReadBackAndUnsetOnesReadAsZero) {
  Material material("Hero");
  EXPECT_EQ(material.color(), Colors::White);
  material.SetFloat("_OverlayIntensity", 0.4f);
  material.SetFloat("_OverlayIntensity", 0.7f);
  material.SetColor("_FresnelColor", Color(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_FLOAT_EQ(material.GetFloat("_OverlayIntensity"), 0.7f);
  EXPECT_EQ(material.GetColor("_FresnelColor"), Color(0.1f, 0.2f, 0.3f, 1.0f));
  // The second SetFloat replaced the first value, and the colours are not counted among the
  // floats.
  EXPECT_EQ(material.floats().size(), 1u);
  EXPECT_FLOAT_EQ(material.GetFloat("_GlowValue"), 0.0f);
  EXPECT_EQ(material.GetColor("_OverlayColor"), Colors::Clear);
  // The base colour counts as a property without being set by name. Reading _GlowValue above did
  // not create it, as the next check shows.
  EXPECT_TRUE(material.HasProperty("_Color"));
  EXPECT_FALSE(material.HasProperty("_GlowValue"));
}

TEST(MaterialTest, RendererCopiesItsMaterialOnFirstAccessAndLeavesTheSharedOneAlone) {
  Engine engine;
  Material& shared = MaterialLibrary::Get(engine).GetOrCreate("Hero");
  shared.SetFloat("_FresnelValue", 2.0f);
  EXPECT_EQ(&MaterialLibrary::Get(engine).GetOrCreate("Hero"), &shared);

  auto& main = engine.scene().CreateGameObject("Main").AddComponent<MeshRenderer>(Primitive::Capsule);
  auto& mask = engine.scene().CreateGameObject("Mask").AddComponent<MeshRenderer>(Primitive::Capsule);
  main.setSharedMaterial(&shared);
  mask.setSharedMaterial(&shared);
  // Assigning a shared material makes no copy; the renderer draws with the shared object itself.
  EXPECT_FALSE(main.hasMaterialInstance());
  EXPECT_EQ(main.renderMaterial(), &shared);

  // This call is what makes the copy. Code that only wants to read should use color() or
  // renderMaterial(), or the renderer stops following the shared material.
  Material& own = main.material();
  EXPECT_EQ(&main.material(), &own);  // made once
  EXPECT_EQ(own.name(), "Hero (Instance)");
  EXPECT_FLOAT_EQ(own.GetFloat("_FresnelValue"), 2.0f);  // starts as a copy
  own.setColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
  own.SetFloat("_OverlayIntensity", 1.0f);

  EXPECT_EQ(shared.color(), Colors::White);
  EXPECT_FALSE(shared.HasFloat("_OverlayIntensity"));
  // The renderer still remembers the shared material although it now draws with its copy.
  EXPECT_EQ(main.sharedMaterial(), &shared);
  EXPECT_EQ(main.renderMaterial(), &own);
  EXPECT_EQ(main.color(), Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(mask.renderMaterial(), &shared);
  EXPECT_EQ(mask.color(), Colors::White);

  // The shared material still changes every renderer that has no copy of its own.
  shared.setColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(mask.color(), Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(main.color(), Color(1.0f, 0.0f, 0.0f, 1.0f));

  // A new shared material replaces the copy.
  Material& other = MaterialLibrary::Get(engine).GetOrCreate("Ghost");
  main.setSharedMaterial(&other);
  EXPECT_FALSE(main.hasMaterialInstance());
  EXPECT_EQ(main.renderMaterial(), &other);

  // Without any material the copy comes from a white default.
  auto& bare = engine.scene().CreateGameObject("Bare").AddComponent<MeshRenderer>();
  // Having no material is a valid state: the pointer is null and the colour reads as white, and
  // only material() creates something.
  EXPECT_EQ(bare.renderMaterial(), nullptr);
  EXPECT_EQ(bare.color(), Colors::White);
  EXPECT_EQ(bare.material().color(), Colors::White);
}

// --- the registry -----------------------------------------------------------------------------------

TEST(RenderWorldTest, LiveRenderersFollowEnableActivationAndDestructionInJoinOrder) {
  Engine engine;
  Scene& scene = engine.scene();
  RenderWorld& world = RenderWorld::Get(engine);
  GameObject& a = scene.CreateGameObject("A");
  a.AddComponent<MeshRenderer>();
  GameObject& b = scene.CreateGameObject("B");
  auto& bRenderer = b.AddComponent<MeshRenderer>();
  GameObject& holder = scene.CreateGameObject("Holder");
  GameObject& c = scene.CreateGameObject("C", &holder.transform());
  c.AddComponent<MeshRenderer>();
  GameObject& d = scene.CreateGameObject("D");
  d.SetActive(false);
  d.AddComponent<MeshRenderer>();  // on an inactive object: not live yet
  EXPECT_EQ(Names(world), (std::vector<std::string>{"A", "B", "C"}));

  // Switching off takes the renderer out at once, and switching it on again puts it at the back,
  // so A, B, C becomes A, C, B. The order is that of the latest join, not of creation.
  bRenderer.setEnabled(false);
  EXPECT_FALSE(bRenderer.isInWorld());
  EXPECT_EQ(Names(world), (std::vector<std::string>{"A", "C"}));
  bRenderer.setEnabled(true);
  EXPECT_EQ(Names(world), (std::vector<std::string>{"A", "C", "B"}));

  holder.SetActive(false);  // the child goes with its parent
  d.SetActive(true);
  // C left with its holder and D joined last, which leaves A, B, D; when the holder comes back, C
  // goes behind D.
  EXPECT_EQ(Names(world), (std::vector<std::string>{"A", "B", "D"}));
  holder.SetActive(true);
  EXPECT_EQ(world.count(), 4u);

  scene.Destroy(a);
  // Destroy only marks the object, so A is counted along with B, D and C until the tick removes
  // it.
  EXPECT_EQ(world.count(), 4u);  // still there until the end of the frame
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(Names(world), (std::vector<std::string>{"B", "D", "C"}));

  // Quit empties the world even though no object was destroyed by hand.
  engine.Quit();
  EXPECT_EQ(world.count(), 0u);
}

// --- bounds -----------------------------------------------------------------------------------------

struct BoundsCase {
  // One placement and the world bounds it must give. Size and offset belong to the renderer, the
  // position, Euler angles in degrees and scale to its object, and extents are half sizes.
  const char* label;
  Primitive primitive;
  glm::vec3 size;
  glm::vec3 offset;
  glm::vec3 parentScale;
  glm::vec3 localPosition;
  glm::vec3 euler;
  glm::vec3 localScale;
  glm::vec3 center;
  glm::vec3 extents;
};

TEST(MeshRendererTest, WorldBoundsFollowRotationScaleOffsetAndParents) {
  // A cube with half size 1 turned by 45 degrees reaches cos 45 + sin 45 = 1.414 along X and Z.
  const float r2 = std::sqrt(2.0f);
  const std::vector<BoundsCase> cases = {
      {"plain box",
       Primitive::Box,
       {2, 1, 4},
       {0, 0, 0},
       {1, 1, 1},
       {1, 2, 3},
       {0, 0, 0},
       {1, 1, 1},
       {1, 2, 3},
       {1, 0.5f, 2}},
      // Yaw 90 turns local +Z onto world +X; the parent doubles everything, offset included.
      {"yawed box under a scaled parent",
       Primitive::Box,
       {2, 1, 4},
       {0, 0.5f, 0},
       {2, 2, 2},
       {5, 0, 0},
       {0, 90, 0},
       {1, 1, 1},
       {10, 1, 0},
       {4, 1, 2}},
      {"cube at 45 degrees",
       Primitive::Box,
       {2, 2, 2},
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 45, 0},
       {1, 1, 1},
       {0, 0, 0},
       {r2, 1, r2}},
      {"sphere scaled unevenly",
       Primitive::Sphere,
       {1, 1, 1},
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 0, 0},
       {3, 1, 2},
       {0, 0, 0},
       {1.5f, 0.5f, 1}},
      // A capsule lying down (roll 90): its height runs along world X.
      {"capsule on its side",
       Primitive::Capsule,
       {1, 2, 1},
       {0, 1, 0},
       {1, 1, 1},
       {0, 0, 0},
       {0, 0, 90},
       {1, 1, 1},
       {-1, 0, 0},
       {1, 0.5f, 0.5f}},
      {"flat disc pitched up",
       Primitive::Disc,
       {4, 9, 2},
       {0, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {90, 0, 0},
       {1, 1, 1},
       {0, 0, 0},
       {2, 1, 0}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scene scene;
    GameObject& parent = scene.CreateGameObject("Parent");
    parent.transform().setLocalScale(c.parentScale);
    GameObject& object = scene.CreateGameObject("Object", &parent.transform());
    object.transform().setLocalPosition(c.localPosition);
    object.transform().setLocalRotation(Quaternion::Euler(c.euler));
    object.transform().setLocalScale(c.localScale);
    // Size is the full size before scaling. A disc ignores its height: {4, 9, 2} pitched by 90
    // degrees has its depth along Y and no thickness along Z, giving extents {2, 1, 0}.
    auto& renderer = object.AddComponent<MeshRenderer>(c.primitive, c.size);
    // The offset is in the object's local space, so it turns with it: rolled by 90 degrees, the
    // capsule's {0, 1, 0} becomes {-1, 0, 0}.
    renderer.setOffset(c.offset);
    // For the yawed box, half sizes {1, 0.5, 2} turn into {2, 0.5, 1} and the parent doubles them
    // to {4, 1, 2}. Its centre is position 5 and offset 0.5, both doubled, so {10, 1, 0}.
    const Bounds bounds = renderer.bounds();
    ExpectVecNear(bounds.center, c.center, 1e-4f);
    ExpectVecNear(bounds.extents, c.extents, 1e-4f);
    // The unit primitive's centre lands on the bounds' centre.
    ExpectVecNear(glm::vec3(renderer.localToWorldMatrix() * glm::vec4(0, 0, 0, 1)), c.center, 1e-4f);
  }
}

// --- visibility -------------------------------------------------------------------------------------

TEST(RenderWorldTest, VisibilityIsDecidedAfterLateUpdateAgainstTheCamera) {
  Engine engine;
  RenderWorld& world = RenderWorld::Get(engine);
  Camera camera;  // at the origin, looking along +Z
  auto& ahead = engine.scene().CreateGameObject("Ahead").AddComponent<MeshRenderer>();
  ahead.transform().setPosition({0, 0, 10});
  auto& behind = engine.scene().CreateGameObject("Behind").AddComponent<MeshRenderer>();
  behind.transform().setPosition({0, 0, -10});
  // Its centre is off to the side, but its long box reaches into view.
  auto& wide =
      engine.scene().CreateGameObject("Wide").AddComponent<MeshRenderer>(Primitive::Box, glm::vec3(50, 1, 1));
  // The box is 50 long and centred at x = 20, so it spans -5 to 45 and crosses the camera's axis.
  // Judging by the centre alone would risk hiding it.
  wide.transform().setPosition({20, 0, 10});

  engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(ahead.isVisible());  // no camera: nothing is seen

  world.setCamera(&camera);
  // Setting a camera does not re-judge anything; isVisible() keeps the last tick's answer.
  EXPECT_FALSE(ahead.isVisible());  // decided at the end of the next frame
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(ahead.isVisible());
  EXPECT_FALSE(behind.isVisible());
  EXPECT_TRUE(wide.isVisible());

  behind.transform().setPosition({0, 0, 20});
  ahead.setEnabled(false);
  EXPECT_FALSE(ahead.isVisible());  // a renderer that is off is never visible
  // IsVisibleFrom tests the current position against the given camera right away, while
  // isVisible() has to wait for the next tick to notice the move.
  EXPECT_TRUE(behind.IsVisibleFrom(camera));
  engine.Tick(1.0f / 60.0f);
  EXPECT_TRUE(behind.isVisible());
  // The world keeps a plain pointer, and the camera, declared after the engine, is destroyed
  // before it. Clearing the pointer keeps the engine from holding a dead camera while it shuts
  // down.
  world.setCamera(nullptr);
}

}  // namespace
}  // namespace burrow
