/*
 * Turns the command tail into an Options value or an error message. ParseOptions splits the tail
 * into arguments, cuts each at its first equals sign and stores the value after checking it; the
 * first bad argument ends parsing. Key text is stored as typed, escapes included: ParseOptions
 * runs DecodeKeyText just to find errors, and it runs again when the keys are queued. Bytes
 * arriving on standard input go through the same decoder.
 */
#include "runtime/options.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace kamvo::runtime {
namespace {

// Splits on blanks outside quotes. A quote toggles quoting and is dropped, so --trace="my file"
// arrives as one argument, and a quote left open runs to the end of the tail.
std::vector<std::string> SplitCommandTail(std::string_view tail) {
  std::vector<std::string> args;
  size_t i = 0;
  while (true) {
    while (i < tail.size() && (tail[i] == ' ' || tail[i] == '\t')) ++i;
    if (i >= tail.size()) break;
    std::string arg;
    bool quoted = false;
    while (i < tail.size() && (quoted || (tail[i] != ' ' && tail[i] != '\t'))) {
      size_t slashes = 0;
      while (i < tail.size() && tail[i] == '\\') ++slashes, ++i;
      if (i < tail.size() && tail[i] == '"') {
        // Before a quote, backslashes pair up: two give one backslash and the quote toggles, three
        // give one backslash and a literal quote.
        arg.append(slashes / 2, '\\');
        if (slashes % 2) {
          arg += '"';
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        // Backslashes not followed by a quote stand for themselves.
        arg.append(slashes, '\\');
        // The run of backslashes may have ended at a blank, which must end the argument when
        // unquoted, so the test is made again.
        if (i < tail.size() && (quoted || (tail[i] != ' ' && tail[i] != '\t')))
          arg += tail[i++];
      }
    }
    args.push_back(std::move(arg));
  }
  return args;
}

// The copy gives strtol the terminating zero a string_view lacks. Trailing characters as in 12x,
// overflow and values outside min to max fail, and out is then left untouched.
bool ParseInt(std::string_view text, long min, long max, long* out) {
  if (text.empty() || text.size() > 20) return false;
  std::string s(text);
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  *out = v;
  return true;
}

}  // namespace

// Appends to keys. On failure keys still holds what came before the bad escape, and
// ReadStandardInput queues that part.
bool DecodeKeyText(std::string_view text, std::string* keys, std::string* error) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') {
      *keys += c;
      continue;
    }
    if (++i == text.size()) {
      *error = "--keys: a lone backslash at the end (write \\\\ for a backslash)";
      return false;
    }
    switch (text[i]) {
      case 'r': case 'n': *keys += '\r'; break;
      case 'b': *keys += '\b'; break;
      case 'e': *keys += '\x1b'; break;
      case 't': *keys += '\t'; break;
      case '\\': *keys += '\\'; break;
      default:
        *error = std::string("--keys: unknown escape \\") + text[i];
        return false;
    }
  }
  return true;
}

