#include "server/userdata/UserCustomization.h"

#include "core/ServiceCallLog.h"

void UserCustomization::SetSkinState(SkinType type, int16_t id) {
  state_ = {id, type};
  ServiceCallLog::Record("UserCustomization.SetSkinState", type, id);
}
