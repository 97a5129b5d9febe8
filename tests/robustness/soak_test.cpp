// Soak: thousands of questions through the real compiled drill, unpaced,
// with scripted keys. Every answer from -999 to 999 is given (spread over
// the shards below), along with texts that are no number and answers that
// are re-asked. Each result text must be the exact reduced fraction, and
// the string space and the resident memory must stay flat once the first
// questions are done.
//
// The ctest run gives every answer once (five shards, 2,048 questions in
// all); KAMVO_SOAK_ROUNDS=5 gives each shard's answers five times (10,240
// questions), as docs/ROBUSTNESS.md records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <unistd.h>
#include <numeric>
#include <string>
#include <vector>

#include "drill_harness.h"
#include "image/variables.h"
#include "runtime/call_record.h"
#include "runtime/string_space.h"

namespace {

constexpr uint32_t kResultLine = 86;  // AA$ holds the result text here

std::string s_results_path;
std::FILE* s_results = nullptr;

long ResidentKb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
  std::fclose(f);
  return kb;
}

}  // namespace

// Linked with --wrap: every line announcement of the drill comes here
// first. Only the drill's child process announces lines. At the result
// line it records the result text with a and x, the string slots in use
// and the resident memory, all at the same moment.
//
// The harness's call observer is switched off at the first announcement:
// it would see the tens of millions of statement checks of the delay loops
// and make the soak several times slower; the soak needs no calls.
extern "C" void __real_$PbSetCurLineDbg(uint32_t line);
extern "C" void __wrap_$PbSetCurLineDbg(uint32_t line) {
  kamvo::runtime::g_call_observer = nullptr;
  __real_$PbSetCurLineDbg(line);
  if (line != kResultLine) return;
  if (s_results == nullptr) {
    s_results = std::fopen(s_results_path.c_str(), "w");
    std::setvbuf(s_results, nullptr, _IOLBF, 0);
  }
  const char* text = reinterpret_cast<const char*>(static_cast<uintptr_t>(AA$.dwText));
  std::fprintf(s_results, "%g %g %zu %ld %.*s\n", static_cast<double>(A),
               static_cast<double>(X), kamvo::runtime::StringSlotsInUse(), ResidentKb(),
               static_cast<int>(AA$.dwLength), text);
}

namespace {

struct Shard {
  const char* name;
  char menu_key;
  int fixed_time;     // --time: the random constant of key 1
  int expected_a;     // 0: any valid random constant
};

// The result text as the drill must build it, from a and x alone.
std::string ReducedFraction(int a, int x) {
  if (x == 0) return " \x81\x7e";  // " ×"
  const int g = std::gcd(a, x);
  const int c = (a / g) * (x < 0 ? -1 : 1), d = std::abs(x / g);
  std::string text = (c < 0 ? "-" : " ") + std::to_string(std::abs(c));
  if (d != 1) text += "/" + std::to_string(d);
  return text;
}

struct Question {
  std::string typed;
  int x;
};

struct Sample {
  int a = 0, x = 0;
  size_t slots = 0;
  long resident_kb = 0;
  std::string result;
};

std::vector<Sample> ReadSamples(const std::string& path) {
  std::vector<Sample> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    Sample s;
    int used = 0;
    if (std::sscanf(line.c_str(), "%d %d %zu %ld%n", &s.a, &s.x, &s.slots, &s.resident_kb,
                    &used) < 4)
      continue;
    // One blank separates the result text, whose own first character may
    // be a blank too.
    s.result = line.substr(static_cast<size_t>(used) + 1);
    out.push_back(s);
  }
  return out;
}

int Rounds() {
  const char* env = std::getenv("KAMVO_SOAK_ROUNDS");
  const int n = env ? std::atoi(env) : 1;
  return n > 0 ? n : 1;
}

class Soak : public ::testing::TestWithParam<std::pair<Shard, int>> {};

