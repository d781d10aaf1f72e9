#pragma once
// Recolours one widget of its object by team: blue for team 1 and in every deathmatch, red
// otherwise. It applies the own team when created and follows team changes from its start.
// Does nothing in the training scene and in offline matches.
#include <string>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UIButton;
}

class ChangeTeamColor : public platform::Component {
 public:
  enum class Type { Sprite = 0, Color = 1, Texture = 2, ItemWeapon = 3 };
  static constexpr const char* TrainingScene = "Training";
  // Squared colour distance below which a colour counts as white.
  static constexpr float WhiteTolerance = 1e-10f;

  Type type = Type::Sprite;
  std::string blueSprites, redSprites;
  glm::vec4 blueColor{0.0f, 0.0f, 1.0f, 1.0f}, redColor{1.0f, 0.0f, 0.0f, 1.0f};
  std::string blueTexture, redTexture;
  platform::Ref<platform::UIButton> button;

  // Blue for team 1 and in deathmatch, red for any other team.
  static bool IsBlue(int team);
  void Apply(int team);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static bool Inactive();
  bool listening_ = false;
};
