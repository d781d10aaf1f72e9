#pragma once
// A bot of the match; all bots of a scene are found by type.
#include "bots/BotState.h"
#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"

class BotController : public platform::Component {
 public:
  BotState state{};
  VirtualPlayer VirtualPlayer_;  // the bot's match record, with its team
};
