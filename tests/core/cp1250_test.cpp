// The codec against the system's own Windows-1250 table (glibc iconv), so a
// wrong entry in our table cannot hide behind a test written from the same table.
#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwctype>
#include <optional>
#include <string>

#include "cp1250.h"

namespace vokin {
namespace {

// Holds one iconv descriptor for the life of the object, and closes it only if opening succeeded.
class Iconv {
 public:
  Iconv(const char* do_, const char* z) {
    h_ = iconv_open(do_, z);
    // If opening fails with WINDOWS-1250 as the source or the target, the same conversion is
    // retried under the name CP1250.
    if (h_ == reinterpret_cast<iconv_t>(-1) && std::string(z).starts_with("WINDOWS")) {
      h_ = iconv_open(do_, "CP1250");
    }
    if (h_ == reinterpret_cast<iconv_t>(-1) && std::string(do_).starts_with("WINDOWS")) {
      h_ = iconv_open("CP1250", z);
    }
  }
  ~Iconv() {
    if (Platny()) iconv_close(h_);
  }
  bool Platny() const { return h_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> Preved(std::string vstup) {
    // Resets the descriptor's conversion state, so each call starts fresh.
    iconv(h_, nullptr, nullptr, nullptr, nullptr);
    // Allows up to four output bytes per input byte, as UTF-32 needs, plus some slack.
    std::string vystup(vstup.size() * 4 + 16, '\0');
    char* in = vstup.data();
    size_t inZbyva = vstup.size();
    char* out = vystup.data();
    size_t outZbyva = vystup.size();
    // Any failure, such as a byte or character with no mapping, gives nullopt rather than a
    // partial result.
    if (iconv(h_, &in, &inZbyva, &out, &outZbyva) == static_cast<size_t>(-1)) return std::nullopt;
    // outZbyva is the unused tail, so this trims the output to the bytes written.
    vystup.resize(vystup.size() - outZbyva);
    return vystup;
  }

 private:
  iconv_t h_;
};

// Writes the bytes of z in little-endian order to match UTF-32LE; for example U+0159 gives 59 01
// 00 00.
std::string Utf32(char32_t z) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((z >> (8 * i)) & 0xFF);
  return s;
}

char32_t ZUtf32(const std::string& s) {
  char32_t z = 0;
  // Reads the four bytes from the last to the first, undoing Utf32.
  for (int i = 3; i >= 0; --i) z = (z << 8) | static_cast<unsigned char>(s[static_cast<size_t>(i)]);
  return z;
}

TEST(Cp1250, EveryByteDecodesAsTheSystemTable) {
  Iconv doUtf32("UTF-32LE", "WINDOWS-1250");
  Iconv doUtf8("UTF-8", "WINDOWS-1250");
  ASSERT_TRUE(doUtf32.Platny());
  ASSERT_TRUE(doUtf8.Platny());
  for (int b = 0; b < 256; ++b) {
    const std::string bajt(1, static_cast<char>(b));
    const auto systemovy = doUtf32.Preved(bajt);
    const auto nas = ZnakCp1250(static_cast<unsigned char>(b));
    // A byte the system table leaves undefined must be undefined here too, and DoUtf8 must turn it
    // into the fixed replacement sequence.
    if (!systemovy) {
      EXPECT_FALSE(nas) << "byte " << b;
      EXPECT_EQ(DoUtf8(bajt), "\xEF\xBF\xBD") << "byte " << b;
      continue;
    }
    ASSERT_EQ(systemovy->size(), 4u) << "byte " << b;
    ASSERT_TRUE(nas) << "byte " << b;
    EXPECT_EQ(*nas, ZUtf32(*systemovy)) << "byte " << b;
    EXPECT_EQ(DoUtf8(bajt), *doUtf8.Preved(bajt)) << "byte " << b;
  }
}

TEST(Cp1250, EveryCodePointEncodesAsTheSystemTable) {
  Iconv zUtf32("WINDOWS-1250", "UTF-32LE");
  Iconv zUtf8("WINDOWS-1250", "UTF-8");
  ASSERT_TRUE(zUtf32.Platny());
  ASSERT_TRUE(zUtf8.Platny());
  // Every character of the table lies below U+2200.
  for (char32_t z = 0; z < 0x2200; ++z) {
    // Surrogate code points are not characters and cannot be encoded, so they are skipped.
    if (z >= 0xD800 && z < 0xE000) continue;
    const auto systemovy = zUtf32.Preved(Utf32(z));
    const auto nas = BajtCp1250(z);
    ASSERT_EQ(systemovy.has_value(), nas.has_value()) << "U+" << std::hex << static_cast<uint32_t>(z);
    if (!nas) continue;
    ASSERT_EQ(systemovy->size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>((*systemovy)[0]), *nas) << "U+" << std::hex << static_cast<uint32_t>(z);
  }
}

TEST(Cp1250, Utf8RoundTripOfCzechText) {
  const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy – „Vokin“ €";
  Iconv zUtf8("WINDOWS-1250", "UTF-8");
  ASSERT_TRUE(zUtf8.Platny());
  const Text cp = ZUtf8(utf8);
  EXPECT_EQ(cp, zUtf8.Preved(utf8).value_or(""));
  // In the check after this one, "b" is a separate literal because the hex escape before it would
  // otherwise take b as one more hex digit.
  EXPECT_EQ(DoUtf8(cp), utf8);
  // Characters outside the code page are dropped, the rest kept.
  EXPECT_EQ(ZUtf8("a\xE2\x98\x83"
                  "b"),
            "ab");
}

TEST(Cp1250, CzechLowerCaseLettersBecomeCapitals) {
  EXPECT_EQ(DoUtf8(VelkymiPismeny(ZUtf8("áčďéěíňóřšťúůýž abcxyz 0-9."))), "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ ABCXYZ 0-9.");
  EXPECT_EQ(DoUtf8(VelkymiPismeny(ZUtf8("pochop kroky vpřed"))), "POCHOP KROKY VPŘED");
}

TEST(Cp1250, UpperCaseMatchesTheCLibraryForEveryByte) {
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  for (int b = 0; b < 256; ++b) {
    const auto znak = ZnakCp1250(static_cast<unsigned char>(b));
    if (!znak) continue;
    const auto velky = static_cast<char32_t>(std::towupper(static_cast<wint_t>(*znak)));
    // Where the capital has no byte in the code page, the byte is expected to stay as it is.
    const unsigned char ocekavany = BajtCp1250(velky).value_or(static_cast<unsigned char>(b));
    EXPECT_EQ(VelkePismeno(static_cast<unsigned char>(b)), ocekavany) << "byte " << b;
  }
  // Sets the locale back to C, so later tests in the same process do not run under C.UTF-8.
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
}  // namespace vokin
