// The news list (none is published on the local server) and the quest statistics.
#include <algorithm>

#include "peers/gameserver/AccountEndpoints.h"
#include "peers/gameserver/EndpointFields.h"

namespace peers {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS questStats(
  userId INTEGER NOT NULL,
  questId INTEGER NOT NULL,
  stars INTEGER NOT NULL,
  PRIMARY KEY(userId, questId));
)sql";

EndpointReply GetNews(const EndpointRequest& request, UserDatabase&) {
  auto store = NumberField(request, "store", 0, 255);
  if (Failed(store)) return std::get<EndpointReply>(store);
  auto lang = NumberField(request, "lang", 0, 255);
  if (Failed(lang)) return std::get<EndpointReply>(lang);
  platform::JsonValue members;
  members.Set("Items", platform::JsonValue::Array{});
  return EndpointReply::Json(OkBody(std::move(members)));
}

EndpointReply GetStats(const EndpointRequest& request, UserDatabase& db) {
  auto user = NamedUser(request, db);
  if (Failed(user)) return std::get<EndpointReply>(user);
  platform::JsonValue items = platform::JsonValue::Array{};
  for (const SqlRow& row : db.QueryRows("SELECT questId, stars FROM questStats WHERE userId = ? ORDER BY questId",
                                        {std::get<int64_t>(user)})) {
    platform::JsonValue item;
    item.Set("Id", ParseWhole(row.at(0).value_or("0"), 0, 255).value_or(0));
    item.Set("Stars", ParseWhole(row.at(1).value_or("0"), 0, 255).value_or(0));
    items.Append(std::move(item));
  }
  platform::JsonValue members;
  members.Set("Items", std::move(items));
  return EndpointReply::Json(OkBody(std::move(members)));
}

// Keeps the best result of each quest.
EndpointReply EndQuest(const EndpointRequest& request, UserDatabase& db) {
  auto user = TokenUser(request, db);
  if (Failed(user)) return std::get<EndpointReply>(user);
  auto data = DataObject(request);
  if (Failed(data)) return std::get<EndpointReply>(data);
  const platform::JsonValue& info = std::get<platform::JsonValue>(data);
  auto questId = info["QuestId"].GetInt64();
  if (!questId || *questId < 0 || *questId > 255) return EndpointReply::Error(PeerError::NotCorrectParams);
  int64_t stars = 0;
  for (const char* star : {"Star1", "Star2", "Star3"}) stars += info[star].BoolOr(false) ? 1 : 0;
  if (!db.Execute("INSERT INTO questStats(userId, questId, stars) VALUES(?, ?, ?) "
                  "ON CONFLICT(userId, questId) DO UPDATE SET stars = max(stars, excluded.stars)",
                  {std::get<int64_t>(user), *questId, stars}))
    return EndpointReply::Error(PeerError::NotCorrectData);
  return EndpointReply::Json(OkBody());
}

}  // namespace

void RegisterNewsAndQuestEndpoints(EndpointTable& table) {
  table.AddSchema(kSchema);
  table.Add("api/News/Get/Alone", GetNews);
  table.Add("api/Legacy/Quests/Stat", GetStats);
  table.Add("api/Legacy/Quests/End", EndQuest);
}

}  // namespace peers
