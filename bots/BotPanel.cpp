/*
 * Keeps the scene's list of live bots and creates each one from a match record. Awake collects the
 * spawn points, definition keys and nodes; after that Spawn picks a point, instantiates the
 * template, fills the controller from the game data and appends it to allBots_. GetSpawn reads
 * that same list, so a bot placed earlier blocks its point for the next one. The static calls go
 * through Instance and yield nothing while no registry is awake. List entries are references that
 * can be empty, so each reader tests them first.
 */
#include "bots/BotPanel.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bots/BotController.h"
#include "bots/BotNode.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/resource/Resources.h"
#include "rooms/ModeController.h"
#include "ui/ChangeCameraNames.h"

namespace {

// Bounds are inclusive and tested in ascending order, so level 5 fails the first test and returns
// 2. Zero and negative levels land in tier 1.
int TierForLevel(int level) {
  if (level <= 2) return 1;
  if (level <= 5) return 2;
  if (level <= 11) return 3;
  return 4;
}

// Every active descendant of the named object, in hierarchy order, the object itself left out.
void AddActive(const platform::Transform& parent, std::vector<platform::Ref<platform::Transform>>& found) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    platform::Transform* child = parent.GetChild(i);
    // Skipping an inactive child skips its whole subtree too; nothing below it could be active in
    // the hierarchy.
    if (!child->GetGameObject().ActiveInHierarchy()) continue;
    found.emplace_back(child);
    AddActive(*child, found);
  }
}

std::vector<platform::Ref<platform::Transform>> ActiveDescendants(const char* name) {
  std::vector<platform::Ref<platform::Transform>> found;
  if (const platform::GameObject* group = platform::GameObject::Find(name)) AddActive(group->GetTransform(), found);
  return found;
}

}  // namespace

void BotPanel::Awake() {
  // Set before the early return below, so a scene without nodes still has a registry that SpawnBot
  // can use.
  Instance = this;
  Nodes.clear();
  allBots_.clear();
  platform::GameObject* nodes = platform::GameObject::Find(NodesName);
  // Leaves the spawn lists and keys unfilled: both key queries then return nothing and GetSpawn
  // uses its fallback.
  if (!nodes) return;
  FindSpawns();
  botsKeys_.clear();
  for (std::string_view key : platform::SharedGameData().Keys(Schema)) botsKeys_.emplace_back(key);
  platform::Transform& parent = nodes->GetTransform();
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Nodes.emplace_back(parent.GetChild(i));
    // A map's plain points become nodes with their volumes.
    BotNode::Equip(parent.GetChild(i)->GetGameObject());
  }
  // The bots walk the map's mesh: build it now, with the map, before anyone stands on it.
  platform::NavMesh::ForScene(GetGameObject().GetScene());
}

void BotPanel::OnDestroy() {
  // The check keeps a newer registry in place when its Awake ran before this one was destroyed.
  if (Instance == this) Instance = nullptr;
}

void BotPanel::FindSpawns() {
  spawnsArena_ = ActiveDescendants(ArenaSpawnsName);
  spawnsDeathmatch_ = ActiveDescendants(DeathmatchSpawnsName);
}

std::vector<BotController*> BotPanel::AllBots() {
  std::vector<BotController*> bots;
  if (!Instance) return bots;
  for (const auto& bot : Instance->allBots_) {
    if (bot) bots.push_back(bot.Get());
  }
  return bots;
}

std::vector<std::string> BotPanel::GetBotsByLevel(int level) {
  std::vector<std::string> keys;
  if (!Instance) return keys;
  const int tier = TierForLevel(level);
  // The tier must match exactly: a level 6 player gets tier 3 bots only, not those of tiers 1 and
  // 2 as well.
  for (const std::string& key : Instance->botsKeys_)
    if (PropManager::GetItemInt(key, "DM") == tier) keys.push_back(key);
  return keys;
}

std::vector<std::string> BotPanel::GetBotsByWave(int wave) {
  std::vector<std::string> keys;
  if (!Instance) return keys;
  const std::string number = std::to_string(wave);
  for (const std::string& key : Instance->botsKeys_) {
    const std::string waves = PropManager::GetItemString(key, "Waves");
    // The "-1" test has to stand beside the search: without it wave 1 would find its "1" inside
    // that text.
    if (waves != "-1" && waves.find(number) != std::string::npos) keys.push_back(key);
  }
  return keys;
}

std::string BotPanel::KeyOf(const std::string& id) {
  // Searching from the end removes only the last suffix: "a#b#3" gives "a#b". Records that differ
  // just in that suffix therefore share one definition.
  const size_t hash = id.rfind('#');
  return hash == std::string::npos ? id : id.substr(0, hash);
}

