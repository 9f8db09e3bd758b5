// Up and Down on the command line walk the lines typed so far.
#include "language/historie_radku.h"

#include <gtest/gtest.h>

#include <string>

namespace vokin {
namespace {

TEST(HistorieRadku, UpAndDownWalkTheTypedLinesAndGiveBackTheDraft) {
  HistorieRadku h;
  for (const char* r : {"KROK", "", "VLEVO VBOK", "VLEVO VBOK", "POLOZ"}) h.Pridej(r);
  EXPECT_EQ(h.Radky(), (std::deque<Text>{"KROK", "VLEVO VBOK", "POLOZ"}));

  EXPECT_EQ(h.Nahoru("ZVE"), "POLOZ");
  EXPECT_EQ(h.Nahoru("POLOZ"), "VLEVO VBOK");
  EXPECT_EQ(h.Nahoru("VLEVO VBOK"), "KROK");
  EXPECT_EQ(h.Nahoru("KROK"), std::nullopt);  // the oldest stays
  EXPECT_EQ(h.Dolu(), "VLEVO VBOK");
  EXPECT_EQ(h.Dolu(), "POLOZ");
  EXPECT_EQ(h.Dolu(), "ZVE");  // below the newest: what was being written
  EXPECT_EQ(h.Dolu(), std::nullopt);

  // A typed line starts the walk again below the newest.
  h.Nahoru("");
  h.Nahoru("");
  h.Pridej("KROK");
  EXPECT_EQ(h.Nahoru(""), "KROK");
  EXPECT_EQ(h.Nahoru(""), "POLOZ");
  // After Esc too.
  h.Zpet();
  EXPECT_EQ(h.Nahoru(""), "KROK");
}

TEST(HistorieRadku, EmptyHistoryRecallsNothing) {
  HistorieRadku h;
  EXPECT_EQ(h.Nahoru("KR"), std::nullopt);
  EXPECT_EQ(h.Dolu(), std::nullopt);
}

TEST(HistorieRadku, KeepsTheLastHundredLines) {
  HistorieRadku h;
  for (int i = 1; i <= 150; ++i) h.Pridej(std::to_string(i));
  ASSERT_EQ(h.Radky().size(), HistorieRadku::Nejvic);
  EXPECT_EQ(h.Radky().front(), "51");
  EXPECT_EQ(h.Radky().back(), "150");
  std::optional<Text> posledni;
  while (auto r = h.Nahoru("")) posledni = r;
  EXPECT_EQ(posledni, "51");
}

}  // namespace
}  // namespace vokin
