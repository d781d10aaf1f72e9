/*
 * Feeds word lists to the client's command-line parser and checks the result, which carries the
 * parsed options together with an error text. An empty error means the words were accepted, so the
 * tests look at that text both for success and for the reason of a refusal. The cases cover a full
 * command line, an empty one, refused values, help, and options that depend on another. No state
 * is shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "app/ClientOptions.h"
#include "tests/support/CleanRun.h"

TEST(ClientOptions, ParsesEveryOption) {
  auto r = ParseClientOptions({"--frames", "120", "--seconds", "2.5", "--unpaced", "--data-dir", "/tmp/x", "--log",
                               "--frame-step", "0.02", "--config-host", "http://127.0.0.1:8080",
                               "--room-server", "rooms.example:5055", "--check-host", "localhost"});
  // Stops the test here on a refusal, because frames and seconds are dereferenced below and may be
  // empty then.
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(*r.options.frames, 120);
  EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
  EXPECT_TRUE(r.options.unpaced);
  EXPECT_TRUE(r.options.printAllLog);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_DOUBLE_EQ(r.options.frameStep, 0.02);
  EXPECT_EQ(r.options.configHost, "http://127.0.0.1:8080/");  // the root always ends in "/"
  EXPECT_EQ(r.options.roomServerHost, "rooms.example");
  EXPECT_EQ(r.options.roomServerPort, 5055);
  EXPECT_EQ(r.options.checkHost, "localhost");
}

TEST(ClientOptions, DefaultsArePacedWithEmbeddedServices) {
  auto r = ParseClientOptions({});
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.options.unpaced);
  EXPECT_TRUE(r.options.configHost.empty());
  EXPECT_TRUE(r.options.roomServerHost.empty());
  // Asks whether either limit was given at all, not whether its value is zero.
  EXPECT_FALSE(r.options.frames || r.options.seconds);
}

TEST(ClientOptions, BadInputGivesAClearError) {
  struct Case {
    std::vector<std::string> args;
    std::string errorFragment;
  };
  // Several rows sit just past a limit: the long frame count has more digits than a 64-bit integer
  // can hold, "nan" is text that number parsers commonly accept, and port 70000 is above 65535.
  const Case cases[] = {
      {{"--frames"}, "--frames: 1 required N missing"},
      {{"--frames", "ten"}, "positive whole number"},
      {{"--frames", "-3"}, "positive whole number"},
      {{"--frames", "99999999999999999999999"}, "positive whole number"},
      {{"--seconds", "nan"}, "positive number"},
      {{"--seconds", "0"}, "positive number"},
      {{"--data-dir", ""}, "needs a folder"},
      {{"--config-host", "ftp://host/"}, "http:// or https://"},
      {{"--config-host", "http://host/?x=1"}, "without query"},
      {{"--config-host", "http://user@host/"}, "http:// or https://"},
      {{"--config-host", "http://host:70000/"}, "http:// or https://"},
      {{"--room-server", "host"}, "HOST:PORT"},
      {{"--room-server", "host:0"}, "HOST:PORT"},
      {{"--room-server", ":5055"}, "HOST:PORT"},
      {{"--check-host", "bad host"}, "host name"},
      {{"--bogus"}, "not expected: --bogus"},
      {{"--frames", "3", "stray"}, "not expected: stray"},
  };
  for (const auto& c : cases) {
    auto r = ParseClientOptions(c.args);
    // Only a fragment has to match, so the wording around it may change. No fragment is empty, so
    // a row that parses without an error fails here too.
    EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.args[0] << " -> " << r.error;
  }
}

TEST(ClientOptions, HelpIsAnAnswerNotAnErrorAndNamesEveryOption) {
  for (const char* flag : {"--help", "-h"}) {
    // Help comes second here, so it has to be recognised after another option as well.
    auto r = ParseClientOptions({"--unpaced", flag});
    EXPECT_TRUE(r.options.help) << flag;
    EXPECT_EQ(r.error, "") << flag;
  }
  const std::string usage = ClientOptionsUsage();
  for (const char* option : {"--frames N", "--seconds S", "--unpaced", "--frame-step S", "--data-dir DIR",
                             "--config-host URL", "--room-server HOST:PORT", "--check-host NAME", "--log", "--audio-out FILE",
                             "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option << "\n" << usage;
  }
  EXPECT_TRUE(ParseClientOptions({"--realtime"}).error.empty()) << "kept for older scripts";
  EXPECT_EQ(ParseClientOptions({"--audio-out", "run.wav"}).options.audioOut, "run.wav");
  EXPECT_FALSE(ParseClientOptions({"--audio-out", ""}).error.empty());
}

TEST(ClientOptions, TheLeaveAndOptionsRoadsTakeTheirValues) {
  const auto leave = ParseClientOptions({"--match", "team", "--leave-early", "12.5"});
  EXPECT_EQ(leave.error, "");
  EXPECT_EQ(leave.options.leaveEarly, 12.5);
  EXPECT_EQ(ParseClientOptions({"--leave-early", "5"}).error, "--leave-early needs an online --match");
  // Arena is a valid mode but does not count as online, so it gives the same error as no mode at
  // all.
  EXPECT_EQ(ParseClientOptions({"--match", "arena", "--leave-early", "5"}).error, "--leave-early needs an online --match");
  // The valid online mode leaves the zero as the only thing to refuse.
  EXPECT_NE(ParseClientOptions({"--match", "team", "--leave-early", "0"}).error.find("positive"), std::string::npos);
  EXPECT_EQ(ParseClientOptions({"--options", "Nova"}).options.optionsRename, "Nova");
  EXPECT_NE(ParseClientOptions({"--options", "a b"}).error.find("printable"), std::string::npos);
}
