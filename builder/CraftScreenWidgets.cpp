#include "builder/CraftScreenWidgets.h"

#include <algorithm>
#include <string>

#include "core/PropManager.h"
#include "platform/object/Transform.h"
#include "platform/services/Clipboard.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"

platform::Task BuildingCameraAnimation::GoToHorse() { return Fly(cameraHorsePosition, FlySpeed); }

platform::Task BuildingCameraAnimation::GoBack() { return Fly(startPosition, FlySpeed); }

platform::Task BuildingCameraAnimation::Fly(glm::vec3 finish, float speed) {
  // From the local position, the space the fly writes in: a camera under a moved parent would
  // otherwise jump by the parent's offset on the first frame.
  const glm::vec3 start = GetTransform().LocalPosition();
  float t = 0.0f;
  while (t < 1.0f) {
    GetTransform().SetLocalPosition(start + (finish - start) * std::clamp(t, 0.0f, 1.0f));
    t += platform::Time::DeltaTime() * speed;
    const platform::WaitForNextFrame next;
    co_await next;
  }
  GetTransform().SetLocalPosition(finish);
}

int64_t CopyIdController::CurrentId() const { return userId ? userId() : 0; }

void CopyIdController::Start() {
  if (_id) _id->SetText(std::to_string(CurrentId()));
}

void CopyIdController::CopyID() {
  platform::Clipboard::SetText(std::to_string(CurrentId()));
  PropManager::SendGlobalMessage(platform::Localization::Get(CopiedToastKey), 2.0f);
}
