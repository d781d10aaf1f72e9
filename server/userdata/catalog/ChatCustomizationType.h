#pragma once
#include <cstdint>

// A chat item is a sticker pack or a text colour; 0 is neither (a record without a type).
enum class ChatCustomizationType : uint8_t { Sticker = 1, TextColor = 2 };
