/*
 * Runs an XMPP chat session with libstrophe on a worker thread and talks to it through two queues.
 * Public methods check their input and Post a command; the Worker turns commands into stanzas and
 * Reports what the server sends as events. Service swaps the events out and Deliver hands them to
 * the listener, so callbacks run on the calling thread. mutex_ guards both queues and the stop
 * flag while the worker runs; the connection, rooms and echoes belong to the worker, state_ and
 * the listener to the caller. Connect comes first, as it starts the worker.
 */
#include "platform/chat/ChatClient.h"

#include <strophe.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <map>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr const char* kMucNs = "http://jabber.org/protocol/muc";
constexpr const char* kMucUserNs = "http://jabber.org/protocol/muc#user";
constexpr const char* kDelayNs = "urn:xmpp:delay";
constexpr const char* kPingNs = "urn:xmpp:ping";
constexpr const char* kResource = "game";

// These names become parts of an address, where '@' and '/' are separators; one inside a name
// would change whom it points to. The length is counted in bytes, and an empty name fails.
bool IsPlainName(const std::string& text, size_t maxLength) {
  return !text.empty() && text.size() <= maxLength &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::string Lower(std::string text) {
  // tolower is undefined for a negative char, hence the step through unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "node@domain/resource" split into its parts (any may be empty).
struct Jid {
  std::string node, domain, resource;
};
// The resource is cut off first because it may itself contain '@': "lobby@rooms/a@b" gives node
// lobby, domain rooms, resource a@b. Without an '@' the text is all domain. A stanza may lack a
// sender, so null gives empty parts.
Jid SplitJid(const char* text) {
  Jid jid;
  if (!text) return jid;
  std::string s = text;
  const size_t slash = s.find('/');
  if (slash != std::string::npos) {
    jid.resource = s.substr(slash + 1);
    s.resize(slash);
  }
  const size_t at = s.find('@');
  if (at != std::string::npos) {
    jid.node = s.substr(0, at);
    jid.domain = s.substr(at + 1);
  } else {
    jid.domain = s;
  }
  return jid;
}

// A missing child and an empty one both give "", so OnMessage looks for the body element itself
// first. The text is libstrophe's allocation and goes back through xmpp_free.
std::string ChildText(xmpp_ctx_t* ctx, xmpp_stanza_t* stanza, const char* name) {
  xmpp_stanza_t* child = xmpp_stanza_get_child_by_name(stanza, name);
  if (!child) return {};
  char* text = xmpp_stanza_get_text(child);
  std::string out = text ? text : "";
  if (text) xmpp_free(ctx, text);
  return out;
}

// The library is initialised once per process, however many clients are made.
std::once_flag libraryInit;

}  // namespace

const char* ChatStateName(ChatState state) {
  switch (state) {
    case ChatState::NotStarted: return "Uninitialized";
    case ChatState::Connecting: return "ConnectingToFrontEnd";
    case ChatState::ConnectedToFrontEnd: return "ConnectedToFrontEnd";
    case ChatState::Disconnecting: return "Disconnecting";
    case ChatState::Disconnected: return "Disconnected";
  }
  return "Unknown";
}

// The libstrophe side: lives on the worker thread only.
class ChatClient::Worker {
  struct Room {
    std::string name;  // as the game named it (the server folds the case)
    // False while delayed lines are still being collected; once true, a line is reported as it
    // comes.
    bool historyDone = false;
    std::vector<std::string> historySenders{};
    std::vector<std::string> historyTexts{};
  };

 public:
  explicit Worker(ChatClient& owner) : owner_(owner) {
    ctx_ = xmpp_ctx_new(nullptr, nullptr);
    xmpp_ctx_set_timeout(ctx_, 5);
  }
  // The connection was made from the context, so it is released first.
  ~Worker() {
    CloseConnection();
    xmpp_ctx_free(ctx_);
  }

  // Each pass takes the waiting commands, carries them out, gives libstrophe a short turn on the
  // network and drops a closed connection. libstrophe calls the handlers below from xmpp_run_once,
  // on this same thread, so the members need no lock.
  void Run() {
    for (;;) {
      std::deque<ChatCommand> commands;
      {
        std::unique_lock lock(owner_.mutex_);
        // With no connection there is nothing to poll, so the thread sleeps until a command or the
        // stop wakes it, or 20 ms pass. With one, it waits inside xmpp_run_once instead.
        if (!conn_) {
          owner_.wake_.wait_for(lock, std::chrono::milliseconds(20),
                                [&] { return owner_.stopWorker_ || !owner_.commands_.empty(); });
        }
        // Swapped out so that the commands run without the lock: Report takes the same mutex and
        // would deadlock under it.
        commands.swap(owner_.commands_);
        // Stops only when the queue was empty, so commands posted before the stop, such as the
        // destructor's Disconnect, are still carried out.
        if (owner_.stopWorker_ && commands.empty()) break;
      }
      for (ChatCommand& command : commands) Execute(command);
      if (conn_) xmpp_run_once(ctx_, 5);
      Tidy();
    }
    // A last chance for the goodbye to go out.
    if (conn_ && connected_) {
      xmpp_disconnect(conn_);
      // Twenty turns of about 5 ms hold up the join in StopBackgroundSender by roughly 100 ms.
      for (int i = 0; i < 20 && conn_; ++i) xmpp_run_once(ctx_, 5);
    }
  }

 private:
  // The worker's one way to reach the game: events wait here until Service takes them.
  void Report(ChatEvent event) {
    std::lock_guard lock(owner_.mutex_);
    owner_.events_.push_back(std::move(event));
  }
  void Log(std::string line) { Report(ChatEvent{ChatEvent::Kind::Log, {}, {}, {std::move(line)}}); }

  void CloseConnection() {
    if (!conn_) return;
    xmpp_conn_release(conn_);
    conn_ = nullptr;
    connected_ = false;
  }

  // Takes over the caller's reference and releases it whether or not the stanza was sent, so
  // callers must not touch it afterwards. Without a logged-in session the stanza is dropped.
  void Send(xmpp_stanza_t* stanza) {
    if (conn_ && connected_) xmpp_send(conn_, stanza);
    xmpp_stanza_release(stanza);
  }

  // The caller owns the returned reference and must release it, or give it to Send.
  xmpp_stanza_t* NewElement(const char* name, const char* ns = nullptr) {
    xmpp_stanza_t* element = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_name(element, name);
    if (ns) xmpp_stanza_set_ns(element, ns);
    return element;
  }

  void AddTextChild(xmpp_stanza_t* parent, const char* name, const std::string& text) {
    xmpp_stanza_t* child = NewElement(name);
    // In libstrophe a text is a stanza of its own inside the element. Adding a child takes another
    // reference, so the local ones are released right after.
    xmpp_stanza_t* body = xmpp_stanza_new(ctx_);
    xmpp_stanza_set_text(body, text.c_str());
    xmpp_stanza_add_child(child, body);
    xmpp_stanza_release(body);
    xmpp_stanza_add_child(parent, child);
    xmpp_stanza_release(child);
  }

  std::string UserJid(const std::string& user) const { return user + "@" + address_.domain; }
  // In lower case, since the server answers with folded room names; the keys of rooms_ are folded
  // the same way so that answers find their room.
  std::string ChannelJid(const std::string& channel) const { return Lower(channel) + "@" + address_.channelDomain; }

  void Execute(ChatCommand& command) {
    switch (command.kind) {
      case ChatCommand::Kind::Connect: StartConnection(command); break;
      case ChatCommand::Kind::Disconnect:
        if (conn_) {
          // A live session says goodbye, and OnConnection reports the end when it comes. An
          // attempt that has not logged in is dropped and reported here, so the client does not
          // stay in Disconnecting.
          if (connected_) {
            xmpp_disconnect(conn_);
          } else {
            CloseConnection();
            Report(ChatEvent{ChatEvent::Kind::Disconnected});
          }
        }
        break;
      case ChatCommand::Kind::Subscribe: Subscribe(command.names, command.number); break;
      case ChatCommand::Kind::Status: SendStatus(command.number); break;
      case ChatCommand::Kind::Watch:
        for (const std::string& user : command.names) {
          // A subscribe presence asks the server to pass on that user's status changes; they
          // arrive in OnPresence.
          xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
          xmpp_stanza_set_type(presence, "subscribe");
          xmpp_stanza_set_to(presence, UserJid(user).c_str());
          Send(presence);
        }
        break;
      case ChatCommand::Kind::Publish: {
        // Sent to the room as a whole. The room passes the line back to its sender too, so the
        // player's own line arrives through OnChannelMessage and needs no echo as in SendPrivate.
        xmpp_stanza_t* message = xmpp_message_new(ctx_, "groupchat", ChannelJid(command.target).c_str(), nullptr);
        xmpp_message_set_body(message, command.text.c_str());
        Send(message);
        break;
      }
      case ChatCommand::Kind::Private: SendPrivate(command.target, command.text); break;
    }
  }

  void StartConnection(ChatCommand& command) {
    if (conn_) {
      // A new connection replaces the old one at once.
      if (connected_) xmpp_disconnect(conn_);
      CloseConnection();
    }
    // Stored before the address of the user is built, as UserJid reads the domain from it.
    address_ = command.address;
    userId_ = command.target;
    // Rooms, joins and echoes belonged to the previous session, whose answers will not come any
    // more.
    rooms_.clear();
    pendingJoins_.clear();
    echoes_.clear();
    conn_ = xmpp_conn_new(ctx_);
    xmpp_conn_set_flags(conn_, XMPP_CONN_FLAG_DISABLE_TLS | XMPP_CONN_FLAG_DISABLE_SM);
    xmpp_conn_set_jid(conn_, (UserJid(userId_) + "/" + kResource).c_str());
    xmpp_conn_set_pass(conn_, command.password.c_str());
    std::fill(command.password.begin(), command.password.end(), '\0');
    // With no namespace or type given, a handler sees all stanzas of its name. It stays installed
    // as long as it returns 1, which is why the handlers return 1 even for what they ignore.
    xmpp_handler_add(conn_, &Worker::OnMessage, nullptr, "message", nullptr, this);
    xmpp_handler_add(conn_, &Worker::OnPresence, nullptr, "presence", nullptr, this);
    xmpp_handler_add(conn_, &Worker::OnIq, nullptr, "iq", nullptr, this);
    // An attempt that fails right here is reported as Disconnected, or the client would stay in
    // Connecting.
    if (xmpp_connect_client(conn_, address_.host.c_str(), static_cast<unsigned short>(address_.port),
                            &Worker::OnConnection, this) != XMPP_EOK) {
      CloseConnection();
      Report(ChatEvent{ChatEvent::Kind::Disconnected});
    }
  }

  void Subscribe(const std::vector<std::string>& channels, int historyLength) {
    for (const std::string& channel : channels) {
      // A fresh entry, so a channel subscribed again collects its history anew. It keeps the
      // game's spelling for the events.
      rooms_[Lower(channel)] = Room{channel};
      pendingJoins_.insert(Lower(channel));
      xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
      // A room is joined by sending presence to a nickname in it. The nickname is the user id, so
      // the resource of what comes from the room names the user.
      xmpp_stanza_set_to(presence, (ChannelJid(channel) + "/" + userId_).c_str());
      xmpp_stanza_t* x = NewElement("x", kMucNs);
      xmpp_stanza_t* history = NewElement("history");
      // Limits the old lines the room sends on joining; a negative length becomes 0, which asks
      // for none.
      xmpp_stanza_set_attribute(history, "maxstanzas", std::to_string(std::max(0, historyLength)).c_str());
      xmpp_stanza_add_child(x, history);
      xmpp_stanza_release(history);
      xmpp_stanza_add_child(presence, x);
      xmpp_stanza_release(x);
      Send(presence);
    }
    // Kept for FinishJoin, which answers in this order although the rooms may reply in another.
    subscribeOrder_ = channels;
  }

  // The number travels as the text of a status element, which OnPresence parses on the other side;
  // offline is the unavailable type instead.
  void SendStatus(int status) {
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    if (status == ChatUserStatus::Offline) {
      xmpp_stanza_set_type(presence, "unavailable");
    } else {
      AddTextChild(presence, "status", std::to_string(status));
    }
    Send(presence);
  }

  // The server does not send a direct message back to its sender, so the player's own copy is made
  // locally: the text is kept under the ping's id, and OnIq reports it when the answer arrives.
  void SendPrivate(const std::string& user, const std::string& text) {
    xmpp_stanza_t* message = xmpp_message_new(ctx_, "chat", UserJid(user).c_str(), nullptr);
    xmpp_message_set_body(message, text.c_str());
    Send(message);
    // The server answers stanzas in order: its answer to this ping says it has taken the line.
    const std::string id = fmt::format("echo{}", ++echoCounter_);
    // Noted before the ping goes out, so that its answer finds the entry.
    echoes_[id] = {user, text};
    xmpp_stanza_t* ping = xmpp_iq_new(ctx_, "get", id.c_str());
    xmpp_stanza_set_to(ping, address_.domain.c_str());
    xmpp_stanza_t* child = NewElement("ping", kPingNs);
    xmpp_stanza_add_child(ping, child);
    xmpp_stanza_release(child);
    Send(ping);
  }

  static void OnConnection(xmpp_conn_t*, xmpp_conn_event_t status, int error, xmpp_stream_error_t*, void* data) {
    auto* self = static_cast<Worker*>(data);
    if (status == XMPP_CONN_CONNECT) {
      self->connected_ = true;
      // The server routes direct messages only to a session that has said it is available.
      self->Send(xmpp_presence_new(self->ctx_));
      self->Report(ChatEvent{ChatEvent::Kind::Connected});
      return;
    }
    if (status == XMPP_CONN_RAW_CONNECT) return;
    // What is left, a failed attempt as much as a closed session, ends here, so both reach the
    // game as Disconnected.
    self->Log(fmt::format("connection closed (error {})", error));
    self->connected_ = false;
    // Released on the next pass, outside libstrophe's own call.
    self->closing_ = true;
    self->Report(ChatEvent{ChatEvent::Kind::Disconnected});
  }

  // Sorts messages: errors are dropped, room lines go to OnChannelMessage, and direct ones are
  // kept only from a user of our own domain and with a body.
  static int OnMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
    auto* self = static_cast<Worker*>(data);
    const char* type = xmpp_stanza_get_type(stanza);
    const Jid from = SplitJid(xmpp_stanza_get_from(stanza));
    const std::string typeName = type ? type : "normal";
    if (typeName == "error") return 1;
    if (typeName == "groupchat") {
      self->OnChannelMessage(stanza, from);
      return 1;
    }
    if (from.node.empty() || from.domain != self->address_.domain) return 1;
    if (!xmpp_stanza_get_child_by_name(stanza, "body")) return 1;
    const std::string body = ChildText(self->ctx_, stanza, "body");
    // The conversation is named sender first: a line from ann to bob is "ann:bob". OnIq names the
    // player's own lines by the same rule.
    self->Report(ChatEvent{ChatEvent::Kind::Private, from.node + ":" + self->userId_, {from.node}, {body}});
    return 1;
  }

  // Lines from rooms that were not subscribed to are ignored. Old lines, marked with a delay, are
  // gathered so that the game gets a room's history as one event.
  void OnChannelMessage(xmpp_stanza_t* stanza, const Jid& from) {
    if (from.domain != address_.channelDomain) return;
    auto room = rooms_.find(from.node);
    if (room == rooms_.end()) return;
    Room& r = room->second;
    const bool hasBody = xmpp_stanza_get_child_by_name(stanza, "body") != nullptr;
    if (!hasBody) {
      // The subject follows the history: the history is complete.
      if (xmpp_stanza_get_child_by_name(stanza, "subject")) FlushHistory(r);
      return;
    }
    const std::string body = ChildText(ctx_, stanza, "body");
    const bool delayed = xmpp_stanza_get_child_by_name_and_ns(stanza, "delay", kDelayNs) != nullptr;
    if (delayed && !r.historyDone) {
      r.historySenders.push_back(from.resource);
      r.historyTexts.push_back(body);
      return;
    }
    // A live line ends the history too if no subject has come yet, so older lines are reported
    // before newer ones. After that this does nothing.
    FlushHistory(r);
    Report(ChatEvent{ChatEvent::Kind::ChannelLines, r.name, {from.resource}, {body}});
  }

  void FlushHistory(Room& room) {
    // Set even when there was no history, so a delayed line coming later is reported at once.
    room.historyDone = true;
    if (room.historyTexts.empty()) return;
    Report(ChatEvent{ChatEvent::Kind::ChannelLines, room.name, std::move(room.historySenders),
                     std::move(room.historyTexts)});
    // A moved-from vector has no promised content; clearing makes it surely empty.
    room.historySenders.clear();
    room.historyTexts.clear();
  }

  static int OnPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
    auto* self = static_cast<Worker*>(data);
    const char* typeText = xmpp_stanza_get_type(stanza);
    const std::string type = typeText ? typeText : "";
    const Jid from = SplitJid(xmpp_stanza_get_from(stanza));
    if (from.domain == self->address_.channelDomain) {
      self->OnRoomPresence(stanza, from, type);
      return 1;
    }
    // The player's own presence, sent back by the server, is not a friend's status.
    if (from.domain != self->address_.domain || from.node.empty() || from.node == self->userId_) return 1;
    if (type == "subscribe") {
      // Watching is mutual in the game (both sides of a friendship watch each other).
      xmpp_stanza_t* answer = xmpp_presence_new(self->ctx_);
      xmpp_stanza_set_type(answer, "subscribed");
      xmpp_stanza_set_to(answer, self->UserJid(from.node).c_str());
      self->Send(answer);
      return 1;
    }
    if (type == "unavailable") {
      self->Report(ChatEvent{ChatEvent::Kind::Status, from.node, {}, {}, {}, ChatUserStatus::Offline});
      return 1;
    }
    if (!type.empty()) return 1;  // subscribed, unsubscribed, probe, error
    // A presence without a usable number still means the user is there. The whole text must be a
    // number from 0 to 99: "3" gives 3, while "3x", "-1" and "100" leave Online.
    int status = ChatUserStatus::Online;
    const std::string text = ChildText(self->ctx_, stanza, "status");
    int parsed = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (!text.empty() && failure == std::errc() && end == text.data() + text.size() && parsed >= 0 && parsed < 100) {
      status = parsed;
    }
    self->Report(ChatEvent{ChatEvent::Kind::Status, from.node, {}, {}, {}, status});
    return 1;
  }

  void OnRoomPresence(xmpp_stanza_t* stanza, const Jid& from, const std::string& type) {
    auto room = rooms_.find(from.node);
    if (room == rooms_.end()) return;
    const bool self = from.resource == userId_;
    // A refused join comes back as an error under the nickname we asked for.
    if (type == "error" && self) {
      FinishJoin(from.node, false);
      return;
    }
    // Other types, such as unavailable when someone leaves, are not reported.
    if (!type.empty()) return;
    bool ownPresence = false;
    if (xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", kMucUserNs)) {
      for (xmpp_stanza_t* child = xmpp_stanza_get_children(x); child; child = xmpp_stanza_get_next(child)) {
        const char* name = xmpp_stanza_get_name(child);
        const char* code = xmpp_stanza_get_attribute(child, "code");
        // Status code 110 is how a room marks the presence that is about the receiver itself: the
        // join has succeeded.
        if (name && code && std::string(name) == "status" && std::string(code) == "110") ownPresence = true;
      }
    }
    if (ownPresence) {
      FinishJoin(from.node, true);
    } else if (!from.resource.empty()) {
      // Sent for any other occupant's presence, so also for those who were already in the room
      // when we joined.
      Report(ChatEvent{ChatEvent::Kind::UserSubscribed, room->second.name, {from.resource}});
    }
  }

  // Gathers the answers and reports them together once no join is pending. For Lobby and Trade
  // with Trade refused, one event carries both names and the results true, false.
  void FinishJoin(const std::string& room, bool ok) {
    // A room that is no longer pending, for example on a repeated presence, must not report again.
    if (pendingJoins_.erase(room) == 0) return;
    joinResults_[room] = ok;
    if (!pendingJoins_.empty()) return;
    ChatEvent event{ChatEvent::Kind::Subscribed};
    for (const std::string& channel : subscribeOrder_) {
      event.senders.push_back(channel);
      event.results.push_back(joinResults_[Lower(channel)]);
    }
    joinResults_.clear();
    Report(std::move(event));
  }

  static int OnIq(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
    auto* self = static_cast<Worker*>(data);
    const char* id = xmpp_stanza_get_id(stanza);
    if (!id) return 1;
    auto echo = self->echoes_.find(id);
    if (echo == self->echoes_.end()) return 1;
    // Copied, because erasing the entry destroys the strings.
    const auto [user, text] = echo->second;
    self->echoes_.erase(echo);
    self->Report(ChatEvent{ChatEvent::Kind::Private, self->userId_ + ":" + user, {self->userId_}, {text}});
    return 1;
  }

 public:
  // Called between passes: drops a connection that libstrophe has closed.
  void Tidy() {
    if (closing_) {
      closing_ = false;
      CloseConnection();
    }
  }

 private:
  ChatClient& owner_;
  xmpp_ctx_t* ctx_ = nullptr;
  xmpp_conn_t* conn_ = nullptr;
  // True from login until the connection ends; Send drops stanzas while it is false.
  bool connected_ = false;
  bool closing_ = false;
  ChatServerAddress address_;
  std::string userId_;
  // Keyed by the name in lower case, as are pendingJoins_ and joinResults_.
  std::map<std::string, Room> rooms_;
  std::set<std::string> pendingJoins_;
  std::map<std::string, bool> joinResults_;
  std::vector<std::string> subscribeOrder_;
  // Ping id to recipient and text of a private line the server has not yet acknowledged.
  std::map<std::string, std::pair<std::string, std::string>> echoes_;
  uint64_t echoCounter_ = 0;
};

