#include "match/BasketbollRing.h"

#include "combat/projectiles/Basketball.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/NetworkView.h"
#include "tasks/SoftTaskController.h"

void BasketbollRing::OnTriggerEnter(platform::Collider& other) {
  // The ball's body, not its pickup zone (a trigger that would count the same pass twice).
  if (other.IsTrigger() || !other.GetGameObject().GetComponent<Basketball>()) return;
  // The ball hangs under its network twin: the twin's view tells whose ball it is.
  const platform::NetworkView* view = other.GetComponentInParent<platform::NetworkView>(true);
  if (!view || !view->IsMine()) return;
  SoftTaskController::ProgressTask(SoftTask::Type::BattleRoyale_Ringing, 1);
}
