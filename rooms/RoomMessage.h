#pragma once
// The on-screen messages of matchmaking: a localised text on the scene's toast widget for a
// few seconds. Each is also logged, since a scene without the widget shows nothing.
#include <string>
#include <string_view>

class RoomMessage {
 public:
  RoomMessage() = delete;

  // The localised text of the key.
  static void Show(std::string_view key, float seconds);
  // A text already localised and filled in.
  static void ShowText(const std::string& text, float seconds);
};
