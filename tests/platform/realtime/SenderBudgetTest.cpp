// The per-sender allowance: a burst, then the refill rate; one sender's flood leaves the
// others theirs; the first refusal of a run is told apart; a clock that goes back restarts.
#include <gtest/gtest.h>

#include "platform/realtime/SenderBudget.h"

using platform::SenderBudget;
using Verdict = SenderBudget::Verdict;

namespace {

int TakenOf(SenderBudget& budget, int sender, double now, int tries) {
  int taken = 0;
  for (int i = 0; i < tries; ++i) taken += budget.Take(sender, now) == Verdict::Taken ? 1 : 0;
  return taken;
}

TEST(SenderBudgetTest, ABurstThenTheRatePerSender) {
  SenderBudget budget(10, 20);
  EXPECT_EQ(TakenOf(budget, 1, 0.0, 100), 20);
  EXPECT_EQ(TakenOf(budget, 2, 0.0, 100), 20) << "another sender keeps its own";
  EXPECT_EQ(TakenOf(budget, 1, 0.5, 100), 5);
  EXPECT_EQ(TakenOf(budget, 1, 10.0, 100), 20) << "the refill stops at the burst";
}

TEST(SenderBudgetTest, TheFirstRefusalOfARunIsToldApart) {
  SenderBudget budget(1, 1);
  EXPECT_EQ(budget.Take(7, 0.0), Verdict::Taken);
  EXPECT_EQ(budget.Take(7, 0.0), Verdict::FirstRefused);
  EXPECT_EQ(budget.Take(7, 0.1), Verdict::Refused);
  EXPECT_EQ(budget.Take(7, 1.5), Verdict::Taken);
  EXPECT_EQ(budget.Take(7, 1.5), Verdict::FirstRefused);
}

TEST(SenderBudgetTest, AClockGoingBackOrAForgottenSenderStartsAfresh) {
  SenderBudget budget(1, 3);
  EXPECT_EQ(TakenOf(budget, 1, 100.0, 10), 3);
  EXPECT_EQ(TakenOf(budget, 1, 50.0, 10), 3);
  budget.Forget(1);
  EXPECT_EQ(TakenOf(budget, 1, 50.0, 10), 3);
}

}  // namespace
