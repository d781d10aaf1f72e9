// The main job's shop road: through the garage's shop button, the gun pages, the bank's coin
// pack on the local store and the cheapest affordable gun, equipped.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"
#include "platform/services/ServiceCalls.h"

namespace {

class ShopJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          fmt::format("client_shop_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
};

TEST_F(ShopJobTest, APackFromTheBankPaysForTheCheapestGunWhichIsEquipped) {
  ClientOptions options;
  options.unpaced = true;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.shop = true;
  std::ostringstream out;
  ClientRuntime runtime(options, out);
  ASSERT_EQ(runtime.Run(), 0) << out.str();
  const std::string text = out.str();
  EXPECT_NE(text.find("player: shop: read "), std::string::npos) << text;
  EXPECT_NE(text.find("bought coins_pack_1 for $0.99 and Weapon_"), std::string::npos) << text;
  EXPECT_NE(text.find("coins, Equipped; owned weapons "), std::string::npos) << text;
  EXPECT_EQ(text.find("(power )"), std::string::npos) << "the slot shows the gun's power row: " << text;
  // The double tap on the pack reached the store once, and the coins went up by the pack.
  EXPECT_EQ(text.find("shop: failed"), std::string::npos) << text;
  // The first garage visit's daily gift (300 coins) came before.
  EXPECT_NE(text.find("shop: coins 300 -> 1300 -> "), std::string::npos) << text;
}

}  // namespace
