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
    "POCHOP ROH", "KROK", "VLEVO VBOK", "POLOZ", "KONEC",
    "POCHOP TAM", "KROK", "ROH", "ROH", "ZVEDNI", "KONEC",
};
bool Stejne(const Platno& a, const Platno& b) {
  return a.Sirka() == b.Sirka() && a.Vyska() == b.Vyska() &&
         std::equal(a.Data(), a.Data() + size_t(a.Sirka()) * size_t(a.Vyska()), b.Data());
}

// Memory lines of TAM's eight actions.
const std::vector<int32_t> RadkyAkci = {8, 2, 3, 4, 2, 3, 4, 11};

class CestaZpet : public JazykSvet {
 protected:
  CestaZpet() {
    // Only a run that is drawn keeps its history.
    v.kresleni.NastavKresleni(true);
    for (const auto& r : Program) Napis(r);
    start_ = v.mesto;
  }

  // The city and the line of a run of the command stopped after its akci-th
  // action (0: before the first), run afresh from the starting city.
  struct Zastaveny {
    Mesto mesto;
    int32_t radek;
  };
  Zastaveny ZastavenyPo(const std::string& prikaz, long akci) {
    v.uprava.NahradMesto(start_);
    long provedeno = 0;
    hostitel.poProdleve = [&] {
      if (++provedeno == akci) v.Zastav();
    };
    if (akci > 0) Napis(prikaz);
    hostitel.poProdleve = nullptr;
    return {v.mesto, akci > 0 ? v.vykonavac.RadekAkce() : -1};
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

  v.uprava.NahradMesto(start_);
  Napis("TAM");
  ASSERT_TRUE(Texty().empty());
  const Mesto pritomnost = v.mesto;
  const Platno obrazPritomnosti = v.kresleni.Obraz();
  EXPECT_EQ(hostitel.zvyraznenyRadek, -1);  // a run that ended well leaves nothing shown
  EXPECT_EQ(v.historie.Celkem(), celkem);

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
  EXPECT_TRUE(v.mesto.StejneJako(pritomnost));
  EXPECT_TRUE(Stejne(v.kresleni.Obraz(), obrazPritomnosti));

  // A typed line returns to the present first.
  ASSERT_TRUE(v.PosunVHistorii(-3));
  Napis("NEZNAMY");
  EXPECT_FALSE(v.ZobrazenaMinulost());
  EXPECT_EQ(hostitel.titulek, DoUtf8(TitulekMesta(v.mesto)));
  EXPECT_TRUE(&v.ZobrazenyObraz() == &v.kresleni.Obraz());
}

TEST_F(CestaZpet, ASmallRingKeepsExactlyTheNewestActions) {
  v.NastavDelkuHistorie(16);
  Napis({"POCHOP TOC", "OPAKUJ 50", "VLEVO VBOK", "KONEC", "KONEC"});
  Napis("TOC");
  EXPECT_EQ(v.historie.Celkem(), 50);
  EXPECT_EQ(v.historie.Nejstarsi(), 34);
  ASSERT_TRUE(v.PosunVHistorii(LONG_MIN));
  EXPECT_EQ(v.ZobrazenaMinulost()->krok, 34);
  EXPECT_FALSE(v.historie.Radek(34) >= 0);  // its record is gone
  for (long k = 34; k <= 50; ++k) {
    EXPECT_EQ(v.historie.Po(k, v.mesto).Smer, (k % 4) + 1) << k;
    if (k > 34) {
      EXPECT_EQ(v.historie.Radek(k), v.vykonavac.RadekAkce()) << k;
    }
    v.PosunVHistorii(+1);
  }
  EXPECT_EQ(v.historie.NejvicBajtu(), 16 * 12u);
}

TEST_F(CestaZpet, ACriticalErrorKeepsItsLineAndTheActionBeforeIt) {
  Napis({"POCHOP ZED", "OPAKUJ 12", "KROK", "KONEC", "KONEC"});
  Napis("ZED");
  ASSERT_EQ(Texty(), std::vector<std::string>{"Kritická chyba: Narazil jsem do zdi!"});
  // The tenth KROK hit the wall; its line stays shown after the run.
  const int32_t radekKroku = v.vykonavac.RadekAkce();
  EXPECT_EQ(DoUtf8(v.pamet.Radek(radekKroku)), "    KROK");
  EXPECT_EQ(hostitel.zvyraznenyRadek, radekKroku);
  EXPECT_EQ(v.historie.Celkem(), 10);
  ASSERT_TRUE(v.PosunVHistorii(-1));
  const Mesto pred = v.historie.Po(9, v.mesto);
  EXPECT_EQ(pred.X, 10);
  EXPECT_EQ(v.ZobrazenaMinulost()->krok, 9);
  ASSERT_TRUE(v.PosunVHistorii(-3));
  EXPECT_EQ(v.historie.Po(6, v.mesto).X, 7);
  EXPECT_TRUE(Stejne(v.ZobrazenyObraz(), NakresliSnimek(v.historie.Po(6, v.mesto))));
  // The next typed line ends the highlight.
  Napis("VLEVO VBOK");
  EXPECT_EQ(hostitel.zvyraznenyRadek, -1);
}

TEST_F(CestaZpet, APaletteEditDuringTheRunIsAStepOfItsOwn) {
  long akci = 0;
  hostitel.poProdleve = [&] {
    if (++akci == 1) v.uprava.PolozZnacku();
  };
  Napis("TAM");
  hostitel.poProdleve = nullptr;
  ASSERT_TRUE(Texty().empty());
  ASSERT_EQ(v.historie.Celkem(), 9);
  EXPECT_EQ(v.historie.Radek(2), vokin::HistorieBehu::BezRadku);
  EXPECT_EQ(v.historie.Po(1, v.mesto).Kod(2, 10), Prazdne);
  EXPECT_EQ(v.historie.Po(2, v.mesto).Kod(2, 10), '1');
  EXPECT_EQ(v.historie.Radek(3), 2);
}

TEST_F(CestaZpet, AnyChangeAfterTheRunDiscardsIt) {
  const std::vector<std::pair<std::string, std::function<void()>>> zmeny = {
      {"typed KROK", [&] { Napis("KROK"); }},
      {"palette edit", [&] { v.uprava.PolozZnacku(); }},
      {"loaded city", [&] { v.uprava.NahradMesto(start_); }},
      {"Zničit značky", [&] { v.ZnicitZnackyVeMeste(); }},
      {"memory changed", [&] { Napis({"POCHOP NIC", "KONEC"}); }},
  };
  for (const auto& [nazev, zmena] : zmeny) {
    v.uprava.NahradMesto(start_);
    Napis("TAM");
    ASSERT_EQ(v.historie.Celkem(), 8) << nazev;
    zmena();
    EXPECT_FALSE(v.PosunVHistorii(-1)) << nazev;
    EXPECT_FALSE(v.ZobrazenaMinulost()) << nazev;
  }
}

TEST_F(CestaZpet, AnUndrawnRunKeepsNone) {
  v.kresleni.NastavKresleni(false);
  Napis("TAM");
  EXPECT_EQ(v.historie.Celkem(), 0);
  EXPECT_FALSE(v.PosunVHistorii(-1));
}

// The host holds a paused run in its pacing, as the windows do.
class KrokZPauzy : public CestaZpet {
 protected:
  KrokZPauzy() {
    auto drz = [this] {
      while (v.ridici.Pauza && !v.ridici.Stop) {
        titulkyPauzy_.push_back(hostitel.titulek);
        radkyPauzy_.push_back(hostitel.zvyraznenyRadek);
        if (!priPauze_ || !priPauze_()) v.Zastav();
      }
    };
    hostitel.poProdleve = [this, drz] {
      if (++akci_ == pauzaPo_) v.NastavPauzu(true);
      drz();
    };
    hostitel.poUdrzbe = drz;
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
    v.uprava.NahradMesto(start_);
    akci_ = 0;
    titulkyPauzy_.clear();
    radkyPauzy_.clear();
    v.ridici.PrepniNejrychlejsi(nejrychleji);
    int kroku = 0;
    priPauze_ = [&] {
      // A step draws the robot even in the fastest mode: the canvas shows the city.
      if (kroku > 0) {
        EXPECT_TRUE(Stejne(v.kresleni.Obraz(), NakresliSnimek(v.mesto))) << kroku;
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
    EXPECT_EQ(hostitel.titulek, DoUtf8(TitulekMesta(v.mesto)));
    v.ridici.PrepniNejrychlejsi(false);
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
  EXPECT_FALSE(v.ridici.Pauza);
  EXPECT_FALSE(v.Krok());  // no run: nothing to step
}

}  // namespace
}  // namespace vokin::testy
