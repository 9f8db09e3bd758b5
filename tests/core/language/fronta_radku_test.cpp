// Lines typed from a queue (a paste, vokin-run's standard input) end as if
// the pupil had typed each and pressed Enter.
#include "fronta_radku.h"

#include <gtest/gtest.h>

#include "jazyk_svet.h"

namespace vokin::testy {
namespace {

// A second Vokin, to compare with.
struct Svet {
  Svet() { v.Start(); }
  FalesnyHostitel hostitel;
  Vokin v{hostitel, {.kreslit = false}};
};

class Fronta : public JazykSvet {
 protected:
  Napsano Vloz(const std::string& text, std::string* zbytek = nullptr) {
    const Vlozeni vlozeni = fronta.Pridej(text);
    EXPECT_EQ(vlozeni.vadnyRadek, 0u) << text;
    if (zbytek) *zbytek = vlozeni.zbytek;
    return fronta.Napis(this->v, [this](const Text& r) { napsane.push_back(DoUtf8(r)); });
  }

  FrontaRadku fronta;
  std::vector<std::string> napsane;
};

const std::vector<std::string> Definice = {"POCHOP TAM", "KROK", "OPAKUJ 2", "VLEVO VBOK", "KONEC", "KONEC"};

// The same definition however it is pasted; the memory is the memory of typing it.
TEST_F(Fronta, PastedDefinitionLeavesTheMemoryOfTypingIt) {
  Svet psany;
  for (const auto& r : Definice) psany.v.ZpracujRadek(ZUtf8(r));
  const struct {
    const char* nazev;
    const char* text;
  } pripady[] = {
      {"LF", "pochop tam\nkrok\nopakuj 2\nvlevo vbok\nkonec\nkonec\n"},
      {"CR LF", "pochop tam\r\nkrok\r\nopakuj 2\r\nvlevo vbok\r\nkonec\r\nkonec\r\n"},
      // An empty line inside would close the block if it were typed.
      {"empty lines inside", "\npochop tam\nkrok\n\nopakuj 2\n\r\nvlevo vbok\nkonec\n\n\nkonec\n"},
  };
  for (const auto& p : pripady) {
    Svet vlozeny;
    FrontaRadku f;
    ASSERT_EQ(f.Pridej(p.text).vadnyRadek, 0u) << p.nazev;
    EXPECT_EQ(f.Napis(vlozeny.v).konec, KonecPsani::Hotovo) << p.nazev;
    EXPECT_EQ(RadkyUtf8(vlozeny.v.Pamet().Radky()), RadkyUtf8(psany.v.Pamet().Radky())) << p.nazev;
    EXPECT_EQ(RadkyUtf8(vlozeny.v.Pamet().Seznam()), RadkyUtf8(psany.v.Pamet().Seznam())) << p.nazev;
    EXPECT_FALSE(vlozeny.v.Uci()) << p.nazev;
    EXPECT_TRUE(vlozeny.hostitel.zpravy.empty()) << p.nazev;
    EXPECT_TRUE(f.Prazdna()) << p.nazev;
  }
}

TEST_F(Fronta, TextAfterTheLastLineEndIsNotTyped) {
  std::string zbytek;
  EXPECT_EQ(Vloz("krok\nvlevo vbok\nkro", &zbytek).konec, KonecPsani::Hotovo);
  EXPECT_EQ(napsane, (std::vector<std::string>{"KROK", "VLEVO VBOK"}));
  EXPECT_EQ(zbytek, "kro");  // as pasted: the command line converts it as it is typed
  EXPECT_EQ(v.Mesto().X(), 2);
  EXPECT_EQ(v.Mesto().Smer(), 2);
}

TEST_F(Fronta, ErrorBoxStopsTypingAndNamesTheFirstLineNotTyped) {
  const struct {
    const char* nazev;
    const char* text;
    std::vector<std::string> napsano;
    const char* nenapsany;
  } pripady[] = {
      {"unknown command", "krok\nkrok\nskok\nvlevo vbok\nkrok\n", {"KROK", "KROK", "SKOK"}, "VLEVO VBOK"},
      {"teaching refused",
       "krok\nkrok\npochop krok\n\nvlevo vbok\nkrok\n",
       {"KROK", "KROK", "POCHOP KROK"},
       "VLEVO VBOK"},
      {"a run's critical error",
       "vlevo vbok\nvlevo vbok\nkrok\nkrok\nkrok\n",
       {"VLEVO VBOK", "VLEVO VBOK", "KROK"},
       "KROK"},
      {"on the last line", "krok\nskok\n", {"KROK", "SKOK"}, ""},
  };
  for (const auto& p : pripady) {
    Svet s;
    FrontaRadku f;
    std::vector<std::string> napsano;
    ASSERT_EQ(f.Pridej(p.text).vadnyRadek, 0u);
    const Napsano n = f.Napis(s.v, [&](const Text& r) { napsano.push_back(DoUtf8(r)); });
    EXPECT_EQ(n.konec, KonecPsani::Chyba) << p.nazev;
    EXPECT_EQ(napsano, p.napsano) << p.nazev;
    EXPECT_EQ(DoUtf8(n.prvniNenapsany), p.nenapsany) << p.nazev;
    EXPECT_EQ(s.hostitel.zpravy.size(), 1u) << p.nazev;
    EXPECT_TRUE(f.Prazdna()) << p.nazev;
  }
}

TEST_F(Fronta, StopDuringAPastedRunDropsTheRest) {
  Napis({"POCHOP TOCIT", "DOKUD NENI ZNACKA", "VLEVO VBOK", "KONEC", "KONEC"});
  int akci = 0;
  hostitel.priProdleve = [&] {
    if (++akci == 3) v.Zastav();
  };
  const Napsano n = Vloz("krok\ntocit\nkrok\npoloz\n");
  EXPECT_EQ(n.konec, KonecPsani::Stop);
  EXPECT_EQ(napsane, (std::vector<std::string>{"KROK", "TOCIT"}));
  EXPECT_TRUE(n.prvniNenapsany.empty());
  EXPECT_TRUE(fronta.Prazdna());
  EXPECT_EQ(v.Mesto().X(), 2);  // no second step
  EXPECT_TRUE(hostitel.zpravy.empty());
}

// A stop pressed while nothing ran belongs to no pasted line.
TEST_F(Fronta, EarlierStopDoesNotDropAPaste) {
  v.Zastav();
  EXPECT_EQ(Vloz("krok\nkrok\n").konec, KonecPsani::Hotovo);
  EXPECT_EQ(v.Mesto().X(), 3);
}

// Dialogs open where a line needs them, in the order of the lines.
TEST_F(Fronta, DialogsAnswerTheLinesThatNeedThem) {
  hostitel.pocet = 3;
  EXPECT_EQ(Vloz("pochop tri\nopakuj\nkrok\nkonec\nkonec\ntri\n").konec, KonecPsani::Hotovo);
  EXPECT_EQ(hostitel.dialoguPoctu, 1);
  EXPECT_EQ(v.Mesto().X(), 4);
}

// The gate refuses what no keyboard types; the whole text is refused then.
TEST_F(Fronta, RefusedLineQueuesNothing) {
  const struct {
    const char* text;
    size_t radek;
    VadaRadku vada;
  } pripady[] = {
      {"krok\nvlevo\tvbok\nkrok\n", 2, VadaRadku::RidiciZnak},
      {"krok\nkr\rok\n", 2, VadaRadku::RidiciZnak},
      {"krok\n\nkr\xC3ok\n", 3, VadaRadku::NeplatneUtf8},
      {"krok\nkrok\nkrok\xD0\xB6", 3, VadaRadku::NeznamyZnak},
  };
  for (const auto& p : pripady) {
    const Vlozeni vl = fronta.Pridej(p.text);
    EXPECT_EQ(vl.vadnyRadek, p.radek) << p.text;
    EXPECT_EQ(vl.vada, p.vada) << p.text;
    EXPECT_TRUE(fronta.Prazdna()) << p.text;
  }
  EXPECT_EQ(fronta.Napis(v).konec, KonecPsani::Hotovo);
  EXPECT_EQ(v.Mesto().X(), 1);
}

}  // namespace
}  // namespace vokin::testy
