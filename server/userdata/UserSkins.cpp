#include "server/userdata/UserSkins.h"

#include "core/ServiceCallLog.h"

void UserSkins::AddSkin(int16_t id) {
  ServiceCallLog::Record("UserSkins.AddSkin", id);
}
