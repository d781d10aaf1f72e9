#pragma once
// The label markup the UI toolkit writes into texts: "[RRGGBB]" and "[RRGGBBAA]" push a
// colour, "[-]" pops it, "[AA]" sets the alpha, "[b]" "[i]" "[u]" "[s]" "[c]" "[sub]"
// "[sup]" and their "[/..]" closers style the text, "[url=...]" "[/url]" mark links.
// A bracket sequence that is none of these is plain text.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace platform {

struct MarkupRun {
  std::string text;
  glm::vec4 color{1.0f};
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;

  bool operator==(const MarkupRun&) const = default;
};

class LabelMarkup {
 public:
  // The text a player reads: every markup symbol removed.
  static std::string Strip(std::string_view text);
  // The visible text cut into runs of one colour and style, in order; empty runs are left
  // out. `baseColor` is the colour before any markup (a "[-]" never pops it).
  static std::vector<MarkupRun> Parse(std::string_view text, glm::vec4 baseColor = glm::vec4(1.0f));
};

}  // namespace platform
