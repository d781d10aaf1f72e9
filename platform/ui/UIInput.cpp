#include "platform/ui/UIInput.h"

#include "platform/ui/UIDump.h"
#include "platform/ui/UILabel.h"

namespace platform {
namespace {

UIInput* current = nullptr;

// The byte length of the first `limit` UTF-8 characters.
size_t Utf8Prefix(const std::string& text, int limit) {
  size_t at = 0;
  for (int count = 0; at < text.size() && count < limit; ++count) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

}  // namespace

UIInput* UIInput::Current() { return current; }

void UIInput::Notify(const UICallbacks& callbacks) {
  UIInput* previous = current;
  current = this;
  RunCallbacks(callbacks);
  current = previous;
}

void UIInput::SetValue(std::string value) {
  if (characterLimit > 0) value.resize(Utf8Prefix(value, characterLimit));
  if (value == value_) return;
  value_ = std::move(value);
  // Looked up each time: a copy made by Instantiate shows in its own label.
  if (UILabel* label = GetComponentInChildren<UILabel>(true)) label->SetText(value_);
  Notify(onChange);
}

void UIInput::Submit() {
  if (IsActive()) Notify(onSubmit);
}

std::string UIInput::DumpValue() const { return UIDump::Quote(value_); }

}  // namespace platform
