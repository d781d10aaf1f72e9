#pragma once
// The kinds of Currency, one per store of a balance.
#include <cstdint>
#include <string>

#include "server/userdata/currency/Currency.h"

namespace CurrencyKinds {

// Balances kept in the profile (UserData), written as its number fields.
class Coins final : public Currency {
 public:
  static constexpr int32_t MAX_COINS = 1'500'000;
  Coins() : Currency("Coins", CurrencyType::COINS) {}
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;
  CurrencyAnalyticsType GetAnalyticsType() const override { return CurrencyAnalyticsType::SoftCurrency; }
};

class Energy final : public Currency {
 public:
  static constexpr int32_t MAX_GEMS = 1'800'000;
  Energy() : Currency("Energy", CurrencyType::ENERGY) {}
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;
  CurrencyAnalyticsType GetAnalyticsType() const override { return CurrencyAnalyticsType::HardCurrency; }
};

class Key final : public Currency {
 public:
  Key() : Currency("ChestMyKeys", CurrencyType::KEY) {}
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;
  CurrencyAnalyticsType GetAnalyticsType() const override { return CurrencyAnalyticsType::SpecialCurrency; }
};

class Experience final : public Currency {
 public:
  Experience() : Currency("", CurrencyType::EXPERIENCE) {}
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;
};

// Balances kept by the stores that own them, which send their own writes.
class UpgradePoints final : public Currency {
 public:
  UpgradePoints() : Currency("", CurrencyType::UPGRADE_POINTS) {}
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;
  CurrencyAnalyticsType GetAnalyticsType() const override { return CurrencyAnalyticsType::SpecialCurrency; }
};

class Modules final : public Currency {
 public:
  Modules() : Currency("", CurrencyType::BUILD_MODULES) {}
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;
  CurrencyAnalyticsType GetAnalyticsType() const override { return CurrencyAnalyticsType::SpecialCurrency; }
};

class RoyaleTags final : public Currency {
 public:
  RoyaleTags() : Currency("", CurrencyType::ROYALE_TAGS) {}
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;
  CurrencyAnalyticsType GetAnalyticsType() const override { return CurrencyAnalyticsType::SpecialCurrency; }
};

// Price markers without a balance: reading logs an error and gives 0; setting (with a
// network) logs an error and is accepted without storing anything.
class NoBalance : public Currency {
 public:
  int32_t GetUserBalance() const override;
  bool SetUserBalance(int32_t balance) override;

 protected:
  NoBalance(CurrencyType type, std::string name) : Currency("", type), name(std::move(name)) {}

 private:
  std::string name;  // "Real", "Free": as the log lines name it
};

class Real final : public NoBalance {
 public:
  Real() : NoBalance(CurrencyType::REAL, "Real") {}
  CurrencyAnalyticsType GetAnalyticsType() const override { return CurrencyAnalyticsType::Real; }
};

class Free final : public NoBalance {
 public:
  Free() : NoBalance(CurrencyType::FREE, "Free") {}
};

}  // namespace CurrencyKinds
