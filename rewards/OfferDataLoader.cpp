/*
 * Keeps the offer records in one shared list, fills it through the load hook and hands a full copy
 * to the save hook.
 */
#include "rewards/OfferDataLoader.h"

#include <algorithm>

#include "core/GetServerDateTime.h"
#include "rewards/Offer.h"
#include "rewards/OfferHooks.h"

// The pointer leads into UserData and is good only until the list grows or is reloaded.
OfferDataLoader::UserOffer* OfferDataLoader::Find(uint8_t id) {
  auto it = std::find_if(UserData.begin(), UserData.end(), [id](const UserOffer& row) { return row.Id == id; });
  return it == UserData.end() ? nullptr : &*it;
}

platform::Task OfferDataLoader::LoadData() {
  if (!OfferHooks::loadOffers) co_return;
  std::vector<OfferHooks::OfferRecord> rows;
  bool loaded = false;
  platform::Task load = OfferHooks::loadOffers(rows, loaded);
  co_await std::move(load);
  if (!loaded) co_return;
  UserData.clear();
  for (const OfferHooks::OfferRecord& row : rows) UserData.push_back({row.id, row.state, row.start, row.end});
}

void OfferDataLoader::SaveData(const Offer& offer) {
  const auto id = static_cast<uint8_t>(offer.type);
  // The added record has End equal to Start, which OfferBaseInAppTimed::TimeExpired reads as a
  // closed window.
  if (!Find(id))
    UserData.push_back({id, static_cast<uint8_t>(Offer::State::Shown), GetServerDateTime::dtm, GetServerDateTime::dtm});
  if (!OfferHooks::saveOffers) return;
  std::vector<OfferHooks::OfferRecord> rows;
  for (const UserOffer& row : UserData) rows.push_back({row.Id, row.State, row.Start, row.End});
  OfferHooks::saveOffers(rows);
}
