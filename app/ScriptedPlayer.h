#pragma once
// The main job's player: once per frame it reads the screen (the widgets UI::Dump lists) and answers
// what the game asks of a new player through the UI layer, as a player's taps and typing
// would: it accepts the privacy policy, answers the training question with "no", enters a
// name and declines the daily games-service prompt. It acts on a widget only after seeing it on two frames in a row, one action a frame.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIScreenWatch.h"

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(std::string name = "Rookie");

  // A player who came for the training answers its question with yes.
  void AcceptTraining() { acceptTraining_ = true; }

  // Looks at the screen and takes at most one action.
  void Frame();

  // The actions taken so far, in order ("accepts the privacy policy", ...).
  const std::vector<std::string>& Actions() const { return actions_; }
  // Frames since the last action or since something to answer was last seen.
  long long IdleFrames() const { return idleFrames_; }

 private:
  // A widget of this frame's screen that a rule may answer. Its value (the dump's) is read
  // where a rule looks at it, in the frame it was seen: nothing changes the screen between.
  struct Widget {
    std::string path;
    const platform::UIBehaviour* ui = nullptr;
    std::string Value() const;
  };

  // The screen's widgets that some rule answers, in the screen's order (`screen` keeps its
  // strings' room from frame to frame). A rule only ever acts on one of these, so the rest of
  // the screen is neither walked nor copied.
  void ReadScreen(std::vector<Widget>& screen);
  bool Act(const std::vector<Widget>& screen);
  bool SeenBefore(const std::string& path) const;
  static bool AsksForTraining(std::string_view buttonPath);
  void Record(std::string action);

  std::string name_;
  bool acceptTraining_ = false;
  // The task panel is closed once, when it opened by itself; later it is the roads' to use.
  bool closedTaskPanel_ = false;
  int closedOffersPanels_ = 0;
  int giftPrizeFrames_ = 0;
  std::vector<std::string> actions_;
  platform::UIScreenWatch answerable_;
  std::vector<Widget> screen_;
  // Last frame's answerable paths: a handful at most, so searched in order.
  std::vector<std::string> lastSeen_;
  long long idleFrames_ = 0;
};
