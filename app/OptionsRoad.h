#pragma once
// The main job's road through the settings screen ("--options NAME"), as a person would:
// from the garage it opens the options, drags the sound slider to the middle, types the new
// name, presses the rename button and answers yes; it switches the music off, picks the high
// effects quality and switches the language to Russian and back; then it closes the screen and,
// once the garage has sent everything, reports what the settings store and the profile hold.
#include <string>

class OptionsRoad {
 public:
  // Game seconds the road may take before it gives up.
  static constexpr double kCap = 120.0;
  static constexpr float kSoundVolume = 0.5f;

  explicit OptionsRoad(std::string newName) : newName_(std::move(newName)) {}

  void Frame(bool garageSettled);
  bool Finished() const { return done_; }
  bool Failed() const { return failed_; }
  std::string Report() const;

 private:
  bool Press(const std::string& suffix, const std::string& action);

  std::string newName_;
  int step_ = 0;
  int languageSwitches_ = 0;
  double startedAt_ = -1;
  bool done_ = false;
  bool failed_ = false;
};
