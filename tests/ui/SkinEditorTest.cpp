// The custom skin painter through its own scene: leaving with and without saving, clearing,
// the zoom, the camera orbit's turn and pitch limits, and the palette read at its edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "core/Events.h"
#include "core/GameModules.h"
#include "core/PropManager.h"
#include "platform/gamedata/GameData.h"
#include "platform/input/Input.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "server/userdata/UserSkinsCustom.h"
#include "server/userdata/catalog/GameData.h"
#include "tests/server/grants/GrantsFixture.h"
#include "ui/SkinEditor.h"

namespace {

// The record is appended to the shared Document in SetUp. Its id=3 must stay equal to SkinId and
// to the int16_t{3} key used below, or the tests would paint one skin and read another.
constexpr const char* CustomSkins = R"(@CustomSkins CustomSkin_3
id=3
LevelToOpen=1
)";
constexpr const char* Question = "SkinEditorUI/MenuController/Container/Panel_Question/";

class SkinEditorTest : public GrantsFixture {
 protected:
  // The steps depend on their order: the catalog text is loaded before Init, and both the listener
  // and the static SkinId are set before the scene loads. If an ASSERT fails here, gtest skips the
  // test body, so the tests use painter without checking it again.
  void SetUp() override {
    GrantsFixture::SetUp();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string(Document) + CustomSkins));
    Data::GameData::Init();
    GameModules::Installed().RegisterRun();
    Events::OnCustomSkinUpdated +=
        Listener<>(ListenerKey::Slot(this, 0), [this] { ++previewUpdates; });
    SkinEditorController::SkinId = 3;
    ASSERT_TRUE(platform::SceneManager::LoadScene(SkinEditorController::SceneName));
    world->Step(2);
    painter = SkinEditorController::Instance.Get();
    ASSERT_TRUE(painter);
  }

  static std::string Stored() { return UserSkinsCustom::Instance().GetStringTexture(int16_t{3}); }
  // Returns a copy, so a picture taken before a stroke or before leaving stays as it was while the
  // live texture changes.
  platform::RgbaImage Picture() const { return *painter->body.front()->SharedMaterial()->mainTexture; }
  // Steps the world before the click so that the question is up, and after it so that the answer
  // takes effect. An ASSERT returns only from this helper, and the calling test carries on.
  void Answer(const char* button) {
    world->Step(2);
    ASSERT_TRUE(platform::UI::Click(std::string(Question) + button)) << platform::UI::Dump();
    world->Step(3);
  }
  // A missing object or label gives an empty string, so the caller's comparison fails instead of
  // dereferencing null.
  static std::string Toast() {
    platform::GameObject* text = platform::UI::Find("SkinEditorUI/GlobalMessage/Message/Text");
    auto* label = text ? text->GetComponent<platform::UILabel>() : nullptr;
    return label ? label->Text() : "";
  }

  SkinEditorController* painter = nullptr;
  int previewUpdates = 0;
};

TEST_F(SkinEditorTest, LeavingWithoutSavingKeepsTheStoredPicture) {
  const std::string before = Stored();
  EXPECT_EQ(Picture().pixels, SkinEditorController::BlankPicture().pixels) << "an unowned skin starts blank";
  painter->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  ASSERT_TRUE(painter->bodyPaints.front()->PaintAt({20, 30}));
  ASSERT_TRUE(platform::UI::Click("SkinEditorUI/ButtonExit"));
  Answer("ButtonNo");
  // Answering No must leave both the store and the event counter untouched.
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(previewUpdates, 0);
  EXPECT_FALSE(SkinEditorController::Instance) << "the painter is gone";
}

TEST_F(SkinEditorTest, SavingStoresThePaintedPictureAndRedressesThePreview) {
  painter->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  ASSERT_TRUE(painter->bodyPaints.front()->PaintAt({20, 30}));
  // Taken before the exit, because the answer can close the painter and its material with it.
  const platform::RgbaImage painted = Picture();
  ASSERT_TRUE(platform::UI::Click("SkinEditorUI/ButtonExit"));
  Answer("ButtonYes");
  // The stored string is decoded first, so the check covers the conversion both ways and compares
  // pixels, not text.
  EXPECT_EQ(PropManager::ConverStringToTexture(Stored()).pixels, painted.pixels);
  EXPECT_EQ(previewUpdates, 1);
}

TEST_F(SkinEditorTest, ClearingThenSavingStoresTheBlankPicture) {
  // The entry is made before the stroke, so the stroke is on the canvas and not in the store.
  UserSkinsCustom::Instance().AddSkin(int16_t{3}, PropManager::ConvertTextureToString(Picture()));
  ASSERT_TRUE(painter->bodyPaints.front()->PaintAt({20, 30}));
  // Clearing asks through the same question panel as leaving, but Yes here keeps the painter open,
  // which the direct Save below relies on.
  ASSERT_TRUE(platform::UI::Click("SkinEditorUI/ButtonClear"));
  Answer("ButtonYes");
  EXPECT_EQ(Picture().pixels, SkinEditorController::BlankPicture().pixels);
  // Saved through the painter itself: the message shows.
  painter->Save();
  EXPECT_EQ(PropManager::ConverStringToTexture(Stored()).pixels, SkinEditorController::BlankPicture().pixels);
  world->Step(1);
  EXPECT_EQ(Toast(), platform::Localization::Get("0048"));
}

