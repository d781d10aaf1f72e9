/*
 * Keeps a lower-cased word list and tests texts against it. The loader downloads the document,
 * ReadList extracts the words and SetWords replaces the stored list, which IsBadWords then reads.
 * A failed attempt is repeated after a pause until the attempts run out.
 */
#include "social/BadWordsHandler.h"

#include <algorithm>

#include "core/PropManager.h"
#include "core/extensions/StringExtender.h"
#include "platform/data/Xml.h"
#include "platform/http/SharedHttpClient.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"

namespace {

constexpr std::string_view kSeparators = " ,.:;!()?";

}  // namespace

void BadWordsHandler::SetWords(std::vector<std::string> list) {
  words.clear();
  for (std::string& word : list) {
    // An empty word has to be dropped: the substring search used for Chinese would find it in
    // every text.
    if (!word.empty()) words.push_back(StringExtender::ToLowerCase(word));
  }
}

bool BadWordsHandler::IsBadWords(std::string_view text) {
  if (words.empty() || text.empty()) return false;
  const std::string lowered = StringExtender::ToLowerCase(text);
  if (platform::Localization::Language() == "Chinese") {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& word) { return lowered.find(word) != std::string::npos; });
  }
  size_t begin = 0;
  while (begin < lowered.size()) {
    // The last piece has no separator after it, so npos is brought down to the text's length. "Hi,
    // Foo!" gives the pieces "hi" and "foo"; the empty piece between the comma and the space is
    // skipped.
    const size_t end = std::min(lowered.find_first_of(kSeparators, begin), lowered.size());
    if (end > begin) {
      const std::string_view piece(lowered.data() + begin, end - begin);
      if (std::find(words.begin(), words.end(), piece) != words.end()) return true;
    }
    begin = end + 1;
  }
  return false;
}

bool BadWordsHandler::ReadList(std::string_view document, std::vector<std::string>& list) {
  auto parsed = platform::XmlDocument::Parse(document);
  if (!parsed) return false;
  // Cleared only after the parse succeeded, so a document that cannot be read leaves the caller's
  // list alone.
  list.clear();
  const pugi::xml_node root = parsed.Value().Root();
  // The element may be the root itself or its child. If it is neither, the node is null and the
  // loop below does not run.
  const pugi::xml_node settings = std::string_view(root.name()) == "Settings" ? root : root.child("Settings");
  for (pugi::xml_node child = settings.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) list.emplace_back(child.text().get());
  }
  return true;
}

platform::Task BadWordsHandler::BadWordsLoaderCoroutine() {
  ++loaderStarts;
  const std::string address = PropManager::GetConfigurationString("BadWords");
  if (address.empty()) co_return;
  for (int attempt = 1; attempt <= DownloadAttempts; ++attempt) {
    const std::shared_ptr<platform::HttpRequest> request = platform::SharedHttpClient().Get(address);
    co_await request;
    std::vector<std::string> list;
    // A readable document without words also counts as success: it ends the loop and empties the
    // stored list.
    if (request->IsSuccess() && ReadList(request->Text(), list)) {
      SetWords(std::move(list));
      co_return;
    }
    // There is no pause after the last attempt: 50 attempts have 49 pauses, 245 seconds in all
    // besides the requests.
    if (attempt < DownloadAttempts) co_await platform::WaitForSeconds(SecondsBetweenAttempts);
  }
  platform::Log::Error("BadWordsHandler: the bad-word list could not be downloaded");
}
