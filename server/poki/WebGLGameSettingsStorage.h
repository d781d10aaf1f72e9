#pragma once
// Pauses and mutes the game around a web-portal ad break: Save before the break remembers
// the stored sound volume ("SoundsF", full volume when never stored) and the time scale and
// sets both to 0; Restore when the break ends puts them back. Main thread only.
class WebGLGameSettingsStorage {
 public:
  void Save();
  void Restore();

  // The global volume, also stored as "SoundsF".
  static void SetSoundVolume(float value);
  static void SetTimeScale(float value);

  float CurrentSoundVolume() const { return currentSoundVolume; }
  float CurrentTimeScale() const { return currentTimeScale; }

 private:
  float currentSoundVolume = 0.0f;
  float currentTimeScale = 1.0f;
};
