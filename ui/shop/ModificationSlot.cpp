/*
 * Turns lists of parameters into row objects under a grid and formats the difference between two
 * levels. Build makes the level label and the grid, and must run, or those two fields be set,
 * before SetInfo and SetStars have an effect. SetInfo clears the grid, then passes the rows that
 * may be upgraded to CreateRow and hands GetAdditionalValue's text to the new row. CreateRow keeps
 * no state, so the details pane uses it for its own grid too.
 */
#include "ui/shop/ModificationSlot.h"

#include <cmath>

#include <fmt/format.h>

#include "core/PropManager.h"
#include "platform/data/NumberText.h"
#include "platform/ui/Localization.h"
#include "shop/InfoParameterData.h"
#include "ui/InfoParameterSlot.h"
#include "ui/MenuPanelFactory.h"

// The row is a child object of the grid, which is what lets a caller clear a table by destroying
// the grid's children. The three labels are assigned before SetData, and the additional one starts
// hidden because a row may have no difference to show.
InfoParameterSlot* ModificationSlot::CreateRow(platform::Transform& grid, const InfoParameterData& row) {
  platform::GameObject* object = platform::GameObject::Create(row.LocalizationKey);
  object->GetTransform().SetParent(&grid, false);
  auto* slot = object->AddComponent<InfoParameterSlot>();
  slot->KeyLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Key", ""));
  slot->ValueLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Value", ""));
  platform::UILabel* additional = MenuPanelFactory::AddLabel(object, "Additional", "");
  additional->GetGameObject().SetActive(false);
  slot->additionalValueLabel = platform::Ref<platform::UILabel>(additional);
  slot->SetData(platform::Localization::Get(row.LocalizationKey), row.Value, "", row.SpecialSymbol);
  return slot;
}

// Rebuilds the table from nothing, so repeated calls do not pile up rows. With no grid it does
// nothing.
void ModificationSlot::SetInfo(const std::vector<InfoParameterData>& parameters,
                               const std::vector<InfoParameterData>* changedParameters) {
  if (!_infoGrid) return;
  platform::Transform& grid = _infoGrid->GetTransform();
  PropManager::DestroyAllChildren(&grid);
  for (size_t i = 0; i < parameters.size(); ++i) {
    const InfoParameterData& row = parameters[i];
    if (!row.IsAvailableForUpgrade()) continue;
    InfoParameterSlot* slot = CreateRow(grid, row);
    // The index counts skipped rows as well, so pairs stay aligned: if row 1 is not available for
    // upgrade, row 2 is still compared with changed row 2. A shorter changed list leaves the
    // remaining rows without a difference.
    if (changedParameters && i < changedParameters->size())
      slot->SetAdditionalData(GetAdditionalValue(row.Value, (*changedParameters)[i].Value), row.SpecialSymbol);
  }
}

void ModificationSlot::SetStars(int upgradeLevel) {
  if (_star) _star->SetText(std::to_string(upgradeLevel));
}

// "3.5" to "6" is 25 tenths and gives "+2.5"; "5" to "4" is -10 tenths and gives "-1". When either
// text does not parse as a number, the result is "0".
std::string ModificationSlot::GetAdditionalValue(const std::string& baseValue, const std::string& nextValue) {
  const auto base = platform::NumberText::ParseFloat(baseValue, false);
  const auto next = platform::NumberText::ParseFloat(nextValue, false);
  if (!base || !next) return "0";
  // Tenths, rounded to the nearest with halves to the even digit (the default rounding mode).
  const double tenths = std::nearbyint((static_cast<double>(*next) - static_cast<double>(*base)) * 10.0);
  // Catches small changes as well as equal values: a difference of -0.04 rounds to zero tenths and
  // reads "0", not "-0.0".
  if (tenths == 0.0) return "0";
  const double difference = tenths / 10.0;
  // Tenths divisible by ten are a whole number and lose the decimal: 20 gives "2", while 25 keeps
  // "2.5".
  const std::string number = std::fmod(tenths, 10.0) == 0.0 ? fmt::format("{}", static_cast<long long>(difference))
                                                           : fmt::format("{:.1f}", difference);
  // A negative number already carries its sign from the formatting, so just the plus is added.
  return difference > 0 ? "+" + number : number;
}

ModificationSlot* ModificationSlot::Build(platform::GameObject& parent, std::string_view name) {
  platform::GameObject* table = platform::GameObject::Create(std::string(name));
  table->GetTransform().SetParent(&parent.GetTransform(), false);
  auto* slot = table->AddComponent<ModificationSlot>();
  slot->_star = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(table, "Level", ""));
  platform::GameObject* grid = platform::GameObject::Create("Grid");
  grid->GetTransform().SetParent(&table->GetTransform(), false);
  slot->_infoGrid = platform::Ref<platform::GameObject>(grid);
  return slot;
}
