#include "core/LanguageActivator.h"

#include "platform/object/GameObject.h"
#include "server/library/Settings.h"

void LanguageActivator::OnEnable() {
  // A language not set yet in the library settings matches none.
  const auto current = DAL::Settings::Language();
  const bool same = current && current.Value() == _language;
  _state = same != _invert;
  GetGameObject().SetActive(_state);
}
