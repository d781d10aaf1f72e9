/*
 * A startup step that finishes its work inside a single ProcessStep call: each registration pairs
 * a type code with a serializer and a deserializer, and the state moves from IN_PROGRESS to
 * SUCCESS with no failing branch in between.
 */
#include "match/battleroyale/SyncBattleRoyaleStep.h"

#include <vector>

#include "combat/CannonGrenade.h"
#include "platform/realtime/Realtime.h"
#include "rooms/SceneObjectInstantiater.h"

SyncBattleRoyaleStep::SyncBattleRoyaleStep(int32_t stepNum) {
  Name = StepName::SYNC_BATTLE_ROYALE;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void SyncBattleRoyaleStep::ProcessStep() {
  State = StartStepState::IN_PROGRESS;
  using Loot = SceneObjectInstantiater::DataForRPC;
  platform::RealtimeTypes::Register<Loot>(
      SceneObjectInstantiater::DataForRPCTypeCode, &SceneObjectInstantiater::Serialize,
      [](std::span<const uint8_t> bytes) { return SceneObjectInstantiater::Deserialize(bytes); });
  using Vector = CannonGrenade::VectorData;
  platform::RealtimeTypes::Register<Vector>(
      CannonGrenade::VectorDataTypeCode, &CannonGrenade::Serialize,
      [](std::span<const uint8_t> bytes) -> std::optional<Vector> {
        // A value of another length is no vector: it reads as absent, not as zero.
        if (bytes.size() != 12) return std::nullopt;
        // The span is copied because Deserialize is handed a vector here, and the length test
        // above has to come first, so it only ever gets exactly 12 bytes.
        return CannonGrenade::Deserialize(std::vector<uint8_t>(bytes.begin(), bytes.end()));
      });
  State = StartStepState::SUCCESS;
}
