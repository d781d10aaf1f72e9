#pragma once
// The chat service client. It speaks XMPP (libstrophe) to the local chat server: a channel
// is a multi-user-chat room (joined with a history of N lines), a private message is a direct
// message, the own status is presence, and watching users is a presence subscription (a
// request from another user is approved). The connection lives on a worker thread of its
// own, which does all the sending; the owner calls Service() once per fixed step on the main
// thread, and every callback of the listener runs there, inside that call. Every private
// message comes back to its sender once the server has taken it (the server's answer to a
// ping sent right after it), so both sides see the line. One client object serves any
// number of connections one after another.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

enum class ChatState { NotStarted, Connecting, ConnectedToFrontEnd, Disconnecting, Disconnected };
const char* ChatStateName(ChatState state);

// Where the service is and how it names its users and channels.
struct ChatServerAddress {
  std::string host = "127.0.0.1";
  int port = 0;
  std::string domain;         // users are "<user id>@<domain>"
  std::string channelDomain;  // channels are "<channel>@<channelDomain>"
};

// Status numbers as the game reads them.
struct ChatUserStatus {
  static constexpr int Offline = 0;
  static constexpr int Online = 2;
};

struct ChatListener {
  std::function<void()> onConnected;
  std::function<void()> onDisconnected;
  std::function<void(ChatState)> onStateChanged;
  // One batch of lines of a channel, in order (the history on joining comes as one batch).
  std::function<void(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& texts)>
      onChannelMessages;
  // The channel name of a private message is "<sender>:<receiver>".
  std::function<void(const std::string& sender, const std::string& text, const std::string& channel)>
      onPrivateMessage;
  std::function<void(const std::string& user, int status, bool gotMessage, const std::string& message)>
      onStatusUpdate;
  std::function<void(const std::vector<std::string>& channels, const std::vector<bool>& results)> onSubscribed;
  std::function<void(const std::string& channel, const std::string& user)> onUserSubscribed;
  std::function<void(const std::string& line)> onLog;
};

// What the main thread asks of the worker, and what the worker reports back (internal).
struct ChatCommand {
  enum class Kind { Connect, Disconnect, Subscribe, Status, Watch, Publish, Private } kind;
  std::vector<std::string> names{};  // channels or users
  std::string target{};              // a channel or a user
  std::string text{};
  int number = 0;  // history length or status
  ChatServerAddress address{};
  std::string password{};
};
struct ChatEvent {
  enum class Kind { Connected, Disconnected, ChannelLines, Private, Status, Subscribed, UserSubscribed, Log } kind;
  std::string channel{};
  std::vector<std::string> senders{};
  std::vector<std::string> texts{};
  std::vector<bool> results{};
  int status = 0;
};

class ChatClient {
 public:
  ChatClient();
  ~ChatClient();  // disconnects and ends the worker
  ChatClient(const ChatClient&) = delete;
  ChatClient& operator=(const ChatClient&) = delete;

  ChatListener listener;

  // Starts a connection as `userId` with its session token as the password (the token is
  // never logged). Starts the worker when it is not running. False when the user id is not a
  // plain id or the address is unusable; a refused login is reported as a disconnection.
  bool Connect(const ChatServerAddress& address, const std::string& appId, const std::string& appVersion,
               const std::string& userId, const std::string& token);
  void Disconnect();
  // Ends the worker (after a disconnection it has nothing left to send).
  void StopBackgroundSender();
  // Delivers what arrived since the last call, on the calling (main) thread.
  void Service();

  ChatState State() const { return state_; }
  const std::string& UserId() const { return userId_; }

  // Each does nothing and returns false unless connected.
  bool Subscribe(const std::vector<std::string>& channels, int historyLength);
  bool SetOnlineStatus(int status);
  bool AddFriends(const std::vector<std::string>& users);
  bool PublishMessage(const std::string& channel, const std::string& text);
  bool SendPrivateMessage(const std::string& user, const std::string& text);

 private:
  class Worker;

  bool Connected() const { return state_ == ChatState::ConnectedToFrontEnd; }
  void Post(ChatCommand command);
  void EnsureWorker();
  void Deliver(ChatEvent& event);
  void SetState(ChatState state);

  ChatState state_ = ChatState::NotStarted;  // main thread only
  std::string userId_;
  // Shared with the worker.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<ChatCommand> commands_;
  std::deque<ChatEvent> events_;
  bool stopWorker_ = false;
  std::thread worker_;
};

}  // namespace platform
