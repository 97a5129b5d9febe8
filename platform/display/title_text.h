// The window title: the program names itself in its ANSI code page
// (Shift-JIS); the window system wants UTF-8.
#pragma once
#include <string>

namespace kamvo::platform::display {

// Shift-JIS (CP932) to UTF-8; text that does not convert is kept as it is,
// so a title is never lost.
std::string TitleToUtf8(const std::string& shift_jis);

}  // namespace kamvo::platform::display
