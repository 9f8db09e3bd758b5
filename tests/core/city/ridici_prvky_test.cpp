/*
 * Checks the run controls. The fastest mode stores the speed and forces 100, and gives the stored
 * speed back when released or at the end of a run. Stopping clears the pause, and the delay
 * interval follows the speed.
 */
#include "city/ridici_prvky.h"

#include <gtest/gtest.h>

namespace vokin {
namespace {

TEST(RidiciPrvky, FastestModeSavesTheSpeedAndGivesItBackWhenReleased) {
  RidiciPrvky r;
  r.Rychlost = 40;
  r.PrepniNejrychlejsi(true);
  EXPECT_TRUE(r.Nejrychlejsi);
  EXPECT_EQ(r.Zapnuti, 1u);
  EXPECT_EQ(r.UlozenaRychlost, 40);
  EXPECT_EQ(r.Rychlost, 100);
  EXPECT_EQ(r.IntervalProdlevy(), 0);

  r.PrepniNejrychlejsi(false);
  EXPECT_FALSE(r.Nejrychlejsi);
  EXPECT_EQ(r.Zapnuti, 1u);
  EXPECT_EQ(r.Rychlost, 40);
}

TEST(RidiciPrvky, EndOfRunReleasesTheFastestModeAndRestoresTheSpeed) {
  RidiciPrvky r;
  r.Rychlost = 40;
  r.PrepniNejrychlejsi(true);
  r.PoBehu();
  EXPECT_FALSE(r.Nejrychlejsi);
  EXPECT_EQ(r.Rychlost, 40);
}

TEST(RidiciPrvky, EndOfRunWithoutFastestModeKeepsTheSpeed) {
  RidiciPrvky r;
  r.Rychlost = 25;
  r.UlozenaRychlost = 80;  // stale from an earlier run
  r.PoBehu();
  EXPECT_EQ(r.Rychlost, 25);
  EXPECT_FALSE(r.Nejrychlejsi);
}

TEST(RidiciPrvky, StopReleasesThePause) {
  RidiciPrvky r;
  r.Pauza = true;
  r.Zastav();
  EXPECT_TRUE(r.Stop);
  EXPECT_FALSE(r.Pauza);
}

TEST(RidiciPrvky, IntervalFollowsTheSpeed) {
  // Each pair below 100 fits interval = 3 * (100 - speed) + 1, so 50 gives 151 and 99 gives 4.
  // Speed 100 gives no delay at all.
  const std::pair<int, int> pripady[] = {{1, 298}, {50, 151}, {99, 4}, {100, 0}};
  for (auto [rychlost, interval] : pripady) {
    RidiciPrvky r;
    r.Rychlost = rychlost;
    EXPECT_EQ(r.IntervalProdlevy(), interval) << rychlost;
  }
}

}  // namespace
}  // namespace vokin
