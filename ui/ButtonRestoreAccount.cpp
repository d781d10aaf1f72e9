/*
 * Shows one of two child objects at a time, picked by index, and at start turns the whole object
 * off outside two named scenes or when the stored flag is 1.
 */
#include "ui/ButtonRestoreAccount.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"

void ButtonRestoreAccount::Start() {
  const std::string scene = platform::SceneManager::GetActiveScene().Name();
  if ((scene != "MainMenu" && scene != "Garage") || platform::Storage::Protected().GetInt(LoadedDataKey) == 1)
    GetGameObject().SetActive(false);
}

// The two steps get opposite states, so they are not shown together; a missing child is skipped.
void ButtonRestoreAccount::ShowStep(bool confirmation) {
  if (platform::Transform* first = GetTransform().GetChild(0)) first->GetGameObject().SetActive(!confirmation);
  if (platform::Transform* second = GetTransform().GetChild(1)) second->GetGameObject().SetActive(confirmation);
}

void ButtonRestoreAccount::Restore() { ShowStep(false); }
void ButtonRestoreAccount::NoRestore() { ShowStep(false); }
void ButtonRestoreAccount::RestoreConfirm() { ShowStep(true); }
