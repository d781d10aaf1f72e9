/*
 * Downloads the store's XML document and flattens it into a map of leaf elements. The request runs
 * as a task on DateManager, and its reply is parsed into the shared table before readiness is
 * announced and the caller's action runs. Failure of the download or of the parse leads to the
 * caller's other action and leaves the table as it was. DateManager and TransferController must
 * exist before loading starts.
 */
#include "core/ConfigLoader.h"

#include <fmt/format.h>

#include "core/DateManager.h"
#include "core/GameSettings.h"
#include "platform/data/Xml.h"
#include "platform/log/Log.h"
#include "server/ServerConfigHelper.h"
#include "server/TransferController.h"
#include "social/BadWordsHandler.h"

namespace {

// A namespace prefix is cut off, so "a:Key" and "Key" share one name and are told apart only by
// the numbering of duplicates.
std::string_view LocalName(const pugi::xml_node &element) {
  std::string_view name = element.name();
  size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool HasChildElement(const pugi::xml_node &element) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return true;
  }
  return false;
}

// The text of a leaf element: its text and CDATA pieces joined (comments are skipped).
std::string LeafText(const pugi::xml_node &element) {
  std::string text;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}

void AddEntry(std::string_view localName, std::string value, ConfigLoader::Table &target) {
  std::string name(localName);
  // Each candidate is built from the original name, so three elements "A" become "A", "A_0" and
  // "A_1", not "A_0_1". The first one keeps the plain name.
  for (int k = 0; target.find(name) != target.end(); ++k) name = fmt::format("{}_{}", localName, k);
  target.emplace(std::move(name), std::move(value));
}

// The next element in document order (an element before its descendants); iterative, so a deeply
// nested document cannot exhaust the stack.
pugi::xml_node NextElement(pugi::xml_node node) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return child;
  }
  // With no child to enter, the walk takes the next sibling element, or climbs until an ancestor
  // has one. Reaching the document node, which is not an element, ends it. For
  // <r><a/><b><c/></b></r> the order is r, a, b, c.
  for (; node && node.type() == pugi::node_element; node = node.parent()) {
    for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling()) {
      if (sibling.type() == pugi::node_element) return sibling;
    }
  }
  return {};
}

}  // namespace

std::string ConfigLoader::CurrentConfigLink() {
  return fmt::format("{}{}{}.xml", ServerConfigHelper::ConfigRoot(), ServerConfigHelper::CONFIG_LINK,
                     Vantor::Enums::StoreName(GameSettings::Store()));
}

bool ConfigLoader::CreateTable(std::string_view text, Table &target) {
  // The whole text is parsed before anything is added, so a broken document cannot leave the table
  // half filled.
  auto document = platform::XmlDocument::Parse(text);
  if (!document) {
    platform::Log::Error("ConfigLoader: the configuration is not a well-formed document: {}", document.Error());
    return false;
  }
  for (pugi::xml_node element = document->Root(); element; element = NextElement(element)) {
    // Elements that contain others only group them and are not stored: <r><a/><b><c/></b></r> adds
    // just "a" and "c". An empty element is stored with an empty value.
    if (!HasChildElement(element)) AddEntry(LocalName(element), LeafText(element), target);
  }
  return true;
}

void ConfigLoader::LoadConfig(Action success, Action failure) {
  // The handlers hold copies of both actions because they may run long after this call has
  // returned.
  auto onReply = [success, failure](const std::string &text) { OnReply(text, success, failure); };
  auto onFailure = [failure](const std::string &error) {
    platform::Log::Error("ConfigLoader: the configuration could not be downloaded: {}", error);
    if (failure) failure();
  };
  auto onNotFound = [failure]() {
    platform::Log::Error("ConfigLoader: the configuration was not found at {}", CurrentConfigLink());
    if (failure) failure();
  };
  DateManager::Instance()->StartTask(TransferController::Instance()->RequestGet(
      CurrentConfigLink(), std::move(onReply), std::move(onFailure), REPEAT_CONNECTION, std::move(onNotFound)));
}

void ConfigLoader::OnReply(const std::string &text, const Action &success, const Action &failure) {
  // A broken document counts as a failed download: start-up then shows the version-block window
  // instead of waiting at this step for ever.
  if (!CreateTable(text, configData)) {
    if (failure) failure();
    return;
  }
  DateManager::Instance()->StartTask(BadWordsHandler::BadWordsLoaderCoroutine());
  // Set after the table is filled and before the action runs, so code that waits for readiness,
  // and the action itself, find the entries in place.
  ready = true;
  if (success) success();
}

void ConfigLoader::ResetForTests() {
  ready = false;
  // Clearing matters as much as the flag: a second load into a filled table would put its values
  // under numbered names and leave the old ones under the plain names.
  configData.clear();
}
