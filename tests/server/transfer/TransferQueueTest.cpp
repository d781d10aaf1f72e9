#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "server/PostponeController.h"
#include "server/TaskListJson.h"
#include "server/library/Settings.h"
#include "server/library/WebController.h"
#include "tests/server/transfer/TransferFixture.h"
#include "tests/support/CleanRun.h"

namespace {

using DAL::Transport::DataTransportTask;
using DataTransfer::Postpone::PostponeController;
using DataTransfer::Postpone::TaskListJson;

// A loopback port whose every connection is accepted and closed at once, with no reply: a
// server that is down, whose attempts can still be counted.
class ClosingListener {
 public:
  ClosingListener() {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd, 16);
    fcntl(fd, F_SETFL, O_NONBLOCK);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~ClosingListener() { close(fd); }

  // Closes the connections that arrived; records the game time of each.
  void Serve() {
    for (int client; (client = accept(fd, nullptr, nullptr)) >= 0;) {
      close(client);
      arrivals.push_back(platform::Time::GameTimeAsDouble());
    }
  }
  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}/{}", port, path); }

  std::vector<double> arrivals;

 private:
  int fd = -1;
  int port = 0;
};

DataTransportTask Write(const std::string& url, const std::string& val) {
  return DataTransportTask({{"val", val}, {"data", "{\"a\":1}"}, {"token", "secret-token"}, {"userId", "42"}}, url);
}

class TransferQueueTest : public TransferFixture {};

TEST_F(TransferQueueTest, WritesQueuedInOneFrameArriveInOrderEachAfterThePreviousEnded) {
  const int delayMs = 150;
  peer.SetBehaviour("api/write", {.status = 200, .delayMs = delayMs});
  for (const char* val : {"1", "2", "3"}) Transfer().EnqueueTask(Write(Url("api/write"), val), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return FormsAt("api/write") == 3 && Transfer().QueuedCount() == 0; }));

  const auto forms = peer.RecordedForms();
  ASSERT_EQ(forms.size(), 3u);
  for (size_t i = 0; i < forms.size(); ++i) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"val", std::to_string(i + 1)}, {"data", "{\"a\":1}"}, {"token", peers::RecordedForm::kHiddenValue}, {"userId", "42"}};
    EXPECT_EQ(forms[i].fields, expected);
    // The peer holds each reply for delayMs: a write that left before the previous reply came
    // would arrive sooner.
    if (i > 0) {
      EXPECT_GE(forms[i].receivedAt - forms[i - 1].receivedAt, std::chrono::milliseconds(delayMs - 2));
    }
  }
}

TEST_F(TransferQueueTest, AWriteAnsweredNotFoundIsDroppedAndTheNextGoesAtOnce) {
  peer.SetBehaviour("api/gone", {.status = 404});
  platform::LogCapture log;
  Transfer().EnqueueTask(Write(Url("api/gone"), "1"), nullptr, nullptr);
  Transfer().EnqueueTask(Write(Url("api/next"), "2"), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return FormsAt("api/gone") == 1; }));
  const double first = platform::Time::GameTimeAsDouble();
  ASSERT_TRUE(StepUntil([&] { return FormsAt("api/next") == 1; }));
  EXPECT_EQ(FormsAt("api/gone"), 1u);
  EXPECT_LT(platform::Time::GameTimeAsDouble() - first, 2 * oneFrame);  // no pause in between
  EXPECT_FALSE(log.Contains("End fail Task"));
  // Neither the dropped nor the answered write stays stored.
  ASSERT_TRUE(StepUntil([] { return !PostponeController::NeedUpdate(); }));
  EXPECT_EQ(platform::Storage::Protected().GetString("TaskList"), "[]");
}

