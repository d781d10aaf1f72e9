// Placing blocks and points in the builder scene with the mouse, as a player does: the grid,
// the overlap probe and the rotate control, the owned counts and point limits, the triangle
// budget and the measured extents.
#include "tests/builder/BuilderFixture.h"

#include "builder/ControlElement.h"
#include "builder/FillabilityIndicator.h"
#include "builder/SlotBuilder.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"

namespace builder_test {
namespace {

constexpr const char* kCube = "BuilderUI/Building/Palette/Scroll/Grid/BuildElement_1";

std::string Toast() {
  platform::GameObject* text = platform::UI::Find("BuilderUI/GlobalMessage/Message/Text");
  return text ? text->GetComponent<platform::UILabel>()->Text() : "";
}

std::string CountLabel(const std::string& slotPath) {
  platform::GameObject* count = platform::UI::Find(slotPath + "/Count");
  return count ? count->GetComponent<platform::UILabel>()->Text() : "";
}

using BuilderPlacementTest = BuilderFixture;

TEST_F(BuilderPlacementTest, ABlockDraggedOntoTheGroundStandsOnTheGridAndIsCounted) {
  OpenBuilder();
  EXPECT_EQ(CountLabel(kCube), "5/5");
  platform::GameObject* block = Drag(kCube, {4.3f, 0.0f, 8.6f});
  ASSERT_NE(block, nullptr);
  auto* element = block->GetComponent<BuildElement>();
  EXPECT_EQ(element->state, BuildElement::State::Setuped);
  const glm::vec3 at = block->GetTransform().Position();
  EXPECT_NEAR(at.x, 4.0f, 1e-4f);
  EXPECT_NEAR(at.y, 0.0f, 1e-4f);
  EXPECT_NEAR(at.z, 9.0f, 1e-4f);
  EXPECT_EQ(&block->GetTransform().Parent()->GetGameObject(), BuildElementsController::instance->parentElements.Get());
  EXPECT_EQ(Used("BuildElement_1"), 1);
  EXPECT_EQ(CountLabel(kCube), "4/5");
  EXPECT_TRUE(BuildElementsController::changed);
}

TEST_F(BuilderPlacementTest, ReleasedOverTheBackgroundTheElementIsRemovedAndItsCountReturned) {
  OpenBuilder();
  // Far beyond the ground, where the pointer meets only the background plane.
  EXPECT_EQ(Drag(kCube, {0.0f, -3.0f, 115.0f}), nullptr);
  EXPECT_EQ(BuildElementsController::raycastObject->Name(), "PlaneBackground_Main");
  EXPECT_TRUE(platform::Object::FindObjectsOfType<BuildElement>().empty());
  EXPECT_EQ(Used("BuildElement_1"), 0);
  EXPECT_EQ(CountLabel(kCube), "5/5");
}

TEST_F(BuilderPlacementTest, AnOverlappingBlockOpensTheRotateControlInTheFailColourAndClosingRemovesIt) {
  OpenBuilder();
  ASSERT_NE(Drag(kCube, {8.0f, 0.0f, 8.0f}), nullptr);
  // On the ground right in front of the first: the grid puts it half into the first.
  platform::GameObject* second = Drag(kCube, {8.2f, 0.0f, 6.6f});
  ASSERT_NE(second, nullptr);
  auto* element = second->GetComponent<BuildElement>();
  EXPECT_FALSE(element->isCanSetup);
  EXPECT_EQ(element->state, BuildElement::State::Edit);
  EXPECT_EQ(element->CurrentMaterial(), BuildElement::TypeMaterial::RotateMat);
  auto* renderer = second->GetTransform().Find("Body")->GetGameObject().GetComponent<platform::Renderer>();
  EXPECT_EQ(renderer->SharedMaterial()->color, glm::vec4(1, 0, 0, 1));
  ASSERT_TRUE(ControlElement::Instantiate);
  EXPECT_TRUE(ControlElement::Instantiate->GetGameObject().ActiveSelf());
  EXPECT_EQ(Used("BuildElement_1"), 2);

  // A release on the ground closes the control: the block that does not fit goes.
  platform::Input::Feed().MoveMouse(ScreenPoint({-20.0f, 0.0f, -10.0f}));
  world.Step();
  platform::Input::Feed().PressMouseButton(0);
  world.Step();
  platform::Input::Feed().ReleaseMouseButton(0);
  world.Step(2);
  EXPECT_EQ(platform::Object::FindObjectsOfType<BuildElement>().size(), 1u);
  EXPECT_EQ(Used("BuildElement_1"), 1);
  EXPECT_FALSE(ControlElement::Instantiate->GetGameObject().ActiveSelf());
}

TEST_F(BuilderPlacementTest, PointsStopAtTheirLimits) {
  OpenBuilder();
  ASSERT_TRUE(platform::UI::Click("BuilderUI/Toolbar/TabPoints"));
  const std::string capture = "BuilderUI/Building/Palette/Scroll/Grid/CapturePoint";
  EXPECT_EQ(CountLabel(capture), "1/1");
  ASSERT_NE(Drag(capture, {-10.0f, 0.0f, 0.0f}), nullptr);
  EXPECT_EQ(CountLabel(capture), "0/1");
  EXPECT_EQ(Drag(capture, {-14.0f, 0.0f, 0.0f}), nullptr) << "the second capture point is refused at once";
  EXPECT_EQ(Used("CapturePoint"), 1);

  ASSERT_TRUE(platform::UI::Click("BuilderUI/Toolbar/TabRespawns"));
  const std::string red = "BuilderUI/Building/Palette/Scroll/Grid/Respawn_Red";
  for (int i = 0; i < 6; ++i) Drag(red, {-20.0f + 3.0f * i, 0.0f, 20.0f});
  EXPECT_EQ(Used("Respawn_Red"), 5);
  EXPECT_EQ(CountLabel(red), "0/5");
  EXPECT_EQ(BuildElementsController::instance->parentPoints->GetTransform().Find("Respawn_Red")->ChildCount(), 5);
}

TEST_F(BuilderPlacementTest, ABlockThatWouldFillTheTriangleBudgetIsRefusedWith0835) {
  OpenBuilder();
  ASSERT_NE(Drag(kCube, {0.0f, 0.0f, 0.0f}), nullptr);
  FillabilityIndicator& gauge = *FillabilityIndicator::instance;
  gauge.Recount();
  ASSERT_GT(gauge.currentCountTriangles, 0);
  // One more cube (12 triangles) would reach the limit exactly.
  gauge.maxCountTriangles = gauge.currentCountTriangles + 12;
  EXPECT_EQ(Drag(kCube, {6.0f, 0.0f, 0.0f}), nullptr);
  EXPECT_EQ(Used("BuildElement_1"), 1);
  EXPECT_EQ(Toast(), platform::Localization::Get("0835"));
  gauge.maxCountTriangles = gauge.currentCountTriangles + 13;
  EXPECT_NE(Drag(kCube, {6.0f, 0.0f, 0.0f}), nullptr);
  EXPECT_EQ(Used("BuildElement_1"), 2);
}

TEST_F(BuilderPlacementTest, MeasuredHeightsAreWholeMetresWithHalvesToEven) {
  // Element 6 is a slab 1 m high, 1 a cube of 2 m, 4 a pillar of 3 m.
  Own(6, 1);
  Own(4, 1);
  OpenBuilder();
  struct Case {
    int id;
    int tab;
    float plusY;
  } cases[] = {{6, 6, 0.0f}, {1, 1, 2.0f}, {4, 4, 2.0f}};
  float x = -30.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(platform::UI::Click("BuilderUI/Toolbar/TabBlocks" + std::to_string(c.tab)));
    platform::GameObject* block =
        Drag("BuilderUI/Building/Palette/Scroll/Grid/BuildElement_" + std::to_string(c.id), {x, 0.0f, -5.0f});
    x += 8.0f;
    ASSERT_NE(block, nullptr);
    world.Step(3);
    EXPECT_EQ(block->GetComponent<BuildElement>()->centerOffsetPlus.y, c.plusY);
    EXPECT_EQ(block->GetComponent<BuildElement>()->centerOffsetMinus.y, 0.0f) << "the bottom is at the pivot";
  }
}

TEST_F(BuilderPlacementTest, GridRoundingOfAHeldElementFollowsTheSurfaceNormal) {
  OpenBuilder();
  platform::GameObject* object = platform::GameObject::Create("Probe");
  auto* element = object->AddComponent<BuildElement>();
  element->centerOffsetMinus = {0.99f, 0.0f, 0.99f};
  element->centerOffsetPlus = {0.99f, 2.0f, 0.99f};
  // On a top face: the element stands on it; against a wall facing -x: it stands off the wall.
  EXPECT_EQ(element->GridPosition({2.5f, 2.0f, 3.5f}, {0, 1, 0}), glm::vec3(2.0f, 2.0f, 4.0f));
  EXPECT_EQ(element->GridPosition({-3.0f, 1.2f, 0.4f}, {-1, 0, 0}), glm::vec3(-3.99f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace builder_test
