/*
 * Takes a new player from a proposed name to a profile set-up request. OnShow stores a usable name
 * and the current gender in the user data at once; the gender buttons and OK then overwrite those
 * values, and Close sends whatever is stored. Closing without OK therefore still sends a name, the
 * proposed one. The static open flag is set before the menu is requested and cleared when the
 * panel hides or is destroyed.
 */
#include "ui/EnterNamePanel.h"

#include "bots/training/Tutorial.h"
#include "core/Events.h"
#include "core/PrefsControl.h"
#include "core/PropManager.h"
#include "core/extensions/StringExtender.h"
#include "platform/log/Log.h"
#include "platform/object/ChildObject.h"
#include "platform/ui/Localization.h"
#include "rooms/PlayerNameGenerator.h"
#include "server/library/account/api/CommonUserAPI.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserData.h"
#include "social/BadWordsHandler.h"
#include "tasks/SocialServicesConnection.h"
#include "ui/MenuPanelFactory.h"

namespace {

// Strips spaces only, not tabs or line breaks, and returns a view into the caller's text, which
// must outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

void EnterNamePanel::Open() {
  if (!Training::Tutorial::IsEnterNameNeeded || isOpen) return;
  // Set before the event so that a second call made before the panel appears does not request it
  // again.
  isOpen = true;
  ServiceCallLog::Record("EnterNamePanel.Open");
  MenuEvents::OpenMenuEvent(MenuType::EnterName, std::make_shared<MenuParams>());
}

void EnterNamePanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<EnterNamePanel>();
  platform::Ref<EnterNamePanel> self(panel);
  auto* input = platform::CreateChild(root, InputName)->AddComponent<platform::UIInput>();
  input->characterLimit = NameCharacterLimit;
  panel->nameField = platform::Ref<platform::UIInput>(input);
  platform::GameObject* wrong = &MenuPanelFactory::AddLabel(&root, "WrongName", "Choose another name")->GetGameObject();
  wrong->SetActive(false);
  panel->wrongName = platform::Ref<platform::GameObject>(wrong);
  // Three entries let genders 1 and 2 serve directly as indexes; entry 0 stays empty and is
  // skipped.
  panel->genderLighters.resize(3);
  for (const auto& [gender, name, caption] : {std::tuple{1, "ButtonMale", "Male"}, std::tuple{2, "ButtonFemale", "Female"}}) {
    const int chosen = gender;
    platform::UIButton* button = MenuPanelFactory::AddButton(&root, name, caption, [self, chosen] {
      if (self) self->OnSetGender(chosen);
    });
    // The highlight must be a direct child of its button, because OnSetGender finds the button
    // through the highlight's parent.
    platform::GameObject* lighter = platform::CreateChild(button->GetGameObject(), "Selected");
    panel->genderLighters[static_cast<size_t>(chosen)] = platform::Ref<platform::GameObject>(lighter);
  }
  MenuPanelFactory::AddButton(&root, OkButton, "OK", [self] {
    if (self) self->OnClose();
  });
}

// Tags go before spaces, since removing a tag can expose a space behind it. The result is copied
// within the same expression, so no view outlives its text.
std::string EnterNamePanel::CleanName(std::string_view typed) {
  return std::string(Trim(StringExtender::CleanBBCode(typed)));
}

// Blank text fails silently, before the word check; a bad word also shows a message for 3 seconds.
bool EnterNamePanel::IsGoodName(std::string_view name) {
  if (name.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
  if (BadWordsHandler::IsBadWords(name)) {
    PropManager::SendGlobalMessage(platform::Localization::Get("1049"), 3.0f);
    return false;
  }
  return true;
}

void EnterNamePanel::OnShow() {
  std::string candidate = CleanName(SocialServicesConnection::instance().GetName());
  // The generated name is taken without a further check. From here on Open does nothing until a
  // name is needed again.
  if (!IsGoodName(candidate)) candidate = PlayerNameGenerator::GetName();
  if (nameField) nameField->SetValue(candidate);
  DataTransfer::UserData::Name = candidate;
  Training::Tutorial::IsEnterNameNeeded = false;
  OnSetGender(static_cast<int>(DataTransfer::UserData::Gender));
}

// Gender 1 lights entry 1 and disables its button while entry 2 goes dark and can be pressed. A
// number without an entry, such as 0, leaves both dark and both buttons enabled.
void EnterNamePanel::OnSetGender(int gender) {
  for (size_t i = 0; i < genderLighters.size(); ++i) {
    platform::GameObject* lighter = genderLighters[i].Get();
    if (!lighter) continue;
    const bool current = static_cast<int>(i) == gender;
    lighter->SetActive(current);
    // The button of the current gender cannot be pressed again.
    if (auto* button = lighter->GetTransform().Parent()->GetGameObject().GetComponent<platform::UIButton>())
      button->SetIsEnabled(!current);
  }
  DataTransfer::UserData::Gender = static_cast<Vantor::Profiles::Gender>(gender);
  PrefsControl::SetupGender();
}

void EnterNamePanel::OnClose() {
  // A missing input counts as empty text and is refused; a refused name leaves the stored one
  // untouched and the panel open.
  const std::string name = CleanName(nameField ? nameField->Value() : std::string());
  if (!IsGoodName(name)) {
    if (wrongName) wrongName->SetActive(true);
    return;
  }
  DataTransfer::UserData::Name = name;
  Close();
}

void EnterNamePanel::Close() {
  Events::BroadcastString("ChangeGender");
  Vantor::Profiles::SetupInfo info;
  // Read from the user data, not the input, so text typed but not confirmed is never sent.
  info.Name = std::string(DataTransfer::UserData::Name);
  info.Gender = static_cast<uint8_t>(DataTransfer::UserData::Gender);
  info.SkinId = UserCustomization::Instance().State().SkinId();
  info.SkinType = SkinType::Simple;
  DAL::Common::UserAPI::SetupProfile(std::move(info));
  MenuBase::Close();
}
