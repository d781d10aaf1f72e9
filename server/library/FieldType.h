#pragma once
// The profile's number fields as the number-field write names them. There is no 5.
#include <cstdint>

namespace Vantor::Enums {

enum class FieldType : int32_t {
  Rate = 1,
  Coins = 2,
  Energy = 3,
  Keys = 4,
  TrainingState = 6,
  Level = 7,
  AnalyticsTutorial = 8,
  Score = 9,
};

}  // namespace Vantor::Enums
