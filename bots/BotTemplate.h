#pragma once
// The bot resource ("Prefab/Bot"): a character with a kinematic body that the navigation
// agent walks, a hit box "Body" on the bot layer, the eyes at head height, the arms with the
// weapon point, the armor mounts, the aim, the death and damage-effect controllers, and the
// controller itself, added last so that its creation finds all of the rest.
namespace platform {
class GameObject;
}

class BotTemplate {
 public:
  BotTemplate() = delete;
  static void Build(platform::GameObject& root);
};
