#pragma once
// The key bindings of the player's commands (command -> key) on keyboard-and-mouse builds:
// built from a configuration text ("Up W Down S ..."), turned back into one, and rebound on the
// settings screen, where a key taken by another command moves to the new one. Until Init has
// run, and for a command without a binding, a command reads "no key", which never fires. The
// desktop input initialises it from the stored text (or the defaults) before it reads keys.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class KeyInputButton;

class KeyInputKeeper : public platform::Component {
 public:
  static constexpr const char* defaultConfig =
      "Up W Down S Left A Right D Jump Space Fire Mouse0 Scope Mouse1 Grenade G Chat T Send Return Reload R "
      "Emotion J Health B Craft I Map M Build E Camera C";
  // Where the desktop build keeps the player's bindings between runs.
  static constexpr const char* StorageKey = "KeyBindings";

  // The keys a command may be bound to, tested in this order: letters but X, Space and the
  // two mouse buttons.
  static const std::array<platform::KeyCode, 28>& correctKeyCodes();

  // Builds the bindings from the text (the defaults for an empty one); false (logged) for a
  // repeated command, an unknown key name or an odd number of words, keeping the bindings
  // read up to that point.
  static bool Init(std::string_view config);
  // Init from the stored text, or the defaults, unless the bindings exist already.
  static void EnsureInit();
  static bool IsInitialized() { return allInput.has_value(); }
  static platform::KeyCode GetKeyCode(std::string_view command);
  // Counts the changes of the bindings: a reader that keeps the keys of its commands looks
  // them up again only when this moved on.
  static uint64_t BindingsChanges() { return bindingsChanges; }
  static void AddButton(const std::string& command, KeyInputButton* button);
  static void StartSettingInput(const std::string& command);
  static bool IsSetting() { return isSetting; }
  static const std::string& CurrentCommand() { return currentCommand; }
  // "command key " for every binding, in order: Init reads it back unchanged.
  static std::string DictionaryToConfigString();
  // A rebinding's look at this frame's keys (the component runs it every frame).
  static void CheckKey();

  static void ResetForTests();

 protected:
  void Update() override;

 private:
  using Bindings = std::vector<std::pair<std::string, platform::KeyCode>>;

  static void SetNewCode(platform::KeyCode key);
  static void SetNewCommand(const std::string& command, platform::KeyCode key);
  static void RemoveSameCodes(platform::KeyCode key);
  static void RemoveCommand(const std::string& command);
  static KeyInputButton* Button(const std::string& command);

  static inline std::optional<Bindings> allInput;
  static inline std::map<std::string, platform::Ref<KeyInputButton>, std::less<>> currentUIButtons;
  static inline uint64_t bindingsChanges = 1;
  static inline bool isSetting = false;
  static inline std::string currentCommand;
};