ChatClient::ChatClient() { std::call_once(libraryInit, [] { xmpp_initialize(); }); }

// Disconnect goes first so that the worker finds it in the queue before it stops. It may call
// onStateChanged, so what the listener refers to must outlive the client.
ChatClient::~ChatClient() {
  Disconnect();
  StopBackgroundSender();
}

// The Worker lives on the thread's own stack, so its libstrophe context is made, used and freed on
// that thread. No thread runs at this point, so the flag is cleared without the lock.
void ChatClient::EnsureWorker() {
  if (worker_.joinable()) return;
  stopWorker_ = false;
  worker_ = std::thread([this] {
    Worker worker(*this);
    worker.Run();
  });
}

void ChatClient::Post(ChatCommand command) {
  {
    std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
  }
  // Notified after the lock is released, so the woken worker does not run straight into a held
  // mutex.
  wake_.notify_one();
}

// Called on the caller's thread, never by the worker, so state_ needs no lock. It is stored before
// the callback, which thus sees the new state.
void ChatClient::SetState(ChatState state) {
  if (state_ == state) return;
  state_ = state;
  if (listener.onStateChanged) listener.onStateChanged(state);
}

bool ChatClient::Connect(const ChatServerAddress& address, const std::string& appId, const std::string& appVersion,
                         const std::string& userId, const std::string& token) {
  (void)appId;
  (void)appVersion;
  // The port must fit the unsigned short that libstrophe takes, and the user id must do as an
  // address part and a room nickname.
  if (!IsPlainName(userId, 64) || address.port <= 0 || address.port > 65535 || address.domain.empty() ||
      address.channelDomain.empty() || address.host.empty()) {
    Log::Error("chat: cannot connect: unusable user id or address");
    return false;
  }
  EnsureWorker();
  userId_ = userId;
  ChatCommand command{ChatCommand::Kind::Connect};
  command.address = address;
  command.target = userId;
  command.password = token;
  Post(std::move(command));
  SetState(ChatState::Connecting);
  // True means the attempt was queued; its outcome arrives through Service as Connected or
  // Disconnected.
  return true;
}

