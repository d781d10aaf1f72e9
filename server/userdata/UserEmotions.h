#pragma once
// The player's owned emotions: 16-bit ids in the order they were got, without repeats. A
// load with a list replaces it; a reply without one or a transport failure keeps it. Adding
// a new id writes the whole list (queued), held back while the list has not loaded
// (LoadedParts). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/task/Task.h"
#include "server/userdata/catalog/EmotionItem.h"

class UserEmotions : public Singleton<UserEmotions> {
 public:
  using ItemPtr = std::shared_ptr<const Data::Items::Customization::EmotionItem>;

  // "Emotion3" for id 3.
  static std::string GetEmotionTextureName(int16_t id);
  // That name for every owned id, in list order.
  std::vector<std::string> GetEmotionTextureNames() const;
  static ItemPtr GetItemData(std::string_view key);

  const std::vector<int16_t>& Items() const { return items; }
  bool HaveItem(int16_t id) const;
  bool HaveItem(std::string_view key) const;
  // An owned id changes nothing and writes nothing.
  void AddEmotion(int16_t id);
  void SaveData();
  platform::Task LoadData();

 private:
  friend class Singleton<UserEmotions>;
  UserEmotions() = default;

  std::vector<int16_t> items;
};
