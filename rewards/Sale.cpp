/*
 * Supplies the base rent's localised caption and its expiry test against server time.
 */
#include "rewards/Sale.h"

#include "core/GetServerDateTime.h"
#include "platform/ui/Localization.h"

std::string Sale::GetSaleText() const { return platform::Localization::Get(KEY_TEST); }

bool Sale::TimeExpired() const { return GetServerDateTime::dtm >= dateEnd; }
