// The chat service under one busy channel: N clients (20 and 50) in "English", together
// publishing R lines a second (100) spread evenly over the second, every client receiving
// every line. The local chat server is one Prosody process on one core: it carries some
// 10,000 deliveries a second, so 200 clients at 1,000 lines (200,000 a second) only showed
// it saturated, with no line delivered inside the window. Ours (the game's chat client: one connection and worker each) beside
// the same traffic through bare libstrophe connections (all of them serviced from four
// threads), against the same local chat server (Prosody with the game server's login check).
// Reported over a 3 s window after a 1 s warm-up: lines delivered per second, p50/p99 from
// publish to receipt, and the chat server's CPU in cores.
#include <benchmark/benchmark.h>

#include <curl/curl.h>
#include <strophe.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "peers/chat/ChatServerPeer.h"
#include "peers/gameserver/GameServerPeer.h"
#include "platform/chat/ChatClient.h"
#include "platform/data/JsonValue.h"

namespace {

using Clock = std::chrono::steady_clock;
// Lines sent in the warm-up load the server but are not measured. The drain gives lines sent at
// the end of the window half a second to arrive before the clients stop.
constexpr std::chrono::seconds kWarmUp{1};
constexpr std::chrono::seconds kWindow{3};
constexpr std::chrono::milliseconds kDrain{500};

// Steady-clock time. Sender and receivers live in this process and read the same clock, so a line
// can carry its send time as plain text and the receiver can subtract it directly.
int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

// The chat server's CPU time so far (user + system), from /proc.
double ProcessCpuSeconds(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The process name stands in parentheses and may itself hold spaces or parentheses, so the
  // fields are counted from the last closing one. An absent stat file gives empty text and a time
  // of 0.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  double user = 0, system = 0;
  fields >> user >> system;
  // The kernel counts in clock ticks; at 100 ticks a second, 250 user and 50 system ticks make 3
  // seconds.
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reads the process id from the file beside the server's log; 0 when there is none, for which
// ProcessCpuSeconds finds no stat file and returns 0.
int ServerPid(const peers::ChatServerPeer& server) {
  std::ifstream pid(std::filesystem::path(server.LogPath()).parent_path() / "prosody.pid");
  int value = 0;
  pid >> value;
  return value;
}

// The write callback for curl, which may deliver one body in several pieces, hence the append.
// Returning a count other than the one received would make curl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

struct Account {
  std::string userId, token;
};

// Logs a device in at the game server and returns the id and token that the chat login uses. A
// reply that is not JSON, the empty body of a failed request included, gives an empty account.
Account Authorize(const std::string& baseUrl, const std::string& device) {
  std::string body;
  CURL* curl = curl_easy_init();
  const std::string url = baseUrl + "api/Account/Authorization";
  // The JSON is percent-encoded by hand and the device name goes in as it is, so it may hold only
  // characters that need no escaping, like "bench-0".
  const std::string form = "data=%7B%22DeviceUid%22%3A%22" + device + "%22%7D";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Goes straight to the local server even when the environment names a proxy.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  auto json = platform::JsonValue::Parse(body);
  if (!json) return {};
  return {std::to_string(json.Value()["UserId"].IntOr(0)), json.Value()["Token"].StringOr("")};
}

// Send-to-receipt latency by whole microseconds up to 2 s.
struct Histogram {
  // One bucket for each microsecond from 0 to 2,000,000. The last one also takes everything
  // slower, so a quantile of 2000 ms means "2 s or more".
  std::vector<uint64_t> buckets = std::vector<uint64_t>(2'000'001, 0);
  uint64_t count = 0;
  std::mutex mutex;
  // Called from several receiving threads at once, hence the lock. A negative latency is counted
  // as 0.
  void Add(int64_t ns) {
    const size_t us = static_cast<size_t>(std::max<int64_t>(0, ns / 1000));
    std::lock_guard lock(mutex);
    ++buckets[std::min(us, buckets.size() - 1)];
    ++count;
  }
  // Walks up to the first bucket where the running count passes the rank: with 300 lines and q =
  // 0.99 the rank is 297, so it returns the latency of the 298th fastest. With no lines at all it
  // returns the top of the range, 2000 ms. It takes no lock, so call it when the receivers have
  // stopped.
  double QuantileMs(double q) const {
    const uint64_t rank = static_cast<uint64_t>(static_cast<double>(count) * q);
    uint64_t seen = 0;
    for (size_t i = 0; i < buckets.size(); ++i) {
      seen += buckets[i];
      if (seen > rank) return static_cast<double>(i) / 1000.0;
    }
    return static_cast<double>(buckets.size() - 1) / 1000.0;
  }
};

// A received line "<sent ns>": counted when it was sent inside the window.
struct Measure {
  // Atomic because MeasureWindow sets them while other threads already receive. Both start at 0,
  // which makes an empty window, and "to" is set last, so nothing is counted until the window is
  // complete.
  std::atomic<int64_t> from{0}, to{0};
  Histogram latency;
  void Received(const std::string& text) {
    // Text that is not a number leaves this at 0, which lies before the window, so such a line is
    // not counted.
    int64_t sent = 0;
    std::from_chars(text.data(), text.data() + text.size(), sent);
    if (sent >= from && sent < to) latency.Add(NowNs() - sent);
  }
};

struct Fixture {
  peers::GameServerPeer gameServer;
  peers::ChatServerPeer chat;
  // The process id in the name keeps two runs on one machine out of each other's folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("chat-bench-" + std::to_string(::getpid()));
  std::vector<Account> accounts;
  platform::ChatServerAddress address;

  // The game server comes up first, because the chat server is given its address for checking
  // logins.
  bool Start(int clients) {
    if (!gameServer.Start()) return false;
    peers::ChatServerOptions options;
    options.dataDir = folder.string();
    options.sessionCheckUrl = gameServer.BaseUrl() + "api/Account/CheckToken";
    if (!chat.Start(options)) return false;
    address = {chat.Host(), chat.Port(), chat.Domain(), chat.ChannelDomain()};
    // Two accounts for each client: with 20 clients, 0 to 19 are for our client and 20 to 39 for
    // the bare connections.
    for (int i = 0; i < clients * 2; ++i) accounts.push_back(Authorize(gameServer.BaseUrl(), "bench-" + std::to_string(i)));
    return true;
  }
  // Stops the chat server before the game server it checks logins with, and removes the data
  // folder when nothing uses it any more. The error code keeps a failed removal from throwing out
  // of the destructor.
  ~Fixture() {
    chat.Stop();
    gameServer.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// The measuring window, the same for both sides: publishes `rate` lines a second, spread
// evenly, through the warm-up and the window; lines sent inside the window are measured at
// receipt. Returns the chat server's CPU seconds over the window.
template <class Publish>
double MeasureWindow(const Fixture& fixture, Measure& measure, int rate, Publish publish) {
  const auto start = Clock::now();
  measure.from = NowNs() + std::chrono::nanoseconds(kWarmUp).count();
  measure.to = measure.from + std::chrono::nanoseconds(kWindow).count();
  const int pid = ServerPid(fixture.chat);
  double cpuBefore = 0;
  // The CPU time at the start of the window is read on a thread of its own, so that reading it
  // does not hold up the publishing.
  std::thread sampler([&] {
    std::this_thread::sleep_until(start + kWarmUp);
    cpuBefore = ProcessCpuSeconds(pid);
  });
  // At 100 lines a second the step is 10 ms: 400 lines in the 4 s, of which about 300 fall inside
  // the window. The maximum guards the division against a rate of 0.
  const auto step = std::chrono::nanoseconds(1'000'000'000 / std::max(1, rate));
  const auto end = start + kWarmUp + kWindow;
  for (auto next = start; next < end; next += step) {
    // Sleeps until a fixed point in time and not for a duration, so a slow publish does not shift
    // the later lines; they catch up. The send time is taken before the publish, so time spent
    // queued on the client's side counts as latency.
    std::this_thread::sleep_until(next);
    publish(std::to_string(NowNs()));
  }
  // Joined before cpuBefore is read, as the sampler writes it without a lock.
  sampler.join();
  return ProcessCpuSeconds(pid) - cpuBefore;
}

// Deliveries are summed over the receivers, so 20 clients at 100 lines a second reach 2,000 a
// second when nothing is lost. The CPU seconds over the window's length give cores: 1.5 s in 3 s
// is half a core.
void Report(benchmark::State& state, Measure& measure, double serverCpu, double seconds) {
  state.counters["delivered/s"] = static_cast<double>(measure.latency.count) / seconds;
  state.counters["p50_ms"] = measure.latency.QuantileMs(0.5);
  state.counters["p99_ms"] = measure.latency.QuantileMs(0.99);
  state.counters["server_cores"] = serverCpu / seconds;
}

void BM_ChatChannelOurClient(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const int rate = static_cast<int>(state.range(1));
  for (auto _ : state) {
    Fixture fixture;
    if (!fixture.Start(clients)) {
      state.SkipWithError("the chat server did not start");
      return;
    }
    // Declared before the clients whose callbacks refer to it, so that it outlives them.
    Measure measure;
    std::vector<std::unique_ptr<platform::ChatClient>> chats;
    std::atomic<int> joined{0};
    for (int i = 0; i < clients; ++i) {
      auto chat = std::make_unique<platform::ChatClient>();
      platform::ChatClient* raw = chat.get();
      // Subscribes once the connection stands; the 0 asks for no earlier messages.
      chat->listener.onConnected = [raw] { raw->Subscribe({"English"}, 0); };
      chat->listener.onSubscribed = [&joined](const auto&, const auto&) { ++joined; };
      chat->listener.onChannelMessages = [&measure](const std::string&, const auto&, const auto& texts) {
        for (const std::string& text : texts) measure.Received(text);
      };
      chat->Connect(fixture.address, "bench", "1", fixture.accounts[i].userId, fixture.accounts[i].token);
      chats.push_back(std::move(chat));
    }
    // The owners' main threads service their clients every millisecond or so; the last client
    // publishes and is serviced by this thread, its owner.
    platform::ChatClient& publisher = *chats.back();
    std::atomic<bool> running{true};
    std::vector<std::thread> owners;
    for (int t = 0; t < 4; ++t) {
      owners.emplace_back([&, t] {
        while (running) {
          // Thread t takes clients t, t + 4, t + 8 and so on, so no client is serviced by two
          // threads. The bound leaves out the last one, which is the publisher: with 20 clients,
          // thread 3 stops at 15 and does not touch 19.
          for (size_t i = t; i + 1 < chats.size(); i += 4) chats[i]->Service();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      });
    }
    const auto setUpEnd = Clock::now() + std::chrono::seconds(60);
    // Waits for the subscriptions, for 60 s at most. After that the run goes on with the clients
    // that made it, and the joined counter tells how many they were.
    while (joined < clients && Clock::now() < setUpEnd) {
      publisher.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double cpu = MeasureWindow(fixture, measure, rate, [&](const std::string& text) {
      // The publisher has no owner thread, so during the window this is where it gets serviced,
      // once for each line.
      publisher.Service();
      publisher.PublishMessage("English", text);
    });
    const auto drainEnd = Clock::now() + kDrain;
    while (Clock::now() < drainEnd) {
      publisher.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The owner threads end before the report, so that none of them still services a client while
    // the histogram is read.
    running = false;
    for (auto& owner : owners) owner.join();
    Report(state, measure, cpu, std::chrono::duration<double>(kWindow).count());
    state.counters["joined"] = joined.load();
    // Ends the clients while the join counter their callbacks refer to, and the servers, still
    // exist.
    chats.clear();
  }
}

// The same traffic on bare libstrophe connections, four contexts serviced by four threads.
struct BareSide {
  // What the handlers of one connection get as their data. It is held by pointer, so its address
  // stays the same when the list of connections grows. The joined flag is touched by the one
  // thread that runs the connection's context.
  struct Conn {
    BareSide* side;
    xmpp_conn_t* conn;
    std::string room;
    std::string nick;
    bool joined = false;
  };
  Measure* measure;
  std::string channelJid;
  std::atomic<int> joined{0};

  // Counts group messages with a body. Returning 1 keeps the handler installed; libstrophe removes
  // one that returns 0.
  static int OnMessage(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
    auto* c = static_cast<Conn*>(data);
    const char* type = xmpp_stanza_get_type(stanza);
    if (!type || std::string(type) != "groupchat") return 1;
    xmpp_stanza_t* body = xmpp_stanza_get_child_by_name(stanza, "body");
    if (!body) return 1;
    char* text = xmpp_stanza_get_text(body);
    if (text) {
      c->side->measure->Received(text);
      // The text was allocated by the connection's context and has to be freed through it.
      xmpp_free(xmpp_conn_get_context(c->conn), text);
    }
    return 1;
  }
  static int OnPresence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data) {
    auto* c = static_cast<Conn*>(data);
    const char* from = xmpp_stanza_get_from(stanza);
    // The room announces every member, so a join is counted when the presence comes from the
    // connection's own nick. The flag keeps later presences from counting it again.
    if (!c->joined && from && std::string(from) == c->room + "/" + c->nick) {
      c->joined = true;
      ++c->side->joined;
    }
    return 1;
  }
  static void OnConnection(xmpp_conn_t* conn, xmpp_conn_event_t status, int, xmpp_stream_error_t*, void* data) {
    auto* c = static_cast<Conn*>(data);
    if (status != XMPP_CONN_CONNECT) return;
    xmpp_ctx_t* ctx = xmpp_conn_get_context(conn);
    xmpp_stanza_t* presence = xmpp_presence_new(ctx);
    // A room is joined by sending presence to "room/nick". The extension child asks for no
    // history, so no old lines arrive on entering.
    xmpp_stanza_set_to(presence, (c->room + "/" + c->nick).c_str());
    xmpp_stanza_t* x = xmpp_stanza_new(ctx);
    xmpp_stanza_set_name(x, "x");
    xmpp_stanza_set_ns(x, "http://jabber.org/protocol/muc");
    xmpp_stanza_t* history = xmpp_stanza_new(ctx);
    xmpp_stanza_set_name(history, "history");
    xmpp_stanza_set_attribute(history, "maxstanzas", "0");
    xmpp_stanza_add_child(x, history);
    // Adding a child takes a reference of its own, so ours is released straight after; the same
    // holds for the child below, and for the presence once it is sent.
    xmpp_stanza_release(history);
    xmpp_stanza_add_child(presence, x);
    xmpp_stanza_release(x);
    xmpp_send(conn, presence);
    xmpp_stanza_release(presence);
  }
};

void BM_ChatChannelBareLibstrophe(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const int rate = static_cast<int>(state.range(1));
  constexpr int kThreads = 4;
  for (auto _ : state) {
    Fixture fixture;
    if (!fixture.Start(clients)) {
      state.SkipWithError("the chat server did not start");
      return;
    }
    xmpp_initialize();
    Measure measure;
    BareSide side;
    side.measure = &measure;
    const std::string room = "english@" + fixture.address.channelDomain;
    std::vector<xmpp_ctx_t*> contexts;
    // One context for each thread. Connections are spread over them by index modulo 4, and once
    // the threads run, a context is worked by its own thread alone.
    for (int t = 0; t < kThreads; ++t) contexts.push_back(xmpp_ctx_new(nullptr, nullptr));
    std::vector<std::unique_ptr<BareSide::Conn>> conns;
    for (int i = 0; i < clients; ++i) {
      // Other accounts than our client's run, so that the two sides never share a session.
      const Account& account = fixture.accounts[clients + i];
      xmpp_conn_t* conn = xmpp_conn_new(contexts[i % kThreads]);
      xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_DISABLE_TLS | XMPP_CONN_FLAG_DISABLE_SM);
      // The user id is the account name and the game server's token the password, which the chat
      // server has the game server check.
      xmpp_conn_set_jid(conn, (account.userId + "@" + fixture.address.domain + "/bare").c_str());
      xmpp_conn_set_pass(conn, account.token.c_str());
      auto c = std::make_unique<BareSide::Conn>(BareSide::Conn{&side, conn, room, account.userId});
      xmpp_handler_add(conn, BareSide::OnMessage, nullptr, "message", nullptr, c.get());
      xmpp_handler_add(conn, BareSide::OnPresence, nullptr, "presence", nullptr, c.get());
      xmpp_connect_client(conn, fixture.address.host.c_str(), static_cast<unsigned short>(fixture.address.port),
                          BareSide::OnConnection, c.get());
      conns.push_back(std::move(c));
    }
    std::atomic<bool> running{true};
    std::mutex sendMutex;  // the publisher's sends go through its context's thread
    std::vector<std::string> outbox;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        while (running) {
          // Connection 0 publishes, and it belongs to context 0, so this thread does the sending.
          // The lines are swapped out under the lock and sent after it is released, so the pacing
          // thread does not wait for the sends.
          if (t == 0) {
            std::vector<std::string> lines;
            {
              std::lock_guard lock(sendMutex);
              lines.swap(outbox);
            }
            xmpp_conn_t* publisher = conns.front()->conn;
            for (const std::string& line : lines) {
              xmpp_stanza_t* message = xmpp_message_new(contexts[0], "groupchat", room.c_str(), nullptr);
              xmpp_message_set_body(message, line.c_str());
              xmpp_send(publisher, message);
              xmpp_stanza_release(message);
            }
          }
          // Waits up to 1 ms for traffic, which also bounds how long a line lies in the outbox
          // when the context is idle.
          xmpp_run_once(contexts[t], 1);
        }
      });
    }
    const auto setUpEnd = Clock::now() + std::chrono::seconds(60);
    while (side.joined < clients && Clock::now() < setUpEnd) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double cpu = MeasureWindow(fixture, measure, rate, [&](const std::string& text) {
      std::lock_guard lock(sendMutex);
      // Queues the line for thread 0. Its send time is already in the text, so the wait in the
      // outbox is part of the measured latency.
      outbox.push_back(text);
    });
    std::this_thread::sleep_for(kDrain);
    running = false;
    // The threads end first, as they still run the contexts; then the connections are released,
    // and last the contexts they belong to.
    for (auto& thread : threads) thread.join();
    for (auto& c : conns) xmpp_conn_release(c->conn);
    for (xmpp_ctx_t* ctx : contexts) xmpp_ctx_free(ctx);
    Report(state, measure, cpu, std::chrono::duration<double>(kWindow).count());
    state.counters["joined"] = side.joined.load();
  }
}

}  // namespace

// The arguments are clients and lines a second. One iteration is a complete run with its own
// servers, so its time includes set-up, warm-up and drain; the counters carry the result.
BENCHMARK(BM_ChatChannelOurClient)->Args({20, 100})->Args({50, 100})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChatChannelBareLibstrophe)->Args({20, 100})->Args({50, 100})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