ParsedOptions ParseOptions(std::string_view commandTail) {
  ParsedOptions result;
  Options& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (const std::string& arg : SplitCommandTail(commandTail)) {
    std::string_view a = arg;
    std::string_view name = a, value;
    bool has_value = false;
    // The first equals sign divides, so --keys=a=b has the value a=b. has_value tells --keys=
    // (empty) from --keys (missing).
    if (size_t eq = a.find('='); eq != std::string_view::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      has_value = true;
    }
    if (name == "--help" || name == "-h") {
      if (has_value) return fail("--help takes no value");
      o.help = true;
    } else if (name == "--version") {
      if (has_value) return fail("--version takes no value");
      o.version = true;
    } else if (name == "--video") {
      // A missing value is empty here, matches neither word and so fails too.
      if (value == "none") o.video = Options::Video::kNone;
      else if (value == "window") o.video = Options::Video::kWindow;
      else return fail("--video must be none or window, not '" + std::string(value) + "'");
    } else if (name == "--keys") {
      if (!has_value) return fail("--keys needs a value: --keys=TEXT or --keys=-");
      o.keys = std::string(value);
    } else if (name == "--screen-dump" || name == "--screenshot" ||
               name == "--trace" || name == "--summary") {
      if (!has_value || value.empty())
        return fail(std::string(name) + " needs a file name: " + std::string(name) + "=FILE");
      std::string& target = name == "--screen-dump" ? o.screen_dump
                            : name == "--screenshot" ? o.screenshot
                            : name == "--trace"      ? o.trace
                                                     : o.summary;
      target = std::string(value);
    } else if (name == "--time") {
      long v;
      // The 32-bit bounds make the cast below lossless even where long is 64 bits wide.
      if (!has_value || !ParseInt(value, INT32_MIN, INT32_MAX, &v))
        return fail("--time needs a whole number: --time=N");
      o.fixed_time = static_cast<int32_t>(v);
    } else if (name == "--speed") {
      long v;
      // The word max is stored as 0; a typed 0 is refused, since numbers start at 1.
      if (value == "max") o.checks_per_second = 0;
      else if (has_value && ParseInt(value, 1, 1'000'000'000, &v)) o.checks_per_second = v;
      else return fail("--speed needs a number of statement checks per second (1 to 1000000000) or max");
    } else if (name == "--fullscreen") {
      if (has_value) return fail("--fullscreen takes no value");
      o.fullscreen = true;
    } else if (name == "--scale") {
      long v;
      if (!has_value || !ParseInt(value, 1, 16, &v))
        return fail("--scale needs a whole number from 1 to 16");
      o.scale = static_cast<int>(v);
    } else if (name == "--mute") {
      if (has_value) return fail("--mute takes no value");
      o.mute = true;
    } else {
      return fail("unknown option '" + arg + "'");  // start-up adds "(try --help)"
    }
  }
  // Checked after the loop, so a repeated --keys is judged by its last value. Keys from standard
  // input have no text to check yet.
  if (o.keys && !o.keys_from_stdin()) {
    std::string decoded, error;
    if (!DecodeKeyText(*o.keys, &decoded, &error)) return fail(error);
  }
  return result;
}

// Nothing ties this text to ParseOptions, so a changed option, range or default needs its line
// here changed as well.
std::string UsageText() {
  return
      "Usage: kamvo [OPTION]...\n"
      "A classroom drill on inverse proportion: a number falls into a black\n"
      "box and comes out as a / x in lowest terms.\n"
      "\n"
      "  --video=window|none  show the drill in a window (the default where a\n"
      "                       display is available) or nowhere\n"
      "  --fullscreen         start in full screen (F11 toggles)\n"
      "  --scale=N            first window size: N times 640x400\n"
      "  --mute               no sound for BEEP\n"
      "  --keys=TEXT          type TEXT ahead (\\r Enter, \\b Backspace,\n"
      "                       \\e Escape, \\\\ backslash); --keys=- reads keys\n"
      "                       from standard input as they arrive\n"
      "  --speed=N|max        statement checks per second (default 1190000);\n"
      "                       max runs unpaced\n"
      "  --time=N             TIME returns N (reproducible random constants)\n"
      "  --screen-dump=FILE   at exit, the 25 text rows as UTF-8\n"
      "  --screenshot=FILE    at exit, the 640x400 picture as PNG\n"
      "  --trace=FILE         every BASIC line as it runs ('N xCOUNT' for runs)\n"
      "  --summary=FILE       at exit: exit reason, beeps, last line\n"
      "  --help, --version\n"
      "\n"
      "Exit status: 0 after the answer 9999 or a closed window; 1 after a\n"
      "run-time error; 2 for a bad option or no display; 3 when scripted\n"
      "keys ran out while the drill waited for one.\n";
}

}  // namespace kamvo::runtime
