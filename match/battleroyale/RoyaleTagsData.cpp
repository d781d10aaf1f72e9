/*
 * Holds the tag balance and decides when it may go to the server: once loaded, SetAmount sends it
 * directly, and before that it collects differences that Load adds to the server's figure.
 */
#include "match/battleroyale/RoyaleTagsData.h"

#include <algorithm>
#include <climits>

#include "core/DateManager.h"
#include "platform/log/Log.h"
#include "server/library/legacy/api/BattleRoyaleAPI.h"

namespace {

int32_t Clamped(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX)); }
}  // namespace

void RoyaleTagsData::SetAmount(int32_t value) {
  if (!loaded) {
    // The differences add up: from 0, setting 5 and then 3 leaves 3 pending, and a server balance
    // of 10 then becomes 13.
    pendingChange += static_cast<int64_t>(value) - amount;
    amount = value;
    platform::Log::Warning("RoyaleTagsData: the balance is not loaded yet; the change waits for the load");
    RetryLoad();
    return;
  }
  amount = value;
  Save();
}

void RoyaleTagsData::Save() {
  if (!loaded) return;
  DAL::Legacy::BattleRoyaleAPI::SetTags(amount);
}

void RoyaleTagsData::RetryLoad() {
  if (loading) return;
  if (auto manager = DateManager::Instance()) manager->StartTask(Load());
}

platform::Task RoyaleTagsData::Load() {
  loading = true;
  auto handler = DAL::Legacy::BattleRoyaleAPI::GetTags();
  auto completed = handler->WaitUntilComplete();
  co_await completed;
  // Cleared before the reply is checked, so that after a failed load RetryLoad can start another.
  loading = false;
  auto reply = handler->Result();
  if (!reply || !reply->NoError()) {
    platform::Log::Warning("RoyaleTagsData: the balance did not load; it stays {}", amount);
    co_return;
  }
  loaded = true;
  amount = Clamped(reply->Value + pendingChange);
  if (pendingChange != 0) {
    pendingChange = 0;
    Save();
  }
}

void RoyaleTagsData::ResetForTests() {
  amount = 0;
  pendingChange = 0;
  loaded = false;
  loading = false;
}
