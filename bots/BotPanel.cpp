#include "bots/BotPanel.h"

#include <algorithm>
#include <charconv>

#include "bots/BotController.h"
#include "combat/damage/DamageGetter.h"
#include "core/PropManager.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"

namespace {

bool ListHas(std::string_view list, int wanted) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    std::string_view entry = list.substr(0, comma);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    if (error == std::errc() && end == entry.data() + entry.size() && value == wanted) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

int TierForLevel(int level) {
  if (level <= 2) return 1;
  if (level <= 5) return 2;
  if (level <= 11) return 3;
  return 4;
}

}  // namespace

std::vector<std::string> BotPanel::GetBotsByWave(int wave) {
  std::vector<std::string> keys;
  for (std::string_view key : platform::SharedGameData().Keys(Schema))
    if (ListHas(PropManager::GetItemString(key, "Waves"), wave)) keys.emplace_back(key);
  return keys;
}

std::vector<std::string> BotPanel::GetBotsByLevel(int level) {
  std::vector<std::string> keys;
  const int tier = TierForLevel(level);
  for (std::string_view key : platform::SharedGameData().Keys(Schema))
    if (PropManager::GetItemInt(key, "DM") == tier) keys.emplace_back(key);
  return keys;
}

std::vector<BotController*> BotPanel::AllBots() {
  std::vector<BotController*> bots = platform::Object::FindObjectsOfType<BotController>();
  std::erase_if(bots, [](BotController* bot) { return bot->state == BotState::DEAD; });
  return bots;
}

BotController* BotPanel::SpawnBot(const VirtualPlayer& record) {
  const std::string key = record.Id.substr(0, record.Id.find('#'));
  platform::GameObject* object = platform::GameObject::Create("Bot_" + record.Id);
  if (platform::GameObject* group = platform::GameObject::Find(SpawnGroup)) {
    platform::Transform& points = group->GetTransform();
    if (points.ChildCount() > 0) {
      const int index = platform::Random::Global().Range(0, points.ChildCount());
      object->GetTransform().SetPosition(points.GetChild(index)->Position());
    }
  }
  auto* bot = object->AddComponent<BotController>();
  bot->VirtualPlayer_ = record;
  bot->botKey = key;
  const float health = PropManager::GetItemFloat(key, "Health");
  bot->hp = bot->maxHP = health > 0.0f ? health : 100.0f;
  // The hit box the damage road finds.
  platform::GameObject* body = platform::GameObject::Create("Body");
  body->GetTransform().SetParent(&object->GetTransform(), false);
  body->AddComponent<platform::BoxCollider>(glm::vec3(0.6f, 1.7f, 0.4f), glm::vec3(0.0f, 0.85f, 0.0f));
  if (const int layer = platform::LayerMask::NameToLayer("Bot"); layer >= 0) body->SetLayer(layer);
  body->AddComponent<DamageGetter>()->SetDamageType(TypeDamage::PlayerBot);
  return bot;
}

void BotPanel::ClearBots() {
  for (BotController* bot : platform::Object::FindObjectsOfType<BotController>())
    platform::Object::Destroy(&bot->GetGameObject());
}
