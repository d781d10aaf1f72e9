/*
 * Separates label markup from visible text for both plain and styled output. Walk scans for
 * brackets and ApplySymbol either applies one to the MarkupState or reports plain text. Each
 * visible stretch goes to a callback with the state that governs it: Strip joins the pieces, while
 * Parse turns them into runs and merges equal neighbours. The colour stack must hold a base entry
 * before the walk starts.
 */
#include "platform/ui/LabelMarkup.h"

namespace platform {
namespace {

struct MarkupState {
  std::vector<glm::vec4> colors;
  float alpha = 1.0f;
  bool bold = false, italic = false, underline = false, strikethrough = false;
  bool ignoreColor = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each pair of hex digits as 0..1; false when any character is not a hex digit.
bool ParseHexBytes(std::string_view hex, float* out) {
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    out[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return true;
}

// Sets or clears the flag the tag names. The sub, sup and closing url tags are recognised, and so
// removed from the text, but change no state.
bool ApplyStyleTag(std::string_view body, MarkupState& state) {
  const bool closing = !body.empty() && body[0] == '/';
  const std::string_view name = closing ? body.substr(1) : body;
  bool* flag = name == "b"   ? &state.bold
               : name == "i" ? &state.italic
               : name == "u" ? &state.underline
               : name == "s" ? &state.strikethrough
               : name == "c" ? &state.ignoreColor
                             : nullptr;
  if (flag) {
    *flag = !closing;
    return true;
  }
  return name == "sub" || name == "sup" || (closing && name == "url");
}

// The length of the symbol that starts at text[at] (a '['), applying it to `state`;
// 0 when the bracket starts plain text.
size_t ApplySymbol(std::string_view text, size_t at, MarkupState& state) {
  const size_t close = text.find(']', at + 1);
  if (close == std::string_view::npos) return 0;
  const std::string_view body = text.substr(at + 1, close - at - 1);
  const size_t length = close - at + 1;

  if (body == "-") {
    // The bottom entry is the base colour; keeping it means colors.back() is valid at any time.
    if (state.colors.size() > 1) state.colors.pop_back();
    return length;
  }
  if (ApplyStyleTag(body, state)) return length;
  if (body.starts_with("url=")) return length;

  float bytes[4];
  // Sets the alpha without touching the colour stack, so a later "[-]" does not undo it. "[80]"
  // gives 128 / 255, about 0.5.
  if (body.size() == 2 && ParseHexBytes(body, bytes)) {
    state.alpha = bytes[0];
    return length;
  }
  if ((body.size() == 6 || body.size() == 8) && ParseHexBytes(body, bytes)) {
    // Six digits keep the alpha of the colour they cover.
    const float a = body.size() == 8 ? bytes[3] : state.colors.back().a;
    state.colors.emplace_back(bytes[0], bytes[1], bytes[2], a);
    return length;
  }
  return 0;
}

// Walks the text once, calling emit(visible piece, state) for every stretch between symbols.
template <typename Emit>
void Walk(std::string_view text, MarkupState& state, Emit&& emit) {
  size_t start = 0, i = 0;
  while (i < text.size()) {
    if (text[i] != '[') {
      ++i;
      continue;
    }
    // ApplySymbol changes the state in place, but the text in front of the symbol belongs to the
    // old style, so that style is copied first.
    MarkupState before = state;
    const size_t symbol = ApplySymbol(text, i, state);
    if (symbol == 0) {
      // Steps over the bracket alone, since a symbol may start right behind it: in "[[b]" the
      // first bracket stays as text and "[b]" still applies.
      ++i;
      continue;
    }
    if (i > start) emit(text.substr(start, i - start), before);
    i += symbol;
    start = i;
  }
  if (start < text.size()) emit(text.substr(start), state);
}

}  // namespace

std::string LabelMarkup::Strip(std::string_view text) {
  MarkupState state;
  // The colour is never shown, but a six-digit symbol reads the alpha of the top entry, so the
  // stack may not be empty.
  state.colors.emplace_back(1.0f);
  std::string result;
  result.reserve(text.size());
  Walk(text, state, [&result](std::string_view piece, const MarkupState&) { result += piece; });
  return result;
}

std::vector<MarkupRun> LabelMarkup::Parse(std::string_view text, glm::vec4 baseColor) {
  MarkupState state;
  state.colors.push_back(baseColor);
  std::vector<MarkupRun> runs;
  Walk(text, state, [&](std::string_view piece, const MarkupState& s) {
    MarkupRun run;
    // Under "[c]" colours are still pushed and popped, and take effect again after "[/c]". The
    // separate alpha applies in both cases.
    run.color = s.ignoreColor ? baseColor : s.colors.back();
    run.color.a *= s.alpha;
    run.bold = s.bold;
    run.italic = s.italic;
    run.underline = s.underline;
    run.strikethrough = s.strikethrough;
    if (!runs.empty()) {
      MarkupRun& last = runs.back();
      MarkupRun probe = run;
      // With the texts made equal, the comparison covers colour and style only. "a[b][/b]c" thus
      // yields one run, "ac".
      probe.text = last.text;
      if (probe == last) {
        last.text += piece;
        return;
      }
    }
    run.text = std::string(piece);
    runs.push_back(std::move(run));
  });
  return runs;
}

}  // namespace platform
