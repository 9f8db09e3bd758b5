// What the class check writes for a spreadsheet and a browser keeps a pupil's
// text as data, and its Czech counts read right.
#include <gtest/gtest.h>

#include "kontrola_tridy.h"
#include "vystupy.h"

namespace vokin::trida {
namespace {

// Each case pairs a text with its expected cell: a text starting with =, +, - or @ gets a leading
// apostrophe, and one holding a semicolon, quote or newline is wrapped in quotes with inner quotes
// doubled; "=a;b" shows the apostrophe goes in before the quoting.
TEST(VystupyTridy, ABunkaCsvNeverStartsAFormulaAndKeepsItsSeparators) {
  const struct {
    const char* text;
    const char* bunka;
  } pripady[] = {
      {"Novák", "Novák"},
      {"=1+1", "'=1+1"},
      {"+420", "'+420"},
      {"-2", "'-2"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"a=b", "a=b"},
      {"", ""},
      {"a;b", "\"a;b\""},
      {"=a;b", "\"'=a;b\""},
      {"řekl \"ne\"", "\"řekl \"\"ne\"\"\""},
      {"dva\nřádky", "\"dva\nřádky\""},
  };
  for (const auto& p : pripady) EXPECT_EQ(BunkaCsv(p.text), p.bunka) << p.text;
}

TEST(VystupyTridy, HtmlShowsEveryCharacterAsText) {
  EXPECT_EQ(EscapujHtml("<script>alert('x')</script> & \"y\""),
            "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;y&quot;");
  // Czech letters pass through unchanged, so only the five characters above are replaced.
  EXPECT_EQ(EscapujHtml("Šťastný"), "Šťastný");
}

// The cases expect "ve" for 2, 3, 4, 7, 12 and 21 but "v" for 1, 5, 11 and 50; a total of 1 takes
// "města", any larger total "měst".
TEST(VystupyTridy, VOrVeAsTheNumberIsSpoken) {
  const struct {
    size_t spravne, celkem;
    const char* text;
  } pripady[] = {
      {1, 1, "správně v 1 z 1 města"},     {1, 3, "správně v 1 z 3 měst"},     {2, 3, "správně ve 2 z 3 měst"},
      {3, 3, "správně ve 3 z 3 měst"},     {4, 5, "správně ve 4 z 5 měst"},    {5, 5, "správně v 5 z 5 měst"},
      {7, 8, "správně ve 7 z 8 měst"},     {11, 12, "správně v 11 z 12 měst"}, {12, 12, "správně ve 12 z 12 měst"},
      {21, 30, "správně ve 21 z 30 měst"}, {50, 50, "správně v 50 z 50 měst"},
  };
  for (const auto& p : pripady) EXPECT_EQ(SpravneVMestech(p.spravne, p.celkem), p.text);
}

}  // namespace
}  // namespace vokin::trida
