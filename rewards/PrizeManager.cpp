#include "rewards/PrizeManager.h"

#include "platform/ui/Localization.h"
#include "server/storage.h"

namespace {

std::string_view IconKey(PrizeType type, std::string_view itemKey) {
  constexpr std::string_view prefix = "BR_";
  if (type == PrizeType::ARMOR && itemKey.substr(0, prefix.size()) == prefix) itemKey.remove_prefix(prefix.size());
  return itemKey;
}

}  // namespace

std::string PrizeManager::GetTexture(PrizeType type, std::string_view itemKey, std::string_view forcedTexture) {
  if (!forcedTexture.empty()) return std::string(forcedTexture);
  const std::string_view folder = storage::Resources::GetIconNames(type);
  if (folder.empty() || itemKey.empty()) return {};
  return std::string(folder) + "/" + std::string(IconKey(type, itemKey));
}

std::string PrizeManager::GetLocalizedTitle(PrizeType type, std::string_view itemKey) {
  return platform::Localization::Get(IconKey(type, itemKey));
}
