#pragma once
// The profile's number fields and the name. The number fields are postponed writes with the
// new value in "val" and the field number in "type"; the name is sent at once.
#include <cstdint>
#include <string>

#include "server/library/FieldType.h"
#include "server/library/legacy/api/LegacyCalls.h"

namespace DAL::Legacy {

class UserAPI {
 public:
  UserAPI() = delete;

  static WriteHandler SetRate(int32_t val) { return SetNumField(val, Vantor::Enums::FieldType::Rate); }
  static WriteHandler SetCoins(int32_t val) { return SetNumField(val, Vantor::Enums::FieldType::Coins); }
  static WriteHandler SetEnergy(int32_t val) { return SetNumField(val, Vantor::Enums::FieldType::Energy); }
  static WriteHandler SetKeys(int32_t val) { return SetNumField(val, Vantor::Enums::FieldType::Keys); }
  static WriteHandler SetLevel(uint8_t val) { return SetNumField(val, Vantor::Enums::FieldType::Level); }
  static WriteHandler SetTrainingState(int32_t val) { return SetNumField(val, Vantor::Enums::FieldType::TrainingState); }
  static WriteHandler SetAnalyticsTutorial(int32_t val) {
    return SetNumField(val, Vantor::Enums::FieldType::AnalyticsTutorial);
  }
  static WriteHandler SetScore(int32_t val) { return SetNumField(val, Vantor::Enums::FieldType::Score); }
  // Direct, with "val" = the name and the token.
  static WriteHandler SetName(std::string name);

 private:
  static WriteHandler SetNumField(int32_t val, Vantor::Enums::FieldType type);
};

}  // namespace DAL::Legacy