// A queued write is stored by the end of the frame in which it is queued (before that frame's
// writes are committed) and stays stored while it waits and between its attempts: in queue
// order, without its token, for the account signed in when it was made. It leaves the store
// once answered.
TEST_F(TransferQueueTest, QueuedWritesAreStoredUntilAnswered) {
  ASSERT_TRUE(DAL::Settings::SetUserId(42));
  peer.SetBehaviour("api/write", {.status = 500});
  Transfer().EnqueueTask(Write(Url("api/write"), "1"), nullptr, nullptr);
  Transfer().EnqueueTask(Write(Url("api/write"), "2"), nullptr, nullptr);
  auto stored = [] { return TaskListJson::Read(platform::Storage::Protected().GetString("TaskList")); };
  const std::vector<DataTransfer::Postpone::PostponedWrite> both{{Write(Url("api/write"), "1").Without("token"), 42},
                                                                 {Write(Url("api/write"), "2").Without("token"), 42}};
  Frame();  // stored by the end of the frame in which they were queued
  EXPECT_EQ(stored(), both);
  ASSERT_TRUE(StepUntil([&] { return FormsAt("api/write") == 2; }));  // the first one's second attempt
  EXPECT_EQ(stored(), both);
  peer.SetBehaviour("api/write", {.status = 200});
  ASSERT_TRUE(StepUntil([] { return !PostponeController::NeedUpdate(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(stored().empty());
  EXPECT_EQ(peer.RecordedForms().back().fields.front(), (std::pair<std::string, std::string>{"val", "2"}));
}

TEST_F(TransferQueueTest, WithTheServerDownAWriteMakesFiveAttemptsFiveSecondsApartThenIsStored) {
  ClosingListener down;
  platform::LogCapture log;
  Transfer().EnqueueTask(Write(down.Url("api/write"), "1"), nullptr, nullptr);
  Transfer().EnqueueTask(Write(Url("api/after"), "2"), nullptr, nullptr);
  ASSERT_TRUE(StepUntil(
      [&] {
        down.Serve();
        return FormsAt("api/after") == 1;
      },
      std::chrono::seconds(30)));

  ASSERT_EQ(down.arrivals.size(), 5u);
  for (size_t i = 1; i < down.arrivals.size(); ++i) EXPECT_NEAR(down.arrivals[i] - down.arrivals[i - 1], 5.0, oneFrame);
  EXPECT_TRUE(log.Contains("End fail Task " + down.Url("api/write") + " "));
  EXPECT_TRUE(log.Contains("Add Task <b>" + Url("api/after") + "</b> "));

  // The failed write stays in the protected store, without the token; the answered one left.
  ASSERT_TRUE(StepUntil([] { return PostponeController::GetTasksToSync().size() == 1; }));
  const auto stored = TaskListJson::Read(platform::Storage::Protected().GetString("TaskList"));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].task, Write(down.Url("api/write"), "1").Without("token"));
  EXPECT_EQ(platform::Storage::Protected().GetString("TaskList").find("secret-token"), std::string::npos);
  EXPECT_FALSE(platform::Storage::Plain().HasKey("TaskList"));
}

// A refused connection: the write is stored once its five attempts and four pauses are over.
TEST_F(TransferQueueTest, WithThePeerStoppedAWriteIsStoredAfterFourPauses) {
  const std::string url = Url("api/write");
  peer.Stop();
  Transfer().EnqueueTask(Write(url, "1"), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return platform::SharedHttpClient().InFlight() > 0; }));
  const double first = platform::Time::GameTimeAsDouble();
  platform::LogCapture log;
  ASSERT_TRUE(StepUntil([&] { return log.Contains("End fail Task"); }, std::chrono::seconds(30)));
  EXPECT_NEAR(platform::Time::GameTimeAsDouble() - first, 4 * TransferController::DefaultTimeout, 2 * oneFrame);
  const auto stored = TaskListJson::Read(platform::Storage::Protected().GetString("TaskList"));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].task, Write(url, "1").Without("token"));
  EXPECT_EQ(stored[0].account, std::nullopt);  // queued before any sign-in
}

TEST_F(TransferQueueTest, TheLibraryHooksReachTheQueueAndTheDirectSender) {
  TransferController::BindToLibrary();
  EXPECT_TRUE(DAL::Settings::UseCustomTransport());

  int dropped = 0;
  DAL::Settings::DataTaskToWorker(Write(Url("api/queued"), "1"), [&](const std::string&) { ++dropped; },
                                  [&](const std::string&) { ++dropped; });
  EXPECT_EQ(Transfer().QueuedCount(), 1u);

  // A direct request met by "404" ends at once and reaches the failure handler.
  peer.SetBehaviour("api/direct", {.status = 404});
  Outcome outcome;
  DAL::Transport::WebController::RequestToServerAsync(Write(Url("api/direct"), "2"), outcome.Reply(), outcome.Fail());
  ASSERT_TRUE(StepUntil([&] { return outcome.Ended() && FormsAt("api/queued") == 1; }));
  world->Step(10);
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.text, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(FormsAt("api/direct"), 1u);
  EXPECT_EQ(dropped, 0);
}

TEST_F(TransferQueueTest, AnIdleQueueSaysSoOncePerIdleStretchUntilStopped) {
  platform::LogCapture log;
  Transfer();
  StepGameSeconds(3.05);
  EXPECT_EQ(log.Count("No Tasks "), 1u) << "said once, not every second";
  // A write ends the stretch; idle again, it says so once more.
  peer.SetBehaviour("api/write", {.status = 200});
  Transfer().EnqueueTask(Write(Url("api/write"), "1"), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return FormsAt("api/write") == 1 && Transfer().QueuedCount() == 0; }));
  StepGameSeconds(3.05);
  EXPECT_EQ(log.Count("No Tasks "), 2u);
  TransferController::StopTransfer();
  StepGameSeconds(3.0);
  EXPECT_EQ(log.Count("No Tasks "), 2u);
  EXPECT_EQ(Transfer().RunningTaskCount(), 0u);
}

}  // namespace