TEST_F(SkinEditorTest, ZoomAndOrbit) {
  platform::GameObject* zoom = platform::GameObject::Find("SkinEditor/CameraPivot/Zoom");
  ASSERT_TRUE(zoom);
  EXPECT_FLOAT_EQ(zoom->GetTransform().LocalPosition().z, -1.25f) << "the slider at 0.5";
  EXPECT_FLOAT_EQ(SkinEditorScale::CameraZ(0.0f), -2.0f);
  // The three values fit -2 + 1.5 * slider: 0.5 gives -1.25. An unlimited 2.0 would give +1, so
  // -0.5 shows the slider value is held at 1.
  EXPECT_FLOAT_EQ(SkinEditorScale::CameraZ(2.0f), -0.5f);

  CameraRotationController* orbit = CameraRotationController::Instance.Get();
  ASSERT_TRUE(orbit);
  const glm::vec3 start = orbit->transformToRotateLocalEulerAngles;
  orbit->Turn({0.0f, 1.0f, 0.0f}, CameraRotationMouse::AIM_SENSITIVITY);
  EXPECT_FLOAT_EQ(orbit->transformToRotateLocalEulerAngles.y, start.y + 20.0f) << "one axis unit: 20 degrees";
  // At 20 degrees a unit this asks for 200 degrees and stops at 80. The next turn asks for -600
  // and stops at -80, so the result doesn't depend on the starting pitch.
  orbit->Turn({10.0f, 0.0f, 0.0f}, CameraRotationMouse::AIM_SENSITIVITY);
  EXPECT_FLOAT_EQ(orbit->transformToRotateLocalEulerAngles.x, 80.0f);
  orbit->Turn({-30.0f, 0.0f, 0.0f}, CameraRotationMouse::AIM_SENSITIVITY);
  EXPECT_FLOAT_EQ(orbit->transformToRotateLocalEulerAngles.x, -80.0f);
}

TEST_F(SkinEditorTest, ThePaletteReadsOnlyInsideItsPicture) {
  auto* picker = platform::Object::FindObjectOfType<SkinEditorSelectColor>();
  ASSERT_TRUE(picker);
  const auto& palette = *picker->texture;
  // Rows follow one another with four bytes a pixel, so (100, 200) starts at byte (200 * width +
  // 100) * 4. The palette must be wider than 100 and taller than 200.
  const auto pixel = [&](int x, int y) {
    const uint8_t* p = &palette.pixels[(static_cast<size_t>(y) * palette.width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  };
  // Points far outside are pulled to the nearest corner instead of indexing past the pixels. The
  // comparison is exact, so ColorAt has to yield the same byte / 255 values.
  EXPECT_EQ(picker->ColorAt({-5000.0f, -5000.0f}), pixel(0, 0));
  EXPECT_EQ(picker->ColorAt({1e7f, 1e7f}), pixel(palette.width - 1, palette.height - 1));
  // The colour picked becomes the painter's when the window closes.
  picker->currentColor = pixel(100, 200);
  picker->DisableColorPick();
  EXPECT_EQ(painter->CurrentColor(), pixel(100, 200));
  // The last canvas is checked too, since the new colour has to reach the canvases and not just
  // the controller.
  EXPECT_EQ(painter->bodyPaints.back()->color, pixel(100, 200));
}

}  // namespace

TEST_F(SkinEditorTest, AFingerOnTheModelPaintsAsTheHeldMouseButtonDoes) {
  // The brush has to differ from the picture under the finger, or the stroke would change no pixel
  // and the check after the touch would fail.
  painter->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  platform::PaintCanvas& canvas = *painter->bodyPaints.front();
  // A point of the screen over the painted model.
  std::optional<glm::vec2> over;
  // Tries every eighth pixel in each direction; the !over in both conditions ends the two loops at
  // the first hit.
  for (int y = 0; y < platform::Screen::Height() && !over; y += 8)
    for (int x = 0; x < platform::Screen::Width() && !over; x += 8)
      if (canvas.PixelAt({x, y})) over = glm::vec2(x, y);
  ASSERT_TRUE(over) << "the model is on the screen";
  const std::vector<uint8_t> before = Picture().pixels;
  platform::Input::Feed().BeginTouch(1, *over);
  world->Step();
  EXPECT_NE(Picture().pixels, before) << "the touch painted";
  platform::Input::Feed().EndTouch(1);
  // This frame takes in the lift before the picture is copied, so only painting in a later frame
  // would fail the test.
  world->Step();
  const std::vector<uint8_t> after = Picture().pixels;
  world->Step();
  EXPECT_EQ(Picture().pixels, after) << "a lifted finger paints no more";
}
