#include "ui/ChangeCameraNames.h"

#include "core/GlobalVariables.h"
#include "platform/ui/LabelMarkup.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerTeam.h"
#include "ui/hud/UIFollowTargetNamePlate.h"

std::string ChangeCameraNames::TagText(std::string_view prefix, std::string_view nickname) {
  const std::string plain = platform::LabelMarkup::Strip(nickname);
  size_t end = 0;
  for (size_t characters = 0; end < plain.size() && characters < MaxNameLength; ++characters) {
    ++end;
    while (end < plain.size() && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(prefix) + plain.substr(0, end);
}

platform::GameObject* ChangeCameraNames::CreateName(const platform::PlayerPtr& player, platform::GameObject& avatar) {
  const std::string nickname = player ? player->NickName() : std::string();
  platform::GameObject* tag = platform::GameObject::Create("NickName " + nickname);
  tag->GetTransform().SetParent(&avatar.GetTransform(), false);
  auto* plate = tag->AddComponent<UIFollowTargetNamePlate>();
  plate->target = &avatar.GetTransform();
  const PlayerTeam* team = avatar.GetComponent<PlayerTeam>();
  const bool myTeam = !ModeController::isDeathMatch && team && team->GetTeam() == GlobalVariables::myTeam;
  plate->Init(TagText("", nickname), myTeam);
  ++createdNames;
  return tag;
}
