#include "server/userdata/UserCustomization.h"

#include "platform/log/Log.h"
#include "server/library/legacy/api/SkinsAPI.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/UserSkinsCustom.h"
#include "server/userdata/UserSuits.h"

namespace {

bool IsSkinType(SkinType type) {
  return type == SkinType::Simple || type == SkinType::Custom || type == SkinType::Suite;
}

}  // namespace

void UserCustomization::SetSkinState(SkinType type, int16_t id) {
  state = SkinState(id, type);
  UserSuits::Instance().SetCurrentSuit(type == SkinType::Suite ? id : UserSuits::DEFAULT_SUIT);
}

std::string UserCustomization::GetUglyNameCurrentSkin() const {
  switch (state.Type()) {
    case SkinType::Simple:
      return UserSkins::GetSkinMaterialName(state.SkinId());
    case SkinType::Custom:
      return UserSkinsCustom::Instance().GetStringTexture(state.SkinId());
    default:
      return UserSkins::GetSkinMaterialName(UserSkins::DEFAULT_SKIN_ID);
  }
}

void UserCustomization::SaveData() { DAL::Legacy::SkinsAPI::SetUsed(state); }

platform::Task UserCustomization::LoadData() {
  auto handler = DAL::Legacy::SkinsAPI::GetUsed();
  auto completed = handler->WaitUntilComplete();
  co_await completed;
  auto reply = handler->Result();
  if (!reply || !reply->NoError()) co_return;
  if (!IsSkinType(reply->Type)) {
    platform::Log::Warning("UserCustomization: the worn skin {} has no skin type ({}); the worn skin stays",
                           reply->SkinId, static_cast<int>(reply->Type));
    co_return;
  }
  if (reply->Type == SkinType::Suite) {
    UserSuits::Instance().Equip(reply->SkinId);
  } else {
    SetSkinState(reply->Type, reply->SkinId);
  }
}
