#pragma once
#include <optional>
#include <string>

namespace peers {

// How the body of an answer is sent; the client must undo it.
enum class BodyEncoding { Identity, Gzip, Deflate };

// A fault or a canned answer for one path, set by tests while the peer runs.
struct Behaviour {
  int status = 200;
  // Absent: the endpoint's own body. Present: exactly this text, even empty or blank.
  std::optional<std::string> body{};
  // Wait before answering; capped at GameServerPeer::kMaxDelayMs.
  int delayMs = 0;
  // Hold the connection without answering until the peer stops or its noAnswerLimit runs out
  // (then a bare 504), so that the client's time-out fires first.
  bool noAnswer = false;
  BodyEncoding encoding = BodyEncoding::Identity;
};

}  // namespace peers