void ChatClient::Disconnect() {
  if (state_ == ChatState::NotStarted || state_ == ChatState::Disconnected || !worker_.joinable()) return;
  Post(ChatCommand{ChatCommand::Kind::Disconnect});
  // The final Disconnected state is set when Service delivers the worker's event.
  SetState(ChatState::Disconnecting);
}

// Waits for the worker to end, without holding the mutex, which the worker needs to get there.
// Events already reported stay for Service, and a later Connect starts a new worker.
void ChatClient::StopBackgroundSender() {
  if (!worker_.joinable()) return;
  {
    // Set under the lock so that the worker cannot miss it between testing the flag and going to
    // sleep.
    std::lock_guard lock(mutex_);
    stopWorker_ = true;
  }
  wake_.notify_one();
  worker_.join();
  std::lock_guard lock(mutex_);
  commands_.clear();
}

// All or nothing: a single unusable name refuses the whole list before anything is queued. The
// result for each channel comes later through onSubscribed.
bool ChatClient::Subscribe(const std::vector<std::string>& channels, int historyLength) {
  if (!Connected()) return false;
  for (const std::string& channel : channels) {
    if (!IsPlainName(channel, 64)) return false;
  }
  ChatCommand command{ChatCommand::Kind::Subscribe};
  command.names = channels;
  command.number = historyLength;
  Post(std::move(command));
  return true;
}

