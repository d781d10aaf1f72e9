/*
 * Carries chat lines, kill lines and player events between the clients of a room and turns them
 * into coloured text. Awake claims the shared view number and binds the receiving calls in kCalls;
 * the online broadcasts go through Send, and the matching handler on each client rebuilds the line
 * from its own room's player records before the log shows it. Offline lines skip the network and
 * go to Show. The static broadcasts reach the chat through instance, which Awake sets and
 * OnDestroy clears.
 */
#include "social/AppChatSendingController.h"

#include <array>

#include "core/GlobalVariables.h"
#include "core/RemoteCalls.h"
#include "core/extensions/StringExtender.h"
#include "match/VirtualPlayer.h"
#include "platform/log/Log.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/ui/Localization.h"
#include "social/AppChatMessagesHandler.h"
#include "social/SocialHooks.h"

namespace {

using platform::MessageInfo;
using platform::RealtimeArgs;

// The sender's player in the receiver's room; null when it is not (or no longer) there.
platform::PlayerPtr PlayerOf(const AppChatSendingController& chat, int32_t actor) {
  const platform::NetworkView* view = chat.View();
  std::shared_ptr<platform::RealtimeClient> client = view ? view->Client() : nullptr;
  return client ? client->FindPlayer(actor) : nullptr;
}

// A received text as a label may show it: markup removed, cut to the line length, no
// control characters.
std::string CleanText(const std::string& text) {
  // Markup is removed before the cut, so its characters do not use up the 150 that may be shown.
  std::string clean =
      StringExtender::CutToCharacters(StringExtender::CleanBBCode(text), AppChatSendingController::MaxLineCharacters);
  // The cast matters where char is signed: the bytes of a non-Latin UTF-8 letter would be negative
  // there, count as below 0x20 and be erased.
  std::erase_if(clean, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return clean;
}

// The names must equal those passed to Send. A handler returns false when an argument cannot be
// read or a sender it needs is absent. The handlers use log unchecked, so it has to be set before
// Awake binds them, as Build does.
const std::array<RemoteCall<AppChatSendingController>, 3> kCalls{{
    // The line's prefix comes from the room's record of the sender, never from the text.
    {"IncomingMessage", CallSender::Anyone,
     [](AppChatSendingController& chat, const RealtimeArgs& args, const MessageInfo& info) {
       std::string text;
       if (!Arg(args, 0, text) || !info.sender) return false;
       chat.log->ShowMessage(AppChatSendingController::FormatPrefix(AppChatSendingController::RecordOf(*info.sender)) +
                             CleanText(text) + " ");
       return true;
     }},
    {"IncomingKillMessage", CallSender::Anyone,
     [](AppChatSendingController& chat, const RealtimeArgs& args, const MessageInfo&) {
       int32_t killerActor = 0, victimActor = 0;
       if (!Arg(args, 0, killerActor) || !Arg(args, 1, victimActor)) return false;
       // Only actor numbers travel with a kill; each client takes names and teams from its own
       // room.
       const platform::PlayerPtr killer = PlayerOf(chat, killerActor);
       const platform::PlayerPtr victim = PlayerOf(chat, victimActor);
       if (!killer || !victim) return true;  // a player who left: no line
       const std::string line = AppChatSendingController::GetKillMessage(AppChatSendingController::RecordOf(*killer),
                                                                         AppChatSendingController::RecordOf(*victim));
       if (!line.empty()) chat.log->ShowMessage(line);
       return true;
     }},
    // An event is about its sender: the line names the sending actor, whatever player the
    // call carries.
    {"IncomingPlayerEventMessage", CallSender::Anyone,
     [](AppChatSendingController& chat, const RealtimeArgs& args, const MessageInfo& info) {
       std::string key;
       // Argument 0 is the actor number that BroadcastPlayerEventMessage puts first; it is not
       // read here.
       if (!Arg(args, 1, key) || !info.sender) return false;
       chat.log->ShowMessage(AppChatSendingController::EventLine(AppChatSendingController::RecordOf(*info.sender),
                                                                 CleanText(key)));
       return true;
     }},
}};

}  // namespace

void AppChatSendingController::Awake() {
  // Set before the view is checked, so that a chat without a view can still show offline kill
  // lines.
  instance = this;
  platform::NetworkView* view = View();
  if (!view) return;
  // The scene's chat view: taken unless the number is already held by a live view.
  if (view->ViewId() != ViewId) view->SetSceneViewId(ViewId);
  // If the number could not be taken, nothing is bound here, and Send refuses to send for the same
  // reason.
  if (view->ViewId() == ViewId) RemoteCalls::Bind(*view, *this, "AppChatSendingController", kCalls);
}

void AppChatSendingController::OnDestroy() {
  // A newer chat may already have taken the place; its entry must survive the end of the older
  // one.
  if (instance.Get() == this) instance = nullptr;
}

const std::vector<RemoteCallRule>& AppChatSendingController::CallRules() {
  // Built at the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<RemoteCallRule> rules = RemoteCalls::Rules(kCalls);
  return rules;
}

void AppChatSendingController::Show(const std::string& line) {
  if (log) log->ShowMessage(line);
}

bool AppChatSendingController::Send(const char* method, platform::RealtimeArgs args) {
  platform::NetworkView* view = View();
  if (!view || view->ViewId() != ViewId) {
    platform::Log::Info("Фотон для чата не обнаружен");
    return false;
  }
  return view->Call(method, platform::CallTarget::All, std::move(args));
}

void AppChatSendingController::Broadcast(const std::string& text) {
  if (!SocialHooks::OnlineMatch()) {
    // No call comes back offline, so the line is formatted and shown here. Online the sender sees
    // his line only when his own call returns to him.
    Show(FormatPrefix(OwnRecord()) + text + " ");
    return;
  }
  Send("IncomingMessage", {StringExtender::CutToCharacters(text, MaxLineCharacters)});
}

void AppChatSendingController::BroadcastKillMessage(const platform::PlayerPtr& killer, const platform::PlayerPtr& victim) {
  // The counters move even when nothing can be sent; a null player is noted as actor number 0.
  ++killMessages;
  lastKiller = killer ? killer->ActorNumber() : 0;
  lastVictim = victim ? victim->ActorNumber() : 0;
  if (!killer || !victim || !instance) return;
  instance->Send("IncomingKillMessage", {int32_t{killer->ActorNumber()}, int32_t{victim->ActorNumber()}});
}

void AppChatSendingController::BroadcastOfflineKillMessage(const VirtualPlayer& killer, const VirtualPlayer& victim) {
  const std::string line = GetKillMessage(killer, victim);
  if (!line.empty() && instance) instance->Show(line);
}

void AppChatSendingController::BroadcastPlayerEventMessage(const platform::PlayerPtr& player, const std::string& key) {
  ++eventMessages;
  lastEvent = key;
  if (!player || !instance) return;
  instance->Send("IncomingPlayerEventMessage", {int32_t{player->ActorNumber()}, key});
}

VirtualPlayer AppChatSendingController::RecordOf(const platform::RealtimePlayer& player) {
  VirtualPlayer record;
  record.Id = std::to_string(player.ActorNumber());
  record.Nickname = player.NickName();
  // Without a "Team" property, or with one that is not an integer, the record keeps its default
  // team.
  if (const platform::RealtimeValue* team = player.CustomProperties().Find(platform::RealtimeValue("Team"))) {
    if (std::optional<int64_t> number = team->AsInteger()) record.Team = static_cast<int>(*number);
  }
  return record;
}

VirtualPlayer AppChatSendingController::OwnRecord() {
  const platform::NetworkView* view = instance ? instance->View() : nullptr;
  std::shared_ptr<platform::RealtimeClient> client = view ? view->Client() : nullptr;
  VirtualPlayer record;
  if (client && client->LocalPlayer()) record = RecordOf(*client->LocalPlayer());
  // The global team replaces the one read from the room and also serves when there is no local
  // room player. The nickname is then empty and FormatPrefix puts in the default one.
  record.Team = GlobalVariables::myTeam;
  return record;
}

std::string AppChatSendingController::FormatPrefix(const VirtualPlayer& sender) {
  std::string color = DeathmatchChatColor;
  // Blue means team 1 here, whoever is looking; TeamColored instead gives blue to the viewer's own
  // team.
  if (SocialHooks::TeamMode()) color = sender.Team == 1 ? BlueChatColor : RedChatColor;
  std::string name = StringExtender::CleanBBCode(sender.Nickname);
  // Tested after the cleaning, because a nickname made up of markup alone becomes empty only then.
  if (name.empty()) name = platform::Localization::Get(DefaultNicknameKey);
  return color + " " + name + " : [FFFFFF] ";
}

std::string AppChatSendingController::TeamColored(const VirtualPlayer& record) {
  return std::string(record.Team == GlobalVariables::myTeam ? BlueChatColor : RedChatColor) +
         StringExtender::CleanBBCode(record.Nickname);
}

std::string AppChatSendingController::PlayerColored(const VirtualPlayer& record) {
  std::string name = StringExtender::CleanBBCode(record.Nickname);
  if (name.empty()) name = platform::Localization::Get(DefaultNicknameKey);
  const platform::NetworkView* view = instance ? instance->View() : nullptr;
  std::shared_ptr<platform::RealtimeClient> client = view ? view->Client() : nullptr;
  // RecordOf writes the actor number into Id as text, so the comparison is made on text. With no
  // client nobody counts as the own player and every name is red.
  const bool mine = client && client->LocalPlayer() && record.Id == std::to_string(client->LocalPlayer()->ActorNumber());
  return std::string(mine ? BlueChatColor : RedChatColor) + name;
}

std::string AppChatSendingController::GetKillMessage(const VirtualPlayer& killer, const VirtualPlayer& victim) {
  // The verb stays a key between separators until Localize looks it up, so the line is translated
  // only when the log shows it.
  const std::string verb = std::string("  [ffffff]") + Separator + KillVerbKey + Separator + " ";
  if (SocialHooks::TeamMode()) return TeamColored(killer) + verb + TeamColored(victim);
  if (SocialHooks::DeathMatchMode()) return PlayerColored(killer) + verb + PlayerColored(victim);
  return {};
}

std::string AppChatSendingController::EventLine(const VirtualPlayer& player, const std::string& key) {
  const std::string who = SocialHooks::TeamMode() ? TeamColored(player) : PlayerColored(player);
  // The key ends the line, so it needs no closing separator: Localize still finds it as the second
  // piece.
  return who + "  [ffffff]" + Separator + key;
}

std::string AppChatSendingController::Localize(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  const std::string_view separator = Separator;
  // "A%Separ%0206%Separ% B" is split into "A", "0206" and " B". Only the second piece is looked
  // up; the others are joined around it unchanged, and a text without a separator is returned as
  // it came.
  for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size()) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  if (parts.size() < 2) return text;
  parts[1] = platform::Localization::Get(parts[1]);
  std::string joined;
  for (const std::string& part : parts) joined += part;
  return joined;
}

void AppChatSendingController::ResetForTests() {
  killMessages = lastKiller = lastVictim = eventMessages = 0;
  lastEvent.clear();
  instance = nullptr;
}
