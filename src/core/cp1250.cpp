/*
 * Converts between Windows-1250 bytes and Unicode code points through one 128-entry table for the
 * bytes 0x80..0xFF; bytes below 0x80 map to themselves. Every UTF-8 input goes through the strict
 * decoder CtiUtf8Prisne. ZUtf8 silently drops anything it cannot map, while ZUtf8Prisne and
 * JePlatneUtf8 refuse the whole text. DoUtf8 writes its output through PridejUtf8. VelkePismeno
 * folds case on the Windows-1250 bytes themselves, so its result is still a byte of the code page.
 */
#include "cp1250.h"

#include <array>

namespace vokin {

namespace {

// Code points of the bytes 0x80..0xFF; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 128> HorniPolovina = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The byte count follows the code point's range (below 0x80, 0x800, 0x10000, else four); for
// example 0x800 becomes E0 A0 80. The function does not check for surrogates or values above
// U+10FFFF; its callers pass only table values or U+FFFD.
void PridejUtf8(std::string& vystup, char32_t z) {
  if (z < 0x80) {
    vystup += static_cast<char>(z);
  } else if (z < 0x800) {
    vystup += static_cast<char>(0xC0 | (z >> 6));
    vystup += static_cast<char>(0x80 | (z & 0x3F));
  } else if (z < 0x10000) {
    vystup += static_cast<char>(0xE0 | (z >> 12));
    vystup += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    vystup += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    vystup += static_cast<char>(0xF0 | (z >> 18));
    vystup += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
    vystup += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    vystup += static_cast<char>(0x80 | (z & 0x3F));
  }
}

// Lenient form for ZUtf8: a malformed sequence becomes U+FFFD. That value is not in the table, so
// BajtCp1250 drops it. Because i still moves by one byte, the calling loop always ends.
char32_t CtiUtf8(std::string_view s, size_t& i) { return CtiUtf8Prisne(s, i).value_or(0xFFFD); }

}  // namespace

// Precondition: i < s.size(), since s[i] is read unchecked. The lead byte sets the length, its
// payload bits and the smallest value that length may encode. Stray continuation bytes and
// 0xF8..0xFF fall to the last branch.
std::optional<char32_t> CtiUtf8Prisne(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int delka = 0;
  char32_t z = 0;
  char32_t nejmensi = 0;
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    delka = 2;
    z = b & 0x1F;
    nejmensi = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    delka = 3;
    z = b & 0x0F;
    nejmensi = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    delka = 4;
    z = b & 0x07;
    nejmensi = 0x10000;
  } else {
    ++i;
    return std::nullopt;
  }
  // A sequence cut off by the end of the data moves on by one byte only, so the bytes after it are
  // read again as new lead bytes.
  if (i + static_cast<size_t>(delka) > s.size()) {
    ++i;
    return std::nullopt;
  }
  for (int k = 1; k < delka; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    z = (z << 6) | (c & 0x3F);
  }
  // Overlong forms fail against nejmensi; C0 80 gives z = 0, which is below 0x80. F4 90 80 80
  // gives 0x110000 and fails the range test.
  if (z < nejmensi || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += static_cast<size_t>(delka);
  return z;
}

std::optional<char32_t> ZnakCp1250(unsigned char bajt) {
  if (bajt < 0x80) return bajt;
  const char16_t z = HorniPolovina[bajt - 0x80];
  if (z == 0) return std::nullopt;
  return z;
}

// Linear scan of the table; the first matching index plus 0x80 is the byte.
std::optional<unsigned char> BajtCp1250(char32_t znak) {
  if (znak < 0x80) return static_cast<unsigned char>(znak);
  for (size_t k = 0; k < HorniPolovina.size(); ++k) {
    if (HorniPolovina[k] != 0 && HorniPolovina[k] == znak) return static_cast<unsigned char>(0x80 + k);
  }
  return std::nullopt;
}

Text ZUtf8(std::string_view utf8) {
  Text vystup;
  // Each character yields at most one byte, so the input size is enough.
  vystup.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    if (const auto bajt = BajtCp1250(CtiUtf8(utf8, i))) vystup += static_cast<char>(*bajt);
  }
  return vystup;
}

bool JePlatneUtf8(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    if (!CtiUtf8Prisne(utf8, i)) return false;
  }
  return true;
}

// Stops at the first malformed sequence or unmappable character; there is no partial result.
std::optional<Text> ZUtf8Prisne(std::string_view utf8) {
  Text vystup;
  vystup.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto znak = CtiUtf8Prisne(utf8, i);
    if (!znak) return std::nullopt;
    const auto bajt = BajtCp1250(*znak);
    if (!bajt) return std::nullopt;
    vystup += static_cast<char>(*bajt);
  }
  return vystup;
}

std::string DoUtf8(std::string_view cp1250) {
  std::string vystup;
  // Each byte gives one to three UTF-8 bytes, so this reservation is only a starting size.
  vystup.reserve(cp1250.size() * 2);
  for (const char c : cp1250) PridejUtf8(vystup, ZnakCp1250(static_cast<unsigned char>(c)).value_or(0xFFFD));
  return vystup;
}

// Works on the byte, not on the code point. For example 0xE8 becomes 0xC8, while 0xDF, 0xF7 and
// 0xFF stay as they are.
unsigned char VelkePismeno(unsigned char b) {
  if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 0x20);
  switch (b) {
    case 0x9A:
    case 0x9C:
    case 0x9D:
    case 0x9E:
    case 0x9F:  // š ś ť ž ź
      return static_cast<unsigned char>(b - 0x10);
    case 0xB3: return 0xA3;  // ł
    case 0xB9: return 0xA5;  // ą
    case 0xBA: return 0xAA;  // ş
    case 0xBE: return 0xBC;  // ľ
    case 0xBF: return 0xAF;  // ż
    default: break;
  }
  // à..ţ pair with À..Ţ, except ß (no capital) and ÷ (no letter).
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 0x20);
  return b;
}

// Byte for byte, so the result is as long as the input.
Text VelkymiPismeny(std::string_view cp1250) {
  Text vystup(cp1250);
  for (auto& c : vystup) c = static_cast<char>(VelkePismeno(static_cast<unsigned char>(c)));
  return vystup;
}

}  // namespace vokin