TEST_P(Soak, EveryResultIsTheReducedFractionAndMemoryStaysFlat) {
  const Shard shard = GetParam().first;
  const int index = GetParam().second;

  // Answers x with (x + 999) % 5 == index: the five shards give every
  // answer once per round. Texts that are no number are 0 to VAL; answers
  // out of range and Enter alone are re-asked without a question.
  const char* no_numbers[] = {"abc", "-", ".", "&H", "x7", "+-3", "\x82\xa0"};
  const char* re_asked[] = {"1000", "-1000", "999.5", "10000", ""};
  std::string keys(1, shard.menu_key);
  std::vector<Question> questions;
  int n = 0;
  for (int round = 0; round < Rounds(); ++round) {
    for (int x = -999 + index; x <= 999; x += 5, ++n) {
      if (n % 50 == 7) keys += std::string(re_asked[n / 50 % 5]) + "\\r";
      if (n % 40 == 3) {
        keys += std::string(no_numbers[n / 40 % 7]) + "\\rk";
        questions.push_back({no_numbers[n / 40 % 7], 0});
      }
      keys += std::to_string(x) + "\\r";
      if (x == 999) {
        keys += shard.menu_key;  // 999: back to the menu, no question
      } else {
        keys += 'k';  // the key that ends the pause
        questions.push_back({std::to_string(x), x});
      }
    }
  }
  keys += "9999\\r";

  char path[] = "/tmp/kamvo-soak-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  s_results_path = path;
  const DrillRun run = RunDrill("--speed=max --time=" + std::to_string(shard.fixed_time) +
                                    " \"--keys=" + keys + "\"",
                                {}, {kResultLine});
  ASSERT_EQ(run.exit_code, 0);

  const std::vector<Sample> samples = ReadSamples(path);
  std::remove(path);
  ASSERT_EQ(samples.size(), questions.size());
  int wrong = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    if (shard.expected_a != 0) {
      EXPECT_EQ(s.a, shard.expected_a);
    } else {
      EXPECT_TRUE(s.a != 0 && s.a % 6 == 0 && s.a >= -42 && s.a <= 42) << s.a;
    }
    EXPECT_EQ(s.x, questions[i].x) << "typed " << questions[i].typed;
    const std::string expected = ReducedFraction(s.a, questions[i].x);
    if (s.result != expected && ++wrong <= 10)
      ADD_FAILURE() << "a=" << s.a << " x=" << questions[i].typed << ": '" << s.result
                    << "', expected '" << expected << "'";
  }
  EXPECT_EQ(wrong, 0);

  // The first questions warm up; after them nothing may grow.
  const size_t warm = 20;
  size_t max_slots = 0;
  long max_kb = 0;
  for (size_t i = warm; i < samples.size(); ++i) {
    max_slots = std::max(max_slots, samples[i].slots);
    max_kb = std::max(max_kb, samples[i].resident_kb);
  }
  EXPECT_EQ(max_slots, samples[warm].slots) << "string slots grew";
#ifndef __SANITIZE_ADDRESS__
  // (AddressSanitizer holds freed memory back on purpose: there the
  // resident size says nothing about the program.)
  EXPECT_LE(max_kb - samples[warm].resident_kb, 64) << "resident memory grew (kB)";
#endif
  std::printf("%s: %zu questions; string slots %zu; resident %ld kB after %zu, %ld kB at most\n",
              shard.name, samples.size(), samples[warm].slots, samples[warm].resident_kb, warm,
              max_kb);
}

INSTANTIATE_TEST_SUITE_P(
    Shards, Soak,
    ::testing::Values(std::pair{Shard{"a24", '2', 0, 24}, 0}, std::pair{Shard{"a6", '3', 0, 6}, 1},
                      std::pair{Shard{"aMinus6", '4', 0, -6}, 2},
                      std::pair{Shard{"random1", '1', 1, 0}, 3},
                      std::pair{Shard{"random2", '1', 2, 0}, 4}),
    [](const auto& info) { return std::string(info.param.first.name); });

}  // namespace
