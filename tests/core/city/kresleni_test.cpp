#include "city/kresleni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/city/mesto_svet.h"

namespace vokin {
namespace testy {
namespace {

// The robot looking east, written out independently of the code: '.' is
// transparent.
const char* const VokinNaVychod[20] = {
    "....11........11....", "....11........11....", "...11111111111111...", "..1111111111111111..",
    ".111100111111001111.", "..1111111111111111..", "....111100001111....", "......11111111......",
    "..1111111111111111..", ".111111111181111111.", ".11.111111188111.11.", ".11.118888888811.11.",
    ".11.111111188111.11.", ".11..1111118111..11.", ".....1111111111.....", "....1111....1111....",
    "....111......111....", "....11........11....", ".11111........11111.", "....................",
};

// The other three, written out the same way: only the arrow (rows 10 to 14)
// differs.
const char* const VokinNaSever[20] = {
    "....11........11....", "....11........11....", "...11111111111111...", "..1111111111111111..",
    ".111100111111001111.", "..1111111111111111..", "....111100001111....", "......11111111......",
    "..1111111111111111..", ".111111118811111111.", ".11.111188881111.11.", ".11.111888888111.11.",
    ".11.111118811111.11.", ".11..1111881111..11.", ".....1111111111.....", "....1111....1111....",
    "....111......111....", "....11........11....", ".11111........11111.", "....................",
};

const char* const VokinNaZapad[20] = {
    "....11........11....", "....11........11....", "...11111111111111...", "..1111111111111111..",
    ".111100111111001111.", "..1111111111111111..", "....111100001111....", "......11111111......",
    "..1111111111111111..", ".111111181111111111.", ".11.111881111111.11.", ".11.118888888811.11.",
    ".11.111881111111.11.", ".11..1118111111..11.", ".....1111111111.....", "....1111....1111....",
    "....111......111....", "....11........11....", ".11111........11111.", "....................",
};

const char* const VokinNaJih[20] = {
    "....11........11....", "....11........11....", "...11111111111111...", "..1111111111111111..",
    ".111100111111001111.", "..1111111111111111..", "....111100001111....", "......11111111......",
    "..1111111111111111..", ".111111118811111111.", ".11.111118811111.11.", ".11.111888888111.11.",
    ".11.111188881111.11.", ".11..1111881111..11.", ".....1111111111.....", "....1111....1111....",
    "....111......111....", "....11........11....", ".11111........11111.", "....................",
};

// The four by heading 1..4.
const char* const* const VokinNa[5] = {nullptr, VokinNaVychod, VokinNaSever, VokinNaZapad, VokinNaJih};

Barva BarvaZnaku(char z) { return z == '1' ? Zluta : Cerna; }

// Checks the picture placed as the robot is drawn: character (r, c) at
// ((X-1)*20+c, (Y-1)*20+r). Column and row 20 (blank, and lying on the next
// field) are left out.
void OverVokina(const MestoSvet& s, int sloupec, int radek, Barva pozadi) {
  const int x0 = (sloupec - 1) * 20, y0 = (radek - 1) * 20;
  for (int r = 1; r < 20; ++r)
    for (int c = 1; c < 20; ++c) {
      const char z = VokinNaVychod[r - 1][c - 1];
      const Barva ocekavana = z == '.' ? pozadi : BarvaZnaku(z);
      ASSERT_EQ(s.Bod(x0 + c, y0 + r), ocekavana) << "row " << r << " column " << c;
    }
}

TEST(KresleniMesta, StartUpImageIsRightToThePixel) {
  MestoSvet s;
  const Platno& obraz = s.kresleni.Obraz();
  ASSERT_EQ(obraz.Sirka(), 201);
  ASSERT_EQ(obraz.Vyska(), 201);
  for (int y = 0; y < 201; ++y)
    for (int x = 0; x < 201; ++x) {
      const int c = x, r = y - 180;  // picture offset of field (1, 10)
      Barva ocekavana = Cerna;
      if (c >= 1 && c <= 20 && r >= 1 && r <= 20 && VokinNaVychod[r - 1][c - 1] != '.')
        ocekavana = BarvaZnaku(VokinNaVychod[r - 1][c - 1]);
      ASSERT_EQ(obraz.Bod(x, y), ocekavana) << "x " << x << " y " << y;
    }
  EXPECT_EQ(s.hostitel.titulek, "Město");
  EXPECT_TRUE(s.mesto.JeVychod());
  EXPECT_FALSE(s.mesto.JeZed());
}

// The production table holds the four pictures written out above (its blank
// is '.' here).
TEST(KresleniMesta, TheTableHoldsTheFourPictures) {
  for (int smer = 1; smer <= 4; ++smer)
    for (int r = 0; r < 20; ++r) {
      std::string radek = Obrazky[static_cast<size_t>(smer)][static_cast<size_t>(r)];
      for (char& z : radek) z = z == ' ' ? '.' : z;
      EXPECT_EQ(radek, VokinNa[smer][r]) << "heading " << smer << ", row " << r + 1;
    }
}

TEST(KresleniMesta, PictureDigitColours) {
  EXPECT_EQ(BarvyObrazku('0'), Cerna);
  EXPECT_EQ(BarvyObrazku('1'), Zluta);
  EXPECT_EQ(BarvyObrazku('7'), Cervena);
  for (char c : std::string("2345689")) EXPECT_EQ(BarvyObrazku(c), Cerna) << c;
}

// Rows of the field (3, 4) that hold a red pixel, and the red span of each.
std::vector<int> CerveneRadky(const MestoSvet& s) {
  std::vector<int> radky;
  for (int y = 60; y < 80; ++y) {
    bool cervena = false;
    for (int x = 40; x < 60; ++x) {
      const bool tady = s.Bod(x, y) == Cervena;
      if (tady) {
        EXPECT_TRUE(x >= 41 && x <= 58) << "x " << x << " y " << y;
      }
      cervena |= tady;
    }
    if (cervena) {
      for (int x = 41; x <= 58; ++x) EXPECT_EQ(s.Bod(x, y), Cervena) << "x " << x << " y " << y;
      radky.push_back(y);
    }
  }
  return radky;
}

TEST(KresleniMesta, MarksAreRedLinesFromTheBottomRowUp) {
  MestoSvet s;
  s.Poloz(3, 4, '1');
  EXPECT_EQ(CerveneRadky(s), (std::vector<int>{79}));
  s.Poloz(3, 4, '9');
  EXPECT_EQ(CerveneRadky(s), (std::vector<int>{63, 65, 67, 69, 71, 73, 75, 77, 79}));
  s.Poloz(3, 4, Prazdne);
  EXPECT_TRUE(CerveneRadky(s).empty());
}

TEST(KresleniMesta, WallIsWhiteSquareWithBlackTopAndLeft) {
  MestoSvet s;
  s.Poloz(3, 4, Zed);
  for (int y = 60; y < 80; ++y)
    for (int x = 40; x < 60; ++x)
      ASSERT_EQ(s.Bod(x, y), x == 40 || y == 60 ? Cerna : Bila) << "x " << x << " y " << y;
  // The neighbours are untouched.
  EXPECT_EQ(s.Bod(60, 70), Cerna);
  EXPECT_EQ(s.Bod(50, 80), Cerna);
}

TEST(KresleniMesta, RobotOnAWallIsDrawnOverTheWhiteSquare) {
  MestoSvet s;
  s.mesto.NastavKod(1, 10, Zed);
  s.kresleni.NakresliMesto();
  OverVokina(s, 1, 10, Bila);
  EXPECT_EQ(s.Bod(0, 185), Cerna);  // left line of the wall
  EXPECT_EQ(s.hostitel.titulek, "Město - z");
}

TEST(KresleniMesta, CaptionFollowsTheCodeUnderTheRobot) {
  const std::vector<std::pair<char, std::string>> pripady{
      {Prazdne, "Město"}, {'1', "Město - 1"}, {'4', "Město - 4"}, {'9', "Město - 9"}, {Zed, "Město - z"}};
  for (const auto& [kod, titulek] : pripady) {
    MestoSvet s;
    s.mesto.NastavKod(1, 10, kod);
    s.kresleni.ZobrazVokina();
    EXPECT_EQ(s.hostitel.titulek, titulek);
    EXPECT_EQ(DoUtf8(TitulekMesta(s.mesto)), titulek);
  }
}

TEST(KresleniMesta, CaptionIsSentOnlyWhenItChanges) {
  FalesnyHostitel hostitel;
  Mesto mesto;
  RidiciPrvky ridici;
  KresleniMesta kresleni(mesto, ridici, hostitel);
  kresleni.PripravObraz();
  kresleni.NakresliMesto();
  EXPECT_EQ(hostitel.titulku, 1);
  for (int i = 0; i < 5; ++i) kresleni.ZobrazVokina();
  EXPECT_EQ(hostitel.titulku, 1);
  mesto.NastavKod(1, 10, '2');
  kresleni.ZobrazVokina();
  kresleni.ZobrazVokina();
  EXPECT_EQ(hostitel.titulku, 2);
  EXPECT_EQ(hostitel.titulek, "Město - 2");
  mesto.NastavKod(1, 10, Prazdne);
  kresleni.ZobrazVokina();
  EXPECT_EQ(hostitel.titulku, 3);
  EXPECT_EQ(hostitel.titulek, "Město");
}

TEST(KresleniMesta, FastestModeDrawsTheRobotOnEveryTenthCall) {
  MestoSvet s;
  s.ridici.PrepniNejrychlejsi(true);
  s.kresleni.NakresliPole(1, 10);  // the robot gone from its field
  std::vector<int> vykresleno;
  for (int volani = 1; volani <= 20; ++volani) {
    s.kresleni.ZobrazVokina();
    if (s.Bod(5, 185) == Zluta) {
      vykresleno.push_back(volani);
      s.kresleni.NakresliPole(1, 10);
    }
  }
  EXPECT_EQ(vykresleno, (std::vector<int>{10, 20}));
  EXPECT_EQ(s.kresleni.CitacSnimku(), 1);
  // Each switch-on counts anew, also one between two calls.
  s.kresleni.ZobrazVokina();
  EXPECT_EQ(s.kresleni.CitacSnimku(), 2);
  s.ridici.PrepniNejrychlejsi(false);
  s.ridici.PrepniNejrychlejsi(true);
  s.kresleni.ZobrazVokina();
  EXPECT_EQ(s.kresleni.CitacSnimku(), 2);
  s.ridici.PrepniNejrychlejsi(false);
  s.kresleni.ZobrazVokina();
  EXPECT_EQ(s.kresleni.CitacSnimku(), 0);
}

TEST(KresleniMesta, CounterOffDrawsEveryCall) {
  MestoSvet s;
  for (int i = 0; i < 3; ++i) {
    s.kresleni.NakresliPole(1, 10);
    s.kresleni.ZobrazVokina();
    EXPECT_EQ(s.Bod(5, 185), Zluta);
    EXPECT_EQ(s.kresleni.CitacSnimku(), 0);
  }
}

// Each heading's pixels on the robot's field, against the pictures written
// out above: no production table decides what is expected.
TEST(KresleniMesta, RobotIsDrawnInEachHeadingOnItsField) {
  MestoSvet s;
  for (int smer = 1; smer <= 4; ++smer) {
    ASSERT_TRUE(s.uprava.NahradMesto(MestoZRadku({"...z......", "...v......"})));
    s.mesto.PostavVokina(4, 2, smer);
    s.kresleni.NakresliMesto();
    const int x0 = 60, y0 = 20;
    for (int r = 1; r <= 20; ++r)
      for (int c = 1; c <= 20; ++c) {
        const char z = VokinNa[smer][r - 1][c - 1];
        // Row 20 lies on the next row's top line, drawn black with the city.
        ASSERT_EQ(s.Bod(x0 + c, y0 + r), z == '.' ? Cerna : BarvaZnaku(z)) << smer << ": " << r << "/" << c;
      }
  }
}

// A heading only a damaged city holds has an empty picture: drawn over the
// robot, it leaves the robot's last picture standing, as drawing over the
// canvas always does.
TEST(KresleniMesta, AnEmptyPictureLeavesTheLastOneStanding) {
  MestoSvet s;
  s.mesto.PostavVokina(4, 2, Vychod);
  s.kresleni.NakresliMesto();
  const Platno vychod = s.kresleni.Obraz();
  s.mesto.PostavVokina(4, 2, 0);
  s.kresleni.ZobrazVokina();
  for (int y = 0; y < vychod.Vyska(); ++y)
    for (int x = 0; x < vychod.Sirka(); ++x) ASSERT_EQ(s.Bod(x, y), vychod.Bod(x, y)) << x << "/" << y;
}

// After every action the canvas must be what drawing the city afresh shows:
// each field from its code, and the robot's picture over its field. The
// fields come from a second city whose robot stands off the canvas.
void OverCeleMesto(const MestoSvet& s, int krok) {
  MestoSvet vzor;
  vzor.mesto = s.mesto;
  vzor.mesto.PostavVokina(0, s.mesto.Y(), s.mesto.Smer());
  vzor.kresleni.NakresliMesto();
  const int x0 = (s.mesto.X() - 1) * 20, y0 = (s.mesto.Y() - 1) * 20;
  const Platno& obraz = s.kresleni.Obraz();
  for (int y = 0; y < obraz.Vyska(); ++y)
    for (int x = 0; x < obraz.Sirka(); ++x) {
      const int c = x - x0, r = y - y0;
      const char z = c >= 1 && c <= 20 && r >= 1 && r <= 20
                         ? Obrazky[static_cast<size_t>(s.mesto.Smer())][static_cast<size_t>(r - 1)][c - 1]
                         : ' ';
      ASSERT_EQ(obraz.Bod(x, y), z == ' ' ? vzor.Bod(x, y) : BarvyObrazku(z))
          << "x " << x << " y " << y << " after action " << krok;
    }
}

// Read after every action, and only now and then: the fields drawn between
// two readings (the same one several times, the robot's own among them) are
// all on the canvas when it is read.
TEST(KresleniMesta, EveryActionLeavesTheCanvasAsTheCityDrawnAfresh) {
  for (const bool kazdyKrok : {true, false}) {
    MestoSvet s;
    std::mt19937 n(7);
    int doCteni = 1;
    for (int krok = 0; krok < 400; ++krok) {
      const auto dalsi = [&](int kolik) { return static_cast<int>(n() % static_cast<uint32_t>(kolik)); };
      switch (dalsi(9)) {
        case 0:
        case 1:
          if (!s.mesto.JeZed()) s.robot.Krok();
          break;
        case 2: s.robot.VlevoVbok(); break;
        case 3: s.robot.Poloz(); break;
        case 4: s.robot.Zvedni(); break;
        case 5: s.uprava.PosunoutVokina(1 + dalsi(4)); break;
        case 6: s.uprava.ManipulaceSeZdi(); break;
        case 7: s.uprava.DevetZnacek(); break;
        default: {
          // Around the robot, under it included.
          const int sloupec = std::clamp(s.mesto.X() + dalsi(3) - 1, 1, 10);
          const int radek = std::clamp(s.mesto.Y() + dalsi(3) - 1, 1, 10);
          s.Poloz(sloupec, radek, std::string(" 159z")[static_cast<size_t>(dalsi(5))]);
        }
      }
      if (--doCteni > 0) continue;
      doCteni = kazdyKrok ? 1 : 1 + dalsi(30);
      OverCeleMesto(s, krok);
    }
  }
}

TEST(KresleniMesta, NakresliMestoResizesTheImageForAnotherCitySize) {
  MestoSvet s;
  s.mesto.NastavRozmer(15, 12);
  s.mesto.PostavVokina(15, 12, s.mesto.Smer());
  s.mesto.NastavKod(14, 12, Zed);
  s.kresleni.NakresliMesto();
  EXPECT_EQ(s.kresleni.Obraz().Sirka(), 301);
  EXPECT_EQ(s.kresleni.Obraz().Vyska(), 241);
  EXPECT_EQ(s.Bod(270, 230), Bila);   // the wall at (14, 12)
  EXPECT_EQ(s.Bod(285, 225), Zluta);  // the robot at (15, 12)
  EXPECT_EQ(s.Bod(300, 240), Cerna);  // the last column and row stay black
}

// Drawing reads the city and changes nothing in it: refreshing the flags is
// UpravaMesta's, after it has drawn a whole city.
TEST(KresleniMesta, DrawingLeavesTheCityAsItIs) {
  MestoSvet s;
  s.mesto.NastavKod(2, 10, Zed);
  s.mesto.NastavKod(1, 10, '3');
  const Mesto pred = s.mesto;
  s.kresleni.NakresliMesto();
  EXPECT_FALSE(s.mesto.JeZed());
  EXPECT_FALSE(s.mesto.JeZnacka());
  EXPECT_EQ(Mrizka(s.mesto), Mrizka(pred));
  EXPECT_TRUE(s.uprava.NahradMesto(Mesto(s.mesto)));
  EXPECT_TRUE(s.mesto.JeZed());
  EXPECT_TRUE(s.mesto.JeZnacka());
}

TEST(KresleniMesta, WithoutDrawingNoPixelsButCaptionAndCounterStillRun) {
  FalesnyHostitel hostitel;
  Mesto mesto;
  RidiciPrvky ridici;
  KresleniMesta kresleni(mesto, ridici, hostitel);
  kresleni.NastavKresleni(false);
  kresleni.PripravObraz();
  kresleni.NakresliMesto();
  EXPECT_EQ(kresleni.Obraz().Sirka(), 0);
  EXPECT_EQ(hostitel.titulek, "Město");
  ridici.PrepniNejrychlejsi(true);
  kresleni.ZobrazVokina();
  EXPECT_EQ(kresleni.CitacSnimku(), 2);
  kresleni.Prekresli();
  EXPECT_EQ(hostitel.prekresleni, 0);

  kresleni.NastavKresleni(true);
  kresleni.Prekresli();
  EXPECT_EQ(hostitel.prekresleni, 1);
}

TEST(KresleniMesta, DamagedRobotPlaceOrHeadingDrawsSafely) {
  struct Pripad {
    int x, y, smer;
  };
  for (const auto& p :
       std::vector<Pripad>{{0, 0, 1}, {-5, 3, 2}, {25, 30, 3}, {11, 10, 4}, {3, 3, 0}, {3, 3, 8}}) {
    MestoSvet s;
    s.mesto.PostavVokina(p.x, p.y, p.smer);
    s.kresleni.NakresliMesto();
    s.kresleni.NakresliPole(p.x, p.y);
    EXPECT_EQ(s.hostitel.titulek, "Město");
  }
}

}  // namespace
}  // namespace testy
}  // namespace vokin
