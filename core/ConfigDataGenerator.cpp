/*
 * Builds text from the lists filled in on the component and writes it to the log, with the
 * building kept apart from the logging so the text can be had on its own.
 */
#include "core/ConfigDataGenerator.h"

#include <fmt/format.h>

#include "platform/data/JsonWriter.h"
#include "platform/log/Log.h"

std::string ConfigDataGenerator::GeneratedText() const {
  std::string text;
  for (const Block &block : blocks) {
    // Key "Fog" with data "1" gives <FogAndroid>1</FogAndroid> and the same for FogIOS. Nothing is
    // escaped, so data must already be valid inside XML.
    text += fmt::format("<!-- {} -->\n<{}Android>{}</{}Android>\n<{}IOS>{}</{}IOS>\n\n", block.comment, block.key,
                        block.data, block.key, block.key, block.data, block.key);
  }
  return text;
}

std::string ConfigDataGenerator::PrizesJson() const {
  platform::JsonWriter json;
  json.BeginArray();
  for (const Prize &prize : prizes) {
    json.BeginObject();
    json.Key("type");
    json.Int(static_cast<int64_t>(prize.type));
    json.Key("prizeId");
    json.String(prize.itemKey);
    json.Key("forcedTexture");
    json.String("");
    json.Key("count");
    json.Int(prize.count);
    json.EndObject();
  }
  json.EndArray();
  return json.Take();
}

// The text is passed as an argument, so braces in it are not taken for format fields.
void ConfigDataGenerator::Generate() const { platform::Log::Info("{}", GeneratedText()); }

void ConfigDataGenerator::GeneratePrizes() const { platform::Log::Info("{}", PrizesJson()); }
