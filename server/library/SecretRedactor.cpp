#include "server/library/SecretRedactor.h"

#include <algorithm>
#include <cctype>

namespace DAL {
namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

bool IsSecretName(std::string_view name) {
  return ContainsIgnoringCase(name, "token") || ContainsIgnoringCase(name, "password");
}

// The end of the quoted text that opens at `open` (one past its closing quote), or npos.
size_t QuotedEnd(std::string_view text, size_t open) {
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

size_t SkipSpace(std::string_view text, size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// The end of a member value that starts at `at`: a quoted text, or a bare run up to the next
// separator. Nested objects and arrays are left as they are (their members are looked at in
// turn).
size_t ValueEnd(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '"') {
    size_t end = QuotedEnd(text, at);
    return end == std::string_view::npos ? text.size() : end;
  }
  size_t end = at;
  while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' &&
         !std::isspace(static_cast<unsigned char>(text[end]))) {
    ++end;
  }
  return end;
}

}  // namespace

std::string SecretRedactor::Redact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  size_t at = 0;
  while ((at = text.find('"', at)) != std::string_view::npos) {
    size_t nameEnd = QuotedEnd(text, at);
    if (nameEnd == std::string_view::npos) break;
    std::string_view name = text.substr(at + 1, nameEnd - at - 2);
    size_t colon = SkipSpace(text, nameEnd);
    if (colon >= text.size() || text[colon] != ':' || !IsSecretName(name)) {
      at = nameEnd;
      continue;
    }
    size_t valueStart = SkipSpace(text, colon + 1);
    if (valueStart < text.size() && (text[valueStart] == '{' || text[valueStart] == '[')) {
      at = valueStart;
      continue;
    }
    size_t valueEnd = ValueEnd(text, valueStart);
    out.append(text.substr(copied, valueStart - copied));
    out.append(valueEnd > valueStart ? "\"***\"" : "");
    copied = valueEnd;
    at = valueEnd;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace DAL
