// The teacher's pages beside the textbook: reached from the textbook's end,
// every link and picture there, the answer key kept off the pupil's page,
// and the task sheets saying what the collection says.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "cp1250.h"
#include "soubory_dat.h"
#include "tasks/sbirka.h"

namespace vokin::testy {
namespace {

std::vector<std::string> Odkazy(const std::string& html) {
  std::vector<std::string> odkazy;
  const std::regex odkaz(R"re((?:href|src)="([^"#]*)(?:#[^"]*)?")re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), odkaz); it != std::sregex_iterator(); ++it)
    if (!(*it)[1].str().empty()) odkazy.push_back((*it)[1]);
  return odkazy;
}

TEST(StrankyUcitele, UcebniceVedeKUciteliAleNeKKlici) {
  const auto odkazy = Odkazy(CelySoubor(SlozkaUcebnice / "vok98kni.htm"));
  EXPECT_NE(std::find(odkazy.begin(), odkazy.end(), "ucitel.htm"), odkazy.end());
  EXPECT_EQ(std::find(odkazy.begin(), odkazy.end(), "ucitel-klic.htm"), odkazy.end());
  const auto zUcitele = Odkazy(CelySoubor(SlozkaUcebnice / "ucitel.htm"));
  for (const char* stranka : {"karta.htm", "ucitel-ulohy.htm"})
    EXPECT_NE(std::find(zUcitele.begin(), zUcitele.end(), stranka), zUcitele.end()) << stranka;
}

// Pages that work from any folder they are copied to: every link and picture
// is a file beside them, nothing from the network.
TEST(StrankyUcitele, OdkazyAObrazkyJsouNaMiste) {
  for (const char* stranka : {"vok98kni.htm", "ucitel.htm", "karta.htm", "ucitel-ulohy.htm", "ucitel-klic.htm"}) {
    SCOPED_TRACE(stranka);
    const std::string html = CelySoubor(SlozkaUcebnice / stranka);
    ASSERT_FALSE(html.empty());
    EXPECT_NE(html.find(R"(<meta charset="utf-8">)"), std::string::npos);
    for (const auto& cil : Odkazy(html)) {
      EXPECT_EQ(cil.find(':'), std::string::npos) << cil;
      EXPECT_TRUE(std::filesystem::is_regular_file(SlozkaUcebnice / cil)) << cil;
    }
  }
}

TEST(StrankyUcitele, PracovniListyMajiZadaniZeSbirky) {
  std::vector<Uloha> ulohy;
  ASSERT_FALSE(CtiSbirku(CelySoubor(SlozkaDat / "SBIRKA.TXT"), ulohy));
  const std::string listy = CelySoubor(SlozkaUcebnice / "ucitel-ulohy.htm");
  const std::regex zadani(R"(<pre class="zadani">([\s\S]*?)</pre>)");
  std::vector<std::string> naListech;
  for (auto it = std::sregex_iterator(listy.begin(), listy.end(), zadani); it != std::sregex_iterator(); ++it)
    naListech.push_back(BezEntit((*it)[1]));
  ASSERT_EQ(naListech.size(), ulohy.size());
  for (size_t i = 0; i < ulohy.size(); ++i) {
    std::string text;
    for (const Text& radek : ulohy[i].zadani) text += (text.empty() ? "" : "\n") + DoUtf8(radek);
    EXPECT_EQ(naListech[i], text) << DoUtf8(ulohy[i].nazev);
  }
}

}  // namespace
}  // namespace vokin::testy
