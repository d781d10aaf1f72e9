#pragma once
// The app's achievements as registered with the games services: each internal name and its
// store-side id (the same ids serve both services), in registration order.
#include <array>
#include <string_view>

struct AchievementIds {
  struct Entry {
    std::string_view name;
    std::string_view id;
  };

  static constexpr std::array<Entry, 13> kAll{{
      {"idKill20", "CgkIhZ7q5pQaEAIQAQ"},
      {"idKill200", "CgkIhZ7q5pQaEAIQAg"},
      {"idKill1000", "CgkIhZ7q5pQaEAIQAw"},
      {"idWins5", "CgkIhZ7q5pQaEAIQBA"},
      {"idWins40", "CgkIhZ7q5pQaEAIQBQ"},
      {"idWins150", "CgkIhZ7q5pQaEAIQBg"},
      {"idReachLevel3", "CgkIhZ7q5pQaEAIQBw"},
      {"idReachLevel7", "CgkIhZ7q5pQaEAIQCA"},
      {"idReachLevel11", "CgkIhZ7q5pQaEAIQCQ"},
      {"idCreateSkin", "CgkIhZ7q5pQaEAIQCg"},
      {"idSpend100Coins", "CgkIhZ7q5pQaEAIQCw"},
      {"idSpend500Coins", "CgkIhZ7q5pQaEAIQDA"},
      {"idSpend2000Coins", "CgkIhZ7q5pQaEAIQDQ"},
  }};

  static constexpr const std::array<Entry, 13>& All() { return kAll; }
  // The store-side id of an internal name; empty for an unknown name.
  static constexpr std::string_view IdOf(std::string_view name) {
    for (const Entry& entry : kAll) {
      if (entry.name == name) return entry.id;
    }
    return {};
  }
  // The internal name of a store-side id; empty for an unknown id.
  static constexpr std::string_view NameOf(std::string_view id) {
    for (const Entry& entry : kAll) {
      if (entry.id == id) return entry.name;
    }
    return {};
  }
};