bool ChatClient::SetOnlineStatus(int status) {
  if (!Connected()) return false;
  ChatCommand command{ChatCommand::Kind::Status};
  command.number = status;
  Post(std::move(command));
  return true;
}

bool ChatClient::AddFriends(const std::vector<std::string>& users) {
  if (!Connected()) return false;
  ChatCommand command{ChatCommand::Kind::Watch};
  for (const std::string& user : users) {
    // Unlike in Subscribe, unusable names and the player's own id are skipped and the rest goes
    // ahead.
    if (IsPlainName(user, 64) && user != userId_) command.names.push_back(user);
  }
  Post(std::move(command));
  return true;
}

bool ChatClient::PublishMessage(const std::string& channel, const std::string& text) {
  if (!Connected() || !IsPlainName(channel, 64)) return false;
  ChatCommand command{ChatCommand::Kind::Publish};
  command.target = channel;
  command.text = text;
  Post(std::move(command));
  return true;
}

bool ChatClient::SendPrivateMessage(const std::string& user, const std::string& text) {
  if (!Connected() || !IsPlainName(user, 64)) return false;
  ChatCommand command{ChatCommand::Kind::Private};
  command.target = user;
  command.text = text;
  Post(std::move(command));
  return true;
}

// Has to be called regularly, as the listener hears of server events nowhere else. The queue is
// swapped out so that callbacks run unlocked and may call Subscribe or the send methods, which
// take the same mutex; events arriving meanwhile wait for the next call.
void ChatClient::Service() {
  std::deque<ChatEvent> events;
  {
    std::lock_guard lock(mutex_);
    events.swap(events_);
  }
  for (ChatEvent& event : events) Deliver(event);
}

