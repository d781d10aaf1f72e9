#include "rewards/VipController.h"

#include <cmath>
#include <string>

#include "core/PropManager.h"

int32_t VipController::ApplyBonus(int32_t amount, Bonus::Type kind) {
  const double percent = PropManager::GetValue<double>(std::string(Bonus::TypeName(kind)));
  const double extra = std::round(static_cast<double>(amount) * percent / 100.0);
  if (!std::isfinite(extra) || extra > INT32_MAX || extra < INT32_MIN) return 0;
  return static_cast<int32_t>(extra);
}
