/*
 * Switches its object off on enabling when the player's level is below the configured one; an
 * equal level keeps it shown.
 */
#include "core/ByLevelActivator.h"

#include "core/PropManager.h"
#include "platform/object/GameObject.h"
#include "server/userdata/UserData.h"

void ByLevelActivator::OnEnable() {
  GetGameObject().SetActive(DataTransfer::UserData::Level >= PropManager::GetConfigInt(_configKey, 0));
}
