// The running line, one step from a pause and the way back through a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "city/snimek.h"
#include "jazyk_svet.h"

namespace vokin::testy {
namespace {

// TAM walks, then calls ROH (several lines) twice, then picks up a mark.
const std::vector<std::string> Program = {
    "POCHOP ROH", "KROK", "VLEVO VBOK", "POLOZ", "KONEC", "POCHOP TAM", "KROK", "ROH", "ROH", "ZVEDNI", "KONEC",
};
bool Stejne(const Platno& a, const Platno& b) {
  return a.Sirka() == b.Sirka() && a.Vyska() == b.Vyska() &&
         std::equal(a.Data(), a.Data() + size_t(a.Sirka()) * size_t(a.Vyska()), b.Data());
}

// Memory lines of TAM's eight actions.
const std::vector<int32_t> RadkyAkci = {8, 2, 3, 4, 2, 3, 4, 11};

class CestaZpet : public JazykSvet {
 protected:
  // Only a run that is drawn keeps its history.
  CestaZpet() : JazykSvet({}) {
    for (const auto& r : Program) Napis(r);
    start_ = v.Mesto();
  }

  // The city and the line of a run of the command stopped after its akci-th
  // action (0: before the first), run afresh from the starting city.
  struct Zastaveny {
    Mesto mesto;
    int32_t radek;
  };
  Zastaveny ZastavenyPo(const std::string& prikaz, long akci) {
    v.PrevezmiMesto(start_);
    long provedeno = 0;
    hostitel.priProdleve = [&] {
      if (++provedeno == akci) v.Zastav();
    };
    if (akci > 0) Napis(prikaz);
    hostitel.priProdleve = nullptr;
    return {v.Mesto(), akci > 0 ? v.RadekAkce() : -1};
  }

  void OcekavejZobrazeno(const Zastaveny& ocekavany, long krok, long celkem) {
    const auto z = v.ZobrazenaMinulost();
    ASSERT_TRUE(z.has_value()) << krok;
    EXPECT_EQ(z->krok, krok);
    EXPECT_EQ(z->celkem, celkem);
    EXPECT_TRUE(Stejne(v.ZobrazenyObraz(), NakresliSnimek(ocekavany.mesto))) << krok;
    EXPECT_EQ(hostitel.zvyraznenyRadek, ocekavany.radek) << krok;
    EXPECT_EQ(hostitel.titulek, "Město – zpět: krok " + std::to_string(krok) + " z " + std::to_string(celkem));
  }

