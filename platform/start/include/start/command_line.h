// The Windows-style command line of the process, rebuilt from argv.
#pragma once
#include <string>

namespace kamvo::platform {

// Joins the arguments into one line as Windows programs receive it: each
// argument that is empty or holds a blank, a tab or a quote is quoted, its
// quotes and the backslashes before them escaped, so that a program that
// splits the line again gets the same arguments back.
std::string BuildCommandLine(int argc, const char* const* argv);

// The line without the program name and the white space after it. The
// program name is a leading quoted part up to its closing quote, or
// everything up to the first blank or control character.
const char* CommandLineTail(const char* commandLine);

}  // namespace kamvo::platform