glm::vec3 BotPanel::GetSpawn(GameMode matchKind) const {
  // An empty list with static lifetime lets all three branches bind by reference, without copying
  // a spawn list.
  static const std::vector<platform::Ref<platform::Transform>> none;
  const auto& candidates = matchKind == GameMode::Death_Match ? spawnsDeathmatch_
                           : matchKind == GameMode::Arena     ? spawnsArena_
                                                              : none;
  const platform::GameObject* me = GlobalVariables::myPlayer.Get();
  std::vector<glm::vec3> free;
  for (const auto& node : candidates) {
    if (!node) continue;
    const glm::vec3 at = node->Position();
    // The comparison is strict, so a point exactly 1.5 units from the player still counts as free.
    if (me && glm::distance(me->GetTransform().Position(), at) < FreeSpawnDistance) continue;
    const bool taken = std::any_of(allBots_.begin(), allBots_.end(), [&](const auto& bot) {
      return bot && glm::distance(bot->GetTransform().Position(), at) < FreeSpawnDistance;
    });
    if (!taken) free.push_back(at);
  }
  if (!free.empty()) {
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound.
    const glm::vec3 chosen = free[static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(free.size())))];
    // A drawn point that lies exactly at the origin counts as no point and goes on to the
    // fallback.
    if (chosen != glm::vec3(0.0f)) return chosen;
  }
  // Nothing free: beside the first arena point, or beside the registry when the map has none.
  const platform::Transform* first = !spawnsArena_.empty() ? spawnsArena_.front().Get() : nullptr;
  // The offset is one unit along world z, and occupancy is not tested here. Match kinds other than
  // deathmatch and arena have no candidates, so they end up here as well.
  return (first ? first->Position() : GetTransform().Position()) + glm::vec3(0.0f, 0.0f, 1.0f);
}

BotController* BotPanel::SpawnBot(const VirtualPlayer& record) {
  if (!Instance) {
    platform::Log::Error("BotPanel: no bot registry in this scene; bot {} not spawned", record.Id);
    return nullptr;
  }
  return Instance->Spawn(record);
}

BotController* BotPanel::Spawn(const VirtualPlayer& record) {
  const GameMode matchKind = ModeController::Mode();
  // Chosen before the new bot joins allBots_, so the bot cannot block its own point.
  const glm::vec3 at = GetSpawn(matchKind);
  platform::GameObject* object = platform::Resources::Instantiate(BotTemplate, at, glm::quat(1, 0, 0, 0));
  BotController* bot = object ? object->GetComponent<BotController>() : nullptr;
  if (!bot) {
    platform::Log::Error("BotPanel: the bot template \"{}\" makes no bot", BotTemplate);
    // An object without a controller would never enter the list, so ClearBots could not remove it
    // later.
    if (object) platform::Object::Destroy(object);
    return nullptr;
  }
  // The agent has its own idea of where it stands. If it cannot warp to the point, its next
  // position is set there directly.
  if (platform::NavMeshAgent* agent = bot->nav.Get(); agent && !agent->Warp(at)) agent->SetNextPosition(at);
  // The bot keeps its own record, whose address BotWeapon passes along in kill events.
  bot->VirtualPlayer_ = record;
  bot->botKey = KeyOf(record.Id);
  const std::string& key = bot->botKey;
  bot->hp = bot->maxHP = PropManager::GetItemFloat(key, "Health");
  bot->botAccuracy = PropManager::GetItemFloat(key, "Spread");
  bot->damageCoeff = PropManager::GetItemFloat(key, "Power");
  bot->strafeSpeed = PropManager::GetItemFloat(key, "StrafeSpeed");
  bot->shootDistance = PropManager::GetItemFloat(key, "ShootDistance");
  bot->weapon = PropManager::GetItemString(key, "Weapon");
  bot->skin = PropManager::GetItemString(key, "Skin");
  bot->nick = record.Nickname;
  if (matchKind == GameMode::Death_Match) ChangeCameraNames::CreateName(&record, *object, "");
  // This must follow the ShootDistance read above, because a melee bot replaces that value with
  // 1.5. Any other type text leaves the type the controller was created with.
  const std::string type = PropManager::GetItemString(key, "Type");
  if (type == "gunner") {
    bot->botType = BotController::BotType::GUNNER;
  } else if (type == "melee") {
    bot->botType = BotController::BotType::MELEE;
    bot->shootDistance = MeleeDistance;
  }
  // Added before the event goes out, so a listener that asks AllBots for targets already finds the
  // new bot.
  allBots_.emplace_back(bot);
  Events::BotsRefreshTargets();
  return bot;
}

void BotPanel::Forget(const BotController* bot) {
  // Empty entries are swept out in the same pass; the remaining bots keep their spawn order.
  std::erase_if(allBots_, [bot](const auto& entry) { return !entry || entry.Get() == bot; });
}

void BotPanel::ClearBots() {
  if (!Instance) return;
  for (const auto& bot : Instance->allBots_) {
    if (bot) platform::Object::Destroy(&bot->GetGameObject());
  }
  // Empties the list at once, without waiting for each bot to report through Forget.
  Instance->allBots_.clear();
}
