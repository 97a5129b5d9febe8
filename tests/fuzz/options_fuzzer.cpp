// The command-line parser and the --keys escapes on arbitrary text: no
// crash; a rejected command line always says why; an accepted --keys text
// always decodes; decoding never makes more keys than it was given bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "runtime/options.h"

using namespace kamvo::runtime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::string keys, error;
  const bool decoded = DecodeKeyText(text, &keys, &error);
  FUZZ_CHECK(keys.size() <= text.size());
  FUZZ_CHECK(decoded == error.empty());

  const ParsedOptions parsed = ParseOptions(text);
  if (!parsed.error.empty()) return 0;
  const Options& o = parsed.options;
  FUZZ_CHECK(o.checks_per_second >= 0 && o.checks_per_second <= 1e9);
  FUZZ_CHECK(o.scale >= 0 && o.scale <= 16);
  if (o.keys && !o.keys_from_stdin()) {
    std::string k, e;
    FUZZ_CHECK(DecodeKeyText(*o.keys, &k, &e));
  }
  // An accepted line parses the same when given again with a blank in
  // front: the blanks between arguments carry nothing.
  const ParsedOptions again = ParseOptions(" " + text);
  FUZZ_CHECK(again.error.empty());
  FUZZ_CHECK(again.options.keys == o.keys && again.options.trace == o.trace &&
             again.options.checks_per_second == o.checks_per_second);
  return 0;
}
