#pragma once
// The parameter table of the upgrade menu: an item's rows at one level and, beside each, what
// the next level changes ("+2.5"), with the level number.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

class InfoParameterData;
class InfoParameterSlot;

class ModificationSlot : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _star;
  platform::Ref<platform::GameObject> _infoGrid;

  // The rows that may show in the upgrade menu; changedParameters (the next level's rows, the
  // same rows in the same order) gives each its difference when not null.
  void SetInfo(const std::vector<InfoParameterData>& parameters, const std::vector<InfoParameterData>* changedParameters);
  void SetStars(int upgradeLevel);
  // next - base to one decimal (halves to the even digit): "+2.5", "-1", "0".
  static std::string GetAdditionalValue(const std::string& baseValue, const std::string& nextValue);
  // One row under the grid: the row's caption and its value with its symbol.
  static InfoParameterSlot* CreateRow(platform::Transform& grid, const InfoParameterData& row);
  // A table named name under parent: the level label and the grid of rows.
  static ModificationSlot* Build(platform::GameObject& parent, std::string_view name);
};
