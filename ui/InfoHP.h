#pragma once
// Developer read-out of the own health and armor, and a short log: the last six lines
// handed to AddLog, oldest first.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UILabel;
}

class InfoHP : public platform::Component {
 public:
  static constexpr size_t ShownLogs = 6;

  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::UILabel> labelLogger;
  static inline float hp = 0, hpMax = 0, ap = 0, apMax = 0;
  static inline std::vector<std::string> logs;

  static platform::Ref<InfoHP> Instance() { return instance; }
  // Ignored while no read-out exists.
  static void AddLog(std::string_view text);
  // "HP: h/H\nAP: a/A", each rounded to a whole number, halves to even.
  static std::string HealthText();

  static void ResetForTests();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline platform::Ref<InfoHP> instance;
};
