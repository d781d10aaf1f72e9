#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/data/DataResult.h"

namespace platform {

// An XML document read from text; the tree is plain pugixml.
class XmlDocument {
 public:
  // Not well-formed text is a failure naming the error and its offset.
  static DataResult<XmlDocument> Parse(std::string_view text);

  pugi::xml_node Root() const { return document_.document_element(); }
  const pugi::xml_document& Document() const { return document_; }

  // The element children of node, only those named `name` unless it is empty, in order.
  static std::vector<pugi::xml_node> Elements(pugi::xml_node node, std::string_view name = {});

 private:
  pugi::xml_document document_;
};

}  // namespace platform
