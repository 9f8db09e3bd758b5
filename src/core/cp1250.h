#pragma once
// The Windows-1250 codec: the only place where core text meets UTF-8.
#include <optional>
#include <string>
#include <string_view>

#include "text.h"

namespace vokin {

// Code point of one Windows-1250 byte; nullopt for the five unassigned bytes.
std::optional<char32_t> ZnakCp1250(unsigned char bajt);

// Windows-1250 byte for a code point; nullopt when the code page cannot hold it.
std::optional<unsigned char> BajtCp1250(char32_t znak);

// The one UTF-8 decoder: the code point of the sequence at i, moving i past
// it. Anything malformed (a stray or missing continuation byte, an overlong
// form, a surrogate, beyond U+10FFFF) gives nullopt and moves on by one byte.
std::optional<char32_t> CtiUtf8Prisne(std::string_view s, size_t& i);

// UTF-8 -> Windows-1250. Characters the code page cannot hold are dropped
// (the command line never lets them in; files and messages never hold them).
Text ZUtf8(std::string_view utf8);

// UTF-8 -> Windows-1250 for text from outside: nullopt when the text is no
// valid UTF-8 (overlong forms, surrogates, stray bytes) or holds a character
// the code page cannot; nothing is dropped or repaired.
std::optional<Text> ZUtf8Prisne(std::string_view utf8);
bool JePlatneUtf8(std::string_view utf8);

// Windows-1250 -> UTF-8. Unassigned bytes become U+FFFD.
std::string DoUtf8(std::string_view cp1250);

// Upper case as the command line types it: a Windows-1250 letter becomes its
// capital (a -> A, č -> Č, ...); everything else stays.
unsigned char VelkePismeno(unsigned char bajt);
Text VelkymiPismeny(std::string_view cp1250);

}  // namespace vokin
