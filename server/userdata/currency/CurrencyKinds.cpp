/*
 * Connects each kind of currency to the store that holds its balance. Every setter first checks
 * the network and returns false without changing anything when it is unreachable. Coins, energy,
 * keys and experience then update UserData in memory and pass a write to WriteProfileBalance,
 * while upgrade points, modules and royale tags hand the new amount to their own stores. Real and
 * Free have no store and only log.
 */
#include "server/userdata/currency/CurrencyKinds.h"

#include "builder/SyncBuildModules.h"
#include "match/battleroyale/RoyaleTagsData.h"
#include "platform/log/Log.h"
#include "server/library/account/api/LegacyUserAPI.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UpgradePointsData.h"
#include "server/userdata/UserData.h"

namespace CurrencyKinds {
namespace {

using DataTransfer::UserData;

// A profile balance reaches the server whole, so it waits until the profile has loaded.
template <typename Write>
void WriteProfileBalance(Write write) {
  // The write may run after the setter has returned, so the callable is moved in and must own what
  // it uses: capture locals by value, not by reference.
  LoadedParts::WriteWhole(UserDataPart::Profile, std::move(write));
}

}  // namespace

int32_t Coins::GetUserBalance() const { return UserData::Coins; }

bool Coins::SetUserBalance(int32_t balance) {
  // The cap itself is allowed: 1,500,000 is accepted and 1,500,001 refused. A refused balance
  // isn't cut down to the cap; the old one stays.
  if (!NetworkReachability::IsReachable() || balance > MAX_COINS) return false;
  UserData::Coins = balance;
  // The number is captured here, so this write sends this call's balance even if it is made later.
  WriteProfileBalance([balance] { DAL::Legacy::UserAPI::SetCoins(balance); });
  return true;
}

int32_t Energy::GetUserBalance() const { return UserData::Energy; }

bool Energy::SetUserBalance(int32_t balance) {
  if (!NetworkReachability::IsReachable() || balance > MAX_GEMS) return false;
  UserData::Energy = balance;
  WriteProfileBalance([balance] { DAL::Legacy::UserAPI::SetEnergy(balance); });
  return true;
}

int32_t Key::GetUserBalance() const { return UserData::Keys; }

bool Key::SetUserBalance(int32_t balance) {
  if (!NetworkReachability::IsReachable()) return false;
  UserData::Keys = balance;
  // The stored value is what goes out, read when the write is made.
  WriteProfileBalance([] { DAL::Legacy::UserAPI::SetKeys(UserData::Keys); });
  return true;
}

// The experience balance is the profile's Score field.
int32_t Experience::GetUserBalance() const { return UserData::Score; }

bool Experience::SetUserBalance(int32_t balance) {
  if (!NetworkReachability::IsReachable()) return false;
  UserData::Score = balance;
  WriteProfileBalance([balance] { DAL::Legacy::UserAPI::SetScore(balance); });
  return true;
}

int32_t UpgradePoints::GetUserBalance() const { return UpgradePointsData::Amount(); }

bool UpgradePoints::SetUserBalance(int32_t balance) {
  if (!NetworkReachability::IsReachable()) return false;
  UpgradePointsData::SetAmount(balance);
  return true;
}

int32_t Modules::GetUserBalance() const { return SyncBuildModules::Modules; }

bool Modules::SetUserBalance(int32_t balance) {
  if (!NetworkReachability::IsReachable()) return false;
  // Before the server's balance is in memory a change would be made from a guess, and the
  // write would replace the server's balance with it.
  if (!LoadedParts::IsLoaded(UserDataPart::BuildModules)) {
    platform::Log::Warning("Modules: the balance has not loaded; the change to {} is refused", balance);
    return false;
  }
  // SaveData takes no amount, so the new balance has to be in memory before the call.
  SyncBuildModules::Modules = balance;
  SyncBuildModules::SaveData();
  return true;
}

int32_t RoyaleTags::GetUserBalance() const { return RoyaleTagsData::Amount(); }

bool RoyaleTags::SetUserBalance(int32_t balance) {
  if (!NetworkReachability::IsReachable()) return false;
  RoyaleTagsData::SetAmount(balance);
  return true;
}

int32_t NoBalance::GetUserBalance() const {
  platform::Log::Error("Trying to access balance of {} Currency", name);
  return 0;
}

bool NoBalance::SetUserBalance(int32_t) {
  // Checked before logging, so an offline call is refused without an error line, as with the other
  // kinds.
  if (!NetworkReachability::IsReachable()) return false;
  platform::Log::Error("Trying to set balance of {} Currency", name);
  // True lets a caller that checks the result carry on, though no balance has changed.
  return true;
}

}  // namespace CurrencyKinds
