// Shift-JIS program text as the user's terminal shows it.
#pragma once
#include <cstddef>
#include <string>

// UTF-8 for a Shift-JIS (code page 932) byte string, quoted as a BASIC
// string: control bytes, '"' and '\', and bytes that are no character are
// written as escapes (\", \\, \xNN).
std::string QuotedShiftJis(const char* text, size_t length);
