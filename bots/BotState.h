#pragma once
// What a bot is doing; only the dead state is read outside the bots.

enum class BotState { DEAD = 4 };