void ChatClient::Deliver(ChatEvent& event) {
  switch (event.kind) {
    case ChatEvent::Kind::Connected:
      // The state changes before the callback, so onStateChanged runs ahead of onConnected, and
      // both see the new state.
      SetState(ChatState::ConnectedToFrontEnd);
      if (listener.onConnected) listener.onConnected();
      break;
    case ChatEvent::Kind::Disconnected:
      SetState(ChatState::Disconnected);
      if (listener.onDisconnected) listener.onDisconnected();
      break;
    case ChatEvent::Kind::ChannelLines:
      if (listener.onChannelMessages) listener.onChannelMessages(event.channel, event.senders, event.texts);
      break;
    case ChatEvent::Kind::Private:
      if (listener.onPrivateMessage && !event.senders.empty() && !event.texts.empty()) {
        listener.onPrivateMessage(event.senders.front(), event.texts.front(), event.channel);
      }
      break;
    case ChatEvent::Kind::Status:
      // For a status event the channel field holds the user's name.
      if (listener.onStatusUpdate) listener.onStatusUpdate(event.channel, event.status, false, "");
      break;
    case ChatEvent::Kind::Subscribed:
      // Here senders holds the channel names, matching results index by index.
      if (listener.onSubscribed) listener.onSubscribed(event.senders, event.results);
      break;
    case ChatEvent::Kind::UserSubscribed:
      if (listener.onUserSubscribed && !event.senders.empty()) {
        listener.onUserSubscribed(event.channel, event.senders.front());
      }
      break;
    case ChatEvent::Kind::Log:
      if (listener.onLog && !event.texts.empty()) listener.onLog(event.texts.front());
      break;
  }
}

}  // namespace platform
