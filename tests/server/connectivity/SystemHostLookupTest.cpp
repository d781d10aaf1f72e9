#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "server/SystemHostLookup.h"

namespace {

// The real resolver on a name from the hosts file: no network needed.
TEST(SystemHostLookupTest, ResolvesLocalhostWithoutBlocking) {
  SystemHostLookup lookup;
  ASSERT_TRUE(lookup.Begin("localhost"));
  HostLookup::Status status = lookup.Poll();
  for (int i = 0; i < 500 && status == HostLookup::Status::InProgress; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    status = lookup.Poll();
  }
  EXPECT_EQ(status, HostLookup::Status::Resolved);
  EXPECT_EQ(lookup.Poll(),
            HostLookup::Status::Resolved);  // stays until the next Begin
  EXPECT_TRUE(lookup.Begin("localhost"));
}

TEST(SystemHostLookupTest, AMalformedNameFails) {
  SystemHostLookup lookup;
  if (!lookup.Begin("bad..name..")) return;  // refused at once is a failure too
  HostLookup::Status status = lookup.Poll();
  for (int i = 0; i < 500 && status == HostLookup::Status::InProgress; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    status = lookup.Poll();
  }
  EXPECT_EQ(status, HostLookup::Status::Failed);
}

}  // namespace