  Mesto start_;
};

TEST_F(CestaZpet, EveryStepBackAndForthIsTheRunStoppedThere) {
  const long celkem = static_cast<long>(RadkyAkci.size());
  std::vector<Zastaveny> zastavene;
  for (long k = 0; k <= celkem; ++k) zastavene.push_back(ZastavenyPo("TAM", k));
  for (long k = 1; k <= celkem; ++k) EXPECT_EQ(zastavene[size_t(k)].radek, RadkyAkci[size_t(k - 1)]) << k;

  v.PrevezmiMesto(start_);
  Napis("TAM");
  ASSERT_TRUE(Texty().empty());
  const Mesto pritomnost = v.Mesto();
  const Platno obrazPritomnosti = v.Obraz();
  EXPECT_EQ(hostitel.zvyraznenyRadek, -1);  // a run that ended well leaves nothing shown
  EXPECT_EQ(v.Historie().Celkem(), celkem);

  // Back one at a time from the present, then forward again.
  for (long k = celkem - 1; k >= 0; --k) {
    ASSERT_TRUE(v.PosunVHistorii(-1));
    OcekavejZobrazeno(zastavene[size_t(k)], k, celkem);
  }
  EXPECT_TRUE(v.PosunVHistorii(-1));  // the start holds
  EXPECT_EQ(v.ZobrazenaMinulost()->krok, 0);
  for (long k = 1; k <= celkem; ++k) {
    ASSERT_TRUE(v.PosunVHistorii(+1));
    OcekavejZobrazeno(zastavene[size_t(k)], k, celkem);
  }
  ASSERT_TRUE(v.PosunVHistorii(LONG_MIN));
  OcekavejZobrazeno(zastavene[0], 0, celkem);
  ASSERT_TRUE(v.PosunVHistorii(+10));
  OcekavejZobrazeno(zastavene[size_t(celkem)], celkem, celkem);
  ASSERT_TRUE(v.PosunVHistorii(-10));
  ASSERT_TRUE(v.PosunVHistorii(LONG_MAX));
  OcekavejZobrazeno(zastavene[size_t(celkem)], celkem, celkem);

  // Looking back never touched the model or its canvas.
  EXPECT_TRUE(v.Mesto().StejneJako(pritomnost));
  EXPECT_TRUE(Stejne(v.Obraz(), obrazPritomnosti));

  // A typed line returns to the present first.
  ASSERT_TRUE(v.PosunVHistorii(-3));
  Napis("NEZNAMY");
  EXPECT_FALSE(v.ZobrazenaMinulost());
  EXPECT_EQ(hostitel.titulek, DoUtf8(TitulekMesta(v.Mesto())));
  EXPECT_TRUE(&v.ZobrazenyObraz() == &v.Obraz());
}

TEST_F(CestaZpet, ASmallRingKeepsExactlyTheNewestActions) {
  v.NastavDelkuHistorie(16);
  Napis({"POCHOP TOC", "OPAKUJ 50", "VLEVO VBOK", "KONEC", "KONEC"});
  Napis("TOC");
  EXPECT_EQ(v.Historie().Celkem(), 50);
  EXPECT_EQ(v.Historie().Nejstarsi(), 34);
  ASSERT_TRUE(v.PosunVHistorii(LONG_MIN));
  EXPECT_EQ(v.ZobrazenaMinulost()->krok, 34);
  EXPECT_FALSE(v.Historie().Radek(34) >= 0);  // its record is gone
  for (long k = 34; k <= 50; ++k) {
    EXPECT_EQ(v.Historie().Po(k, v.Mesto()).Smer(), (k % 4) + 1) << k;
    if (k > 34) {
      EXPECT_EQ(v.Historie().Radek(k), v.RadekAkce()) << k;
    }
    v.PosunVHistorii(+1);
  }
  EXPECT_EQ(v.Historie().NejvicBajtu(), 16 * 8u);
}

TEST_F(CestaZpet, ACriticalErrorKeepsItsLineAndTheActionBeforeIt) {
  Napis({"POCHOP ZED", "OPAKUJ 12", "KROK", "KONEC", "KONEC"});
  Napis("ZED");
  ASSERT_EQ(Texty(), std::vector<std::string>{"Kritická chyba: Narazil jsem do zdi!"});
  // The tenth KROK hit the wall; its line stays shown after the run.
  const int32_t radekKroku = v.RadekAkce();
  EXPECT_EQ(DoUtf8(v.Pamet().Radek(radekKroku)), "    KROK");
  EXPECT_EQ(hostitel.zvyraznenyRadek, radekKroku);
  // The failed action changed nothing and is no step: three back is three fields.
  EXPECT_EQ(v.Historie().Celkem(), 9);
  EXPECT_EQ(v.Historie().Po(9, v.Mesto()).X(), 10);
  ASSERT_TRUE(v.PosunVHistorii(-3));
  EXPECT_EQ(v.ZobrazenaMinulost()->krok, 6);
  EXPECT_EQ(v.Historie().Po(6, v.Mesto()).X(), 7);
  EXPECT_EQ(hostitel.titulek, "Město – zpět: krok 6 z 9");
  EXPECT_TRUE(Stejne(v.ZobrazenyObraz(), NakresliSnimek(v.Historie().Po(6, v.Mesto()))));
  // The next typed line ends the highlight.
  Napis("VLEVO VBOK");
  EXPECT_EQ(hostitel.zvyraznenyRadek, -1);
}

TEST_F(CestaZpet, APaletteEditDuringTheRunIsAStepOfItsOwn) {
  long akci = 0;
  hostitel.priProdleve = [&] {
    if (++akci == 1) v.UpravPaletou(UpravaPalety::PolozZnacku);
  };
  Napis("TAM");
  hostitel.priProdleve = nullptr;
  ASSERT_TRUE(Texty().empty());
  ASSERT_EQ(v.Historie().Celkem(), 9);
  EXPECT_EQ(v.Historie().Radek(2), vokin::HistorieBehu::BezRadku);
  EXPECT_EQ(v.Historie().Po(1, v.Mesto()).Kod(2, 10), Prazdne);
  EXPECT_EQ(v.Historie().Po(2, v.Mesto()).Kod(2, 10), '1');
  EXPECT_EQ(v.Historie().Radek(3), 2);
}

TEST_F(CestaZpet, AnyChangeAfterTheRunDiscardsIt) {
  const std::vector<std::pair<std::string, std::function<void()>>> zmeny = {
      {"typed KROK", [&] { Napis("KROK"); }},
      {"palette edit", [&] { v.UpravPaletou(UpravaPalety::PolozZnacku); }},
      {"loaded city", [&] { v.PrevezmiMesto(start_); }},
      {"Zničit značky", [&] { v.ZnicitZnackyVeMeste(); }},
      {"memory changed",
       [&] {
         Napis({"POCHOP NIC", "KONEC"});
       }},
  };
  for (const auto& [nazev, zmena] : zmeny) {
    v.PrevezmiMesto(start_);
    Napis("TAM");
    ASSERT_EQ(v.Historie().Celkem(), 8) << nazev;
    zmena();
    EXPECT_FALSE(v.PosunVHistorii(-1)) << nazev;
    EXPECT_FALSE(v.ZobrazenaMinulost()) << nazev;
  }
}

TEST(CestaZpetBezKresleni, AnUndrawnRunKeepsNone) {
  FalesnyHostitel hostitel;
  Vokin v(hostitel, {.kreslit = false});
  v.Start();
  for (const auto& r : Program) v.ZpracujRadek(ZUtf8(r));
  v.ZpracujRadek("TAM");
  EXPECT_EQ(v.Historie().Celkem(), 0);
  EXPECT_FALSE(v.PosunVHistorii(-1));
}

// The host holds a paused run in its pacing, as the windows do.
class KrokZPauzy : public CestaZpet {
 protected:
  KrokZPauzy() {
    auto drz = [this] {
      while (v.Ridici().Pauza && !v.Ridici().Stop) {
        titulkyPauzy_.push_back(hostitel.titulek);
        radkyPauzy_.push_back(hostitel.zvyraznenyRadek);
        if (!priPauze_ || !priPauze_()) v.Zastav();
      }
    };
    hostitel.priProdleve = [this, drz] {
      if (++akci_ == pauzaPo_) v.NastavPauzu(true);
      drz();
    };
    hostitel.priUdrzbe = drz;
  }
  long akci_ = 0;
  long pauzaPo_ = 1;
  std::function<bool()> priPauze_;
  std::vector<std::string> titulkyPauzy_;
  std::vector<int32_t> radkyPauzy_;
};

TEST_F(KrokZPauzy, EachStepIsOneActionAndStaysPaused) {
  for (const bool nejrychleji : {false, true}) {
    SCOPED_TRACE(nejrychleji);
    v.PrevezmiMesto(start_);
    akci_ = 0;
    titulkyPauzy_.clear();
    radkyPauzy_.clear();
    v.NastavNejrychlejsi(nejrychleji);
    int kroku = 0;
    priPauze_ = [&] {
      // A step draws the robot even in the fastest mode: the canvas shows the city.
      if (kroku > 0) {
        EXPECT_TRUE(Stejne(v.Obraz(), NakresliSnimek(v.Mesto()))) << kroku;
      }
      if (kroku == 3) return false;
      // Looking back first, then a step returns to the present.
      EXPECT_TRUE(v.PosunVHistorii(-1));
      EXPECT_TRUE(v.Krok());
      EXPECT_FALSE(v.ZobrazenaMinulost());
      ++kroku;
      return true;
    };
    Napis("TAM");
    EXPECT_EQ(akci_, 4);  // the action that paused it, then three steps
    ASSERT_EQ(radkyPauzy_.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(radkyPauzy_[i], RadkyAkci[i]) << i;
      EXPECT_EQ(titulkyPauzy_[i], "pauza – F8: další krok") << i;
    }
    // Stopped: the line where it ended stays, the caption is the city's again.
    EXPECT_EQ(hostitel.zvyraznenyRadek, RadkyAkci[3]);
    EXPECT_EQ(hostitel.titulek, DoUtf8(TitulekMesta(v.Mesto())));
    v.NastavNejrychlejsi(false);
  }
}

TEST_F(KrokZPauzy, AStepInALoopWithoutActionsGoesOnUntilFrozen) {
  Napis({"POCHOP KOLEM", "KROK", "DOKUD NENI ZED", "KONEC", "KONEC"});
  bool krokem = false;
  priPauze_ = [&] {
    if (krokem) return false;
    krokem = true;
    return v.Krok();
  };
  Napis("KOLEM");
  EXPECT_EQ(akci_, 1);
  EXPECT_EQ(Texty(), std::vector<std::string>{"Zamrzl!"});
  EXPECT_FALSE(v.Ridici().Pauza);
  EXPECT_FALSE(v.Krok());  // no run: nothing to step
}

}  // namespace
}  // namespace vokin::testy
