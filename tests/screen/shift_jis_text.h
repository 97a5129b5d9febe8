// Test texts are written in UTF-8 and handed to the screen in code page 932,
// as the program stores them.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kamvo::screen::test {

std::string sjis(std::string_view utf8);  // aborts the test run if not convertible

// What glibc's CP932 makes of one or two bytes: the one character they
// encode, or nothing when they are not a character.
std::optional<char32_t> cp932_character(std::string_view bytes);

}  // namespace kamvo::screen::test
