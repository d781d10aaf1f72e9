#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// The executable with its stdout on a pipe; killed and reaped on destruction.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  bool Started() const { return pid_ > 0; }

  // The first line written, or what came before the pipe closed or 10 s passed.
  std::string ReadLine() {
    std::string line;
    char c;
    pollfd fd{out_, POLLIN, 0};
    while (poll(&fd, 1, 10'000) == 1 && read(out_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  // Sends `signal` (none: 0) and returns the exit code, or -1 for an abnormal end.
  int Wait(int signal = 0) {
    if (signal) kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

#ifdef GAMESERVER_EXECUTABLE
TEST(GameServerExecutableTest, PortZeroPrintsTheChosenPortAndServesIt) {
  Child child({GAMESERVER_EXECUTABLE, "--port", "0"});
  ASSERT_TRUE(child.Started());
  std::string line = child.ReadLine();
  const std::string prefix = "gameserver listening on 127.0.0.1:";
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  int port = std::stoi(line.substr(prefix.size()));
  ASSERT_GT(port, 0);

  httplib::Client client("127.0.0.1", port);
  auto time = client.Get("/api/time");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->status, 200);
  EXPECT_EQ(child.Wait(SIGTERM), 0);
}

TEST(GameServerExecutableTest, BadOptionsExitWithAnError) {
  for (const char* bad : {"--port=x", "--nonsense"}) {
    Child child({GAMESERVER_EXECUTABLE, bad});
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.Wait(), 2) << bad;
  }
}
#else
TEST(GameServerExecutableTest, PortZeroPrintsTheChosenPortAndServesIt) {
  GTEST_SKIP() << "the gameserver executable's path is not known to this build";
}
#endif

}  // namespace
