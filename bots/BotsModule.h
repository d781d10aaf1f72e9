#pragma once
// What the bots bring to the game: the bot resource and the resets of their static state.
// Called once by the composition of the game's resources.
class BotsModule {
 public:
  BotsModule() = delete;
  static void Register();
};
