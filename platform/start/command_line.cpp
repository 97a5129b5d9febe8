// Rebuilding the command line that Linux hands over as argv.
#include "start/command_line.h"

namespace kamvo::platform {
namespace {

bool NeedsQuotes(const std::string& arg) {
  return arg.empty() || arg.find_first_of(" \t\n\v\"") != std::string::npos;
}

// CommandLineToArgvW's rules backwards: backslashes are literal unless a
// quote follows them; then they are doubled and the quote escaped.
void AppendQuoted(std::string* line, const std::string& arg) {
  line->push_back('"');
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      line->append(2 * backslashes + 1, '\\');
    } else {
      line->append(backslashes, '\\');
    }
    backslashes = 0;
    line->push_back(c);
  }
  line->append(2 * backslashes, '\\');  // before the closing quote
  line->push_back('"');
}

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string BuildCommandLine(int argc, const char* const* argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i] ? argv[i] : "";
    if (i > 0) line.push_back(' ');
    if (i == 0) {
      // A program name cannot hold a quote on Windows: it is quoted whole
      // and nothing is escaped, as the shell's start-up does.
      if (arg.find_first_of(" \t") != std::string::npos || arg.empty())
        line += '"' + arg + '"';
      else
        line += arg;
    } else if (NeedsQuotes(arg)) {
      AppendQuoted(&line, arg);
    } else {
      line += arg;
    }
  }
  return line;
}

const char* CommandLineTail(const char* p) {
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (*p && !IsBlankOrControl(*p)) ++p;
  }
  while (*p && IsBlankOrControl(*p)) ++p;
  return p;
}

}  // namespace kamvo::platform
