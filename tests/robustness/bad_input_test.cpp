// The real kamvo binary given what it should survive: overlong lines,
// control bytes and NUL, broken Shift-JIS, keys typed while it animates,
// SIGTERM and SIGINT, and bad command lines. Each case has one documented
// answer (docs/ROBUSTNESS.md), and every run must end within its limit.
#include <gtest/gtest.h>

#include <signal.h>
#include <time.h>

#include <string>
#include <vector>

#include "kamvo_process.h"

namespace {

constexpr int kLimitMs = 20000;  // far beyond any of these runs

const std::string kPrompt = "Ｘの値を入力して下さい。(最初＝999：終了＝9999)?";

void Sleep(int ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1'000'000L};
  nanosleep(&ts, nullptr);
}

// What the answer field shows after typing `keys` (no Enter) at the first
// question with a = 24: the program then runs out of keys in INPUT.
std::string FieldAfterTyping(const std::string& keys) {
  KamvoProcess kamvo({"--speed=max"});
  kamvo.Type("2" + keys);
  kamvo.CloseKeys();
  EXPECT_EQ(kamvo.Wait(kLimitMs), 3) << kamvo.Stderr();
  const std::vector<std::string> screen = kamvo.Screen();
  if (screen.size() < 3) return "(no screen)";
  const std::string& row = screen[2];
  const size_t at = row.find(kPrompt);
  if (at == std::string::npos) return "(no prompt)";
  std::string field = row.substr(at + kPrompt.size());
  if (!field.empty() && field[0] == ' ') field.erase(0, 1);
  return field;
}

TEST(TypedLine, ControlBytesNulAndBrokenShiftJisNeverReachTheField) {
  struct Case {
    const char* label;
    std::string keys;
    std::string field;  // UTF-8, as the screen dump shows it
  };
  const Case cases[] = {
      {"NUL, bell, tab and DEL are not characters",
       std::string("1\0" "2\a\t3\x7f", 7), "123"},
      {"Escape clears the line", "12\x1b" "45", "45"},
      {"Backspace removes one character, not one byte", "7\x82\xa0\b8", "78"},
      {"a lead byte without its trail is dropped", "\x81" "5", "5"},
      {"a lead byte before a control byte is dropped with it", "6\xe0\x7f" "9", "69"},
      {"a complete pair stays", "\x82\xa0" "1", "あ1"},
      {"bytes that are no character show the replacement", "\xfd" "1", "\xef\xbf\xbd" "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FieldAfterTyping(c.keys), c.field);
  }
}

TEST(TypedLine, PastTwoHundredFiftyFiveBytesTheRestIsDropped) {
  // Kept: 253 zeros and "12", VAL 12, an accepted answer (two beeps, the
  // question's and the pause's). Had "345" been kept, 12345 would be
  // re-asked and the program would run out of keys.
  KamvoProcess kamvo({"--speed=max"});
  kamvo.Type("2" + std::string(253, '0') + "12" + "345" + "\rk9999\r");
  kamvo.CloseKeys();
  EXPECT_EQ(kamvo.Wait(kLimitMs), 0) << kamvo.Stderr();
  EXPECT_EQ(kamvo.Summary()["beeps"], "2");
}

TEST(TypedLine, TenThousandBytesInOneLineDoNoHarm) {
  KamvoProcess kamvo({"--speed=max"});
  kamvo.Type("2" + std::string("7") + std::string(10000, 'x') + "\rk9999\r");
  kamvo.CloseKeys();
  EXPECT_EQ(kamvo.Wait(kLimitMs), 0) << kamvo.Stderr();
  EXPECT_EQ(kamvo.Summary()["beeps"], "2");
}

TEST(TypedLine, AFullLineRefusesAWholeFullWidthCharacter) {
  // 254 bytes leave no room for a two-byte character: neither of its bytes
  // may come in ("ア" is 83 41, and 41 alone would be "A").
  EXPECT_EQ(FieldAfterTyping(std::string(254, '1') + "\x83\x41"), std::string(20, '1'));
  EXPECT_EQ(FieldAfterTyping(std::string(254, '1') + "\x83\x41" "\b2"),
            std::string(19, '1') + "2");
}

TEST(TypeAhead, KeysTypedDuringTheAnimationsWaitInTheBuffer) {
  // Twice the default pace: a fall takes about 1.1 s. The pause key and
  // the next answer arrive a moment after the first answer, while the
  // value falls; then the keys run out. Had they been dropped, the program
  // would end for lack of keys at the first pause (status 3).
  KamvoProcess kamvo({"--speed=2380000"});
  kamvo.Type("2");
  Sleep(200);
  kamvo.Type("6\r");
  Sleep(300);
  kamvo.Type("k12\rk9999\r");
  kamvo.CloseKeys();
  EXPECT_EQ(kamvo.Wait(kLimitMs), 0) << kamvo.Stderr();
  EXPECT_EQ(kamvo.Summary()["beeps"], "4");
}

TEST(Signals, EndTheProgramCleanlyWithTheExitFilesWritten) {
  struct Case {
    const char* label;
    int signo;
    std::string keys;  // typed before the signal
    const char* reason;
  };
  const Case cases[] = {
      {"SIGTERM at the menu", SIGTERM, "", "terminated"},
      {"SIGTERM in INPUT", SIGTERM, "2", "terminated"},
      {"SIGINT in INPUT", SIGINT, "2", "interrupted"},
      {"SIGINT during the fall", SIGINT, "26\r", "interrupted"},
      {"SIGTERM at the key pause", SIGTERM, "26\r", "terminated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const bool at_pause = std::string(c.label).find("pause") != std::string::npos;
    KamvoProcess kamvo({at_pause ? "--speed=max" : "--speed=1190000"});
    kamvo.Type(c.keys);
    Sleep(400);
    kamvo.Signal(c.signo);
    EXPECT_EQ(kamvo.Wait(5000), 128 + c.signo) << kamvo.Stderr();
    auto summary = kamvo.Summary();
    EXPECT_EQ(summary["exit_reason"], c.reason);
    EXPECT_EQ(summary["exit_code"], std::to_string(128 + c.signo));
    EXPECT_EQ(kamvo.Screen().size(), 25u);  // the screen dump too
  }
}

TEST(CommandLine, UnknownOptionsAndBadValuesExitTwoWithAMessage) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},           {"-x"},
      {"plain-word"},        {"--speed=0"},
      {"--speed=abc"},       {"--speed="},
      {"--speed=1e3"},       {"--speed=1000000001"},
      {"--scale=0"},         {"--scale=17"},
      {"--scale=-1"},        {"--time=x"},
      {"--time=99999999999"}, {"--time="},
      {"--video=tv"},        {"--video"},
      {"--keys"},            {"--keys=\\q"},
      {"--keys=ab\\"},       {"--help=1"},
      {"--mute=yes"},        {"--screen-dump="},
      {"--summary"},         {"--video=none", "--fullscreen=1"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    std::string err, out;
    EXPECT_EQ(RunKamvoArgs(args, kLimitMs, &err, &out), 2);
    EXPECT_EQ(err.rfind("kamvo: ", 0), 0u) << err;
    EXPECT_GT(err.size(), 12u);
    // One line, pointing once to --help.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(err.size() - err.rfind(" (try --help)\n"), 14u) << err;
    EXPECT_EQ(err.find("--help)"), err.rfind("--help)")) << err;
    EXPECT_EQ(out, "");
  }
}

}  // namespace
