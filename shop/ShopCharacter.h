#pragma once
// The 3D preview character of the garage, the shop and the battle-royale rebirth offer.
// Least form until the shop is built: its model's animation object, and the emotion it was
// last asked to play.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class ShopCharacter : public platform::Component {
 public:
  platform::Ref<platform::GameObject> characterAnimation;
  std::string playingEmotion;

  // Stops a running emotion and plays this one.
  void PlayEmotion(const std::string& name) { playingEmotion = name; }
};
