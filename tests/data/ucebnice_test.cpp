// The textbook: one page without scripts, its example programs doing what the
// text shows, and its city pictures equal to what vokin-run --png makes today.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <regex>

#include "cp1250.h"
#include "files/mesto_soubor.h"
#include "png_cteni.h"
#include "soubory_dat.h"

namespace vokin::testy {
namespace {

class Ucebnice : public ::testing::Test {
 protected:
  void SetUp() override { html_ = CelySoubor(SlozkaUcebnice / "vok98kni.htm"); }
  std::string html_;
};

TEST_F(Ucebnice, JednaStrankaBezSkriptuSObrazkyNaMiste) {
  ASSERT_FALSE(html_.empty());
  EXPECT_NE(html_.find(R"(<meta charset="utf-8">)"), std::string::npos);
  for (const char* zakazane : {"<script", "javascript:", "<iframe", "<link", "@import", "http:", "https:"})
    EXPECT_EQ(html_.find(zakazane), std::string::npos) << zakazane;
  EXPECT_FALSE(std::regex_search(html_, std::regex(R"(\son\w+\s*=)"))) << "no event handlers";
  const std::regex obrazek(R"re(<img src="([^"]+)")re");
  int obrazku = 0;
  for (auto it = std::sregex_iterator(html_.begin(), html_.end(), obrazek); it != std::sregex_iterator(); ++it) {
    ++obrazku;
    EXPECT_TRUE(std::filesystem::is_regular_file(SlozkaUcebnice / (*it)[1].str())) << (*it)[1];
  }
  EXPECT_GE(obrazku, 10);
}

// Every example is typed into a fresh Vokin in its starting city, then its
// command is run; the city must be the one its picture shows, and the only
// message the one the text quotes.
TEST_F(Ucebnice, PrikladyDelajiCoUkazujeText) {
  const auto priklady = PrikladyUcebnice(html_);
  ASSERT_GE(priklady.size(), 10u);
  for (const auto& p : priklady) {
    SCOPED_TRACE(p.radky.front());
    HlidanyVokin h;
    if (p.data.count("mesto")) {
      ASSERT_TRUE(h.v.NactiMesto(SlozkaUcebnice / p.data.at("mesto")));
    }
    auto radky = p.radky;
    if (p.data.count("spust")) radky.push_back(p.data.at("spust"));
    for (const auto& radek : radky) h.v.ZpracujRadek(VelkymiPismeny(ZUtf8(radek)));

    const std::vector<std::string> ocekavane =
        p.data.count("zprava") ? std::vector<std::string>{p.data.at("zprava")} : std::vector<std::string>{};
    EXPECT_EQ(h.hostitel.Texty(), ocekavane);
    ASSERT_TRUE(p.data.count("cil") || p.data.count("zprava")) << "the example shows or says its result";
    if (p.data.count("cil")) {
      Mesto cil;
      ASSERT_FALSE(CtiTextMesta(CelySoubor(SlozkaUcebnice / p.data.at("cil")), cil)) << p.data.at("cil");
      EXPECT_TRUE(h.v.Mesto().StejneJako(cil)) << p.data.at("cil");
    }
  }
}

// Draws the picture again with vokin-run (nacteni: the load options, quoted)
// and compares it pixel for pixel with the committed one.
void PorovnejSDnesnim(const std::filesystem::path& obrazek, const std::string& nacteni) {
  SCOPED_TRACE(obrazek);
  char sablona[] = "/tmp/vokin-obrazek-XXXXXX";
  ASSERT_NE(mkdtemp(sablona), nullptr);
  const std::filesystem::path novy = std::filesystem::path(sablona) / "dnes.png";
  const std::string prikaz =
      std::string(VOKIN_RUN) + " " + nacteni + " --png '" + novy.string() + "' --scale 2 >/dev/null";
  EXPECT_EQ(std::system(prikaz.c_str()), 0) << prikaz;
  const auto ulozeny = NactiPng(obrazek);
  const auto dnesni = NactiPng(novy);
  std::filesystem::remove_all(sablona);
  ASSERT_TRUE(ulozeny && dnesni);
  EXPECT_EQ(ulozeny->sirka, dnesni->sirka);
  EXPECT_EQ(ulozeny->vyska, dnesni->vyska);
  EXPECT_TRUE(ulozeny->body == dnesni->body) << "draw it again as its text says";
}

std::string Volba(const char* volba, const std::filesystem::path& cesta) {
  return std::string(volba) + " '" + cesta.string() + "'";
}

TEST_F(Ucebnice, ObrazkyJsouToCoDnesKresliPng) {
  int obrazku = 0;
  for (const auto& polozka : std::filesystem::directory_iterator(SlozkaUcebnice / "obrazky")) {
    if (polozka.path().extension() != ".png") continue;
    ++obrazku;
    const auto mesto = std::filesystem::path(polozka.path()).replace_extension(".mes");
    EXPECT_TRUE(std::filesystem::is_regular_file(mesto)) << "each picture is drawn from its city";
    PorovnejSDnesnim(polozka.path(), Volba("-c", mesto));
  }
  EXPECT_GE(obrazku, 10);
}

// The task sheets' pictures: each task's city as the pupil first sees it.
TEST_F(Ucebnice, ObrazkyPracovnichListuJsouMestaUloh) {
  int obrazku = 0;
  for (const auto& polozka : std::filesystem::directory_iterator(SlozkaUcebnice / "ulohy")) {
    ++obrazku;
    const auto mesto = SlozkaDat / "ulohy" / polozka.path().filename().replace_extension(".mes");
    EXPECT_TRUE(std::filesystem::is_regular_file(mesto)) << mesto;
    PorovnejSDnesnim(polozka.path(), Volba("-c", mesto));
  }
  EXPECT_GE(obrazku, 30);
}

// The README's pictures, made as the README says.
TEST(ObrazkyReadme, JsouToCoDnesKresliPng) {
  const auto docs = SlozkaDat.parent_path() / "docs" / "obrazky";
  PorovnejSDnesnim(docs / "bludiste-start.png", Volba("-p", SlozkaDat / "ulohy" / "29-bludiste-reseni.vok"));
  PorovnejSDnesnim(docs / "bludiste-cil.png", Volba("-c", SlozkaDat / "ulohy" / "29-bludiste-cil.mes"));
}

}  // namespace
}  // namespace vokin::testy
