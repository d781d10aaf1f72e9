#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/ArrayParameter.h"
#include "server/userdata/catalog/ChatCustomizationType.h"
#include "server/userdata/catalog/EnumParameter.h"
#include "server/userdata/catalog/Item.h"
#include "server/storage.h"

namespace Data::Items::Chat {

// A chat item ("ChatCustomization"): a sticker pack or a set of text colours.
class ChatCustomizationItem : public Core::Item {
 public:
  Parameters::AloneParameter<int32_t> SetId{"SetID"};
  Parameters::EnumParameter<ChatCustomizationType> Type{"Type"};
  // The sticker pack.
  Parameters::AloneParameter<std::string> PackInfo{"PackInfo"};
  // One colour per line, index 0 first.
  Parameters::ArrayParameter<std::string> Colors{"Colors"};
  Parameters::AloneParameter<std::string> LocalizationKey{storage::GDE::LOCALIZATION_KEY};

 protected:
  void Read(const platform::GameDataRecord* record) override;
};

}  // namespace Data::Items::Chat
