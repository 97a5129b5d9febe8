// Scripted runs of the real program, headless: what a pupil sees and what
// the drill does with each answer.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>

#include "run_kamvo.h"
#include "screen/screen.h"

namespace {

using kamvo::screen::Screen;

std::string Spaces(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The picture the exit animation leaves below the box: the result text
// with its top at y = 294 (x from 230), sizes 6 and 5, colour 11.
std::vector<uint32_t> ResultTextReference(const std::string& sjis) {
  // Draws the expected text with the screen library itself, so the comparison covers position,
  // size and colour.
  Screen screen;
  screen.window(0, 0, 639, 399);
  screen.symbol(230, 294, sjis, 6, 5, 11, -1);
  std::vector<uint32_t> argb(640 * 400);
  kamvo::screen::to_argb(screen, argb.data());
  // Drops the alpha byte, since the pictures are compared as plain 24-bit colours.
  for (auto& p : argb) p &= 0xFFFFFF;
  return argb;
}

// Below the box and left of the key-pause message: where only the result
// text stands.
bool ResultAreaMatches(const std::vector<uint32_t>& shot,
                       const std::vector<uint32_t>& reference) {
  // A missing or differently sized picture counts as a mismatch and is never indexed.
  if (shot.size() != reference.size()) return false;
  // With 25 text rows over 400 lines a row is 16 pixels high, so row 22 with the key-pause message
  // starts at y = 352, where this area ends.
  for (int y = 288; y < 352; ++y)
    for (int x = 0; x < 400; ++x)
      if (shot[y * 640 + x] != reference[y * 640 + x]) return false;
  return true;
}

TEST(DrillScript, TheMenuShowsItsThreeTextsAndWaitsAtLine130) {
  // With no scripted key left the program ends with status 3 and names the line it was waiting at.
  // Later tests use this to stop at a chosen point and look at the screen.
  KamvoRun run = RunKamvo("");
  EXPECT_EQ(run.exit_code, 3);
  // Stops the test here if rows are missing, because fixed rows are indexed below.
  ASSERT_EQ(run.screen.size(), 25u);
  EXPECT_EQ(run.screen[8], Spaces(20) + "１．乱数によって比例定数が決定します。");
  EXPECT_EQ(run.screen[10], Spaces(20) + "２から４は，特定の比例定数で実行します。");
  EXPECT_EQ(run.screen[12], Spaces(20) + "１から４のキーを押して下さい。");
  EXPECT_NE(run.stderr_text.find("line 130"), std::string::npos) << run.stderr_text;
}

TEST(DrillScript, OtherKeysAtTheMenuChangeNothing) {
  KamvoRun run = RunKamvo("x\\r5 \xEF\xBC\x92");  // letter, Enter, 5, blank, full-width 2
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.screen[12], Spaces(20) + "１から４のキーを押して下さい。");
  // Still waiting in the menu, so none of the keys was taken as a choice.
  EXPECT_EQ(run.summary["last_line"], "130");
}

struct Answer {
  const char* keys;     // after menu key 2 (a = 24)
  const char* result;   // Shift-JIS
};

class ResultText : public ::testing::TestWithParam<Answer> {};

// The script ends right after the answer, which leaves the program in the key pause with the
// finished result on screen.
TEST_P(ResultText, LeavesTheBoxAtItsBottom) {
  KamvoRun run = RunKamvo(std::string("2") + GetParam().keys);
  EXPECT_EQ(run.exit_code, 3);  // waits at the key pause
  EXPECT_EQ(run.summary["last_line"], "112");
  EXPECT_TRUE(ResultAreaMatches(run.picture, ResultTextReference(GetParam().result)));
  EXPECT_EQ(run.screen[22], Spaces(50) + "ＫＥＹを押して下さい。");
  // The box is whole again after both animations.
  EXPECT_EQ(run.screen[7], Spaces(10) + "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■");
}

INSTANTIATE_TEST_SUITE_P(
    A24, ResultText,
    ::testing::Values(Answer{"6\\r", " 4"}, Answer{"-6\\r", "-4"},
                      Answer{"36\\r", " 2/3"}, Answer{"-36\\r", "-2/3"},
                      Answer{"0\\r", " \x81\x7E"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DrillScript, EnterAloneAndOutOfRangeAnswersAreAskedForAgain) {
  // 999.5 lies just beyond the limit: were it cut to a whole number before the check, it would
  // pass as 999.
  KamvoRun run = RunKamvo("2\\r1000\\r-1000\\r999.5\\r6\\r");
  std::vector<uint32_t> lines = TraceLines(run);
  // The answer routine's path: Enter alone (122 -> 121), then 1000, -1000
  // and 999.5 each blanked and read again (123 -> 120), then 6 accepted.
  std::vector<uint32_t> entry;
  // Keeps just the answer routine's lines, so animation and drawing lines do not disturb the
  // comparison.
  for (uint32_t l : lines)
    if (l >= 119 && l <= 124) entry.push_back(l);
  // Enter alone returns to 121 without reaching 123, while a number out of range goes through 123
  // and back to 120. So 123 appears four times, for 1000, -1000, 999.5 and 6, and 124 once.
  const std::vector<uint32_t> expected = {119, 120, 121, 122, 121, 122, 123,
                                          120, 121, 122, 123, 120, 121, 122,
                                          123, 120, 121, 122, 123, 124};
  EXPECT_EQ(entry, expected);
  EXPECT_EQ(run.summary["last_line"], "112");
}

TEST(DrillScript, The999AnswerGoesBackToTheMenuAndThe9999AnswerEnds) {
  // The Enter straight after menu key 2 is an empty answer and is asked for again, so 999 is the
  // first real one. Key 3 then picks from the second menu.
  KamvoRun run = RunKamvo("2\\r999\\r3" "9999\\r");
  EXPECT_EQ(run.exit_code, 0);
  std::vector<uint32_t> lines = TraceLines(run);
  // Finds the first visit to a line, so the element after it is the line that ran next.
  auto at = [&](uint32_t l) { return std::find(lines.begin(), lines.end(), l); };
  EXPECT_NE(at(29), lines.end());
  EXPECT_EQ(*(at(63) + 1), 29u);                     // 63 -> 29
  EXPECT_EQ(std::count(lines.begin(), lines.end(), 126), 2);  // menu twice
  EXPECT_EQ(std::count(lines.begin(), lines.end(), 64), 0);   // nothing fell
  EXPECT_EQ(lines.back(), 108u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), 34), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), 109), 0);
}

TEST(DrillScript, EveryQuestionBeepsTwice) {
  KamvoRun run = RunKamvo("2\\r6\\r 5\\r 7\\r 9999\\r");
  EXPECT_EQ(run.exit_code, 0);
  // Three answered questions, 6, 5 and 7, beep twice each; the closing 9999 adds no beep.
  EXPECT_EQ(run.summary["beeps"], "6");
  EXPECT_EQ(run.summary["exit_reason"], "end");
}

TEST(DrillScript, KeyOneDrawsAConstantFromTheAllowedSet) {
  // With x = 1 the result text is STR$(a) itself.
  const int allowed[] = {-42, -36, -30, -24, -18, -12, -6, 6, 12, 18, 24, 30, 36, 42};
  std::vector<int> seen;
  for (int time : {0, 1, 777, 43210, 86399}) {
    SCOPED_TRACE(time);
    // The first 1 is the menu key and the second is the answer x = 1.
    KamvoRun run = RunKamvo("11\\r", {"--time=" + std::to_string(time)});
    ASSERT_EQ(run.exit_code, 3);
    int matches = 0;
    for (int a : allowed) {
      // STR$ puts a blank before a positive number, so 6 is compared as " 6" and -6 as "-6".
      std::string text = (a < 0 ? "" : " ") + std::to_string(a);
      if (ResultAreaMatches(run.picture, ResultTextReference(text))) {
        ++matches;
        seen.push_back(a);
      }
    }
    // No match would mean a constant outside the set, and two would mean that the reference
    // pictures cannot be told apart.
    EXPECT_EQ(matches, 1);
  }
  // The same time gives the same constant.
  KamvoRun again = RunKamvo("11\\r", {"--time=777"});
  // Each time adds one entry to seen, so index 2 belongs to 777, the third in the list.
  std::string text = (seen[2] < 0 ? "" : " ") + std::to_string(seen[2]);
  EXPECT_TRUE(ResultAreaMatches(again.picture, ResultTextReference(text)));
}

struct BadOption {
  const char* argument;
  const char* message;
};

class BadOptions : public ::testing::TestWithParam<BadOption> {};

// Status 2 sets a rejected command line apart from status 3, which a run ends with when its keys
// are used up.
TEST_P(BadOptions, AreAClearErrorWithStatus2) {
  KamvoRun run = RunKamvo("", {GetParam().argument});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.stderr_text.find(GetParam().message), std::string::npos) << run.stderr_text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(BadOption{"--colour", "unknown option '--colour'"},
                      BadOption{"--speed=fast", "--speed needs"},
                      BadOption{"--speed=0", "--speed needs"},
                      BadOption{"--video=tty", "--video must be none or window"},
                      BadOption{"--time=noon", "--time needs a whole number"},
                      BadOption{"--scale=0", "--scale needs"},
                      BadOption{"--keys=\\q", "unknown escape"},
                      BadOption{"--trace=/nonexistent/dir/t", "cannot write the trace file"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

TEST(FatalErrorReport, AFaultAtALineIsReportedWithModuleAndLineAndKillsTheProcess) {
  // The program started by RunKamvo inherits this variable. It is cleared right after the run so
  // that later runs are not affected.
  setenv("KAMVO_TEST_FAULT_AT_LINE", "57", 1);
  KamvoRun run = RunKamvo("2");
  unsetenv("KAMVO_TEST_FAULT_AT_LINE");
  // The process must die of the signal itself after reporting, not leave with a status of its own;
  // on Linux this is 128 + 11 = 139.
  EXPECT_EQ(run.exit_code, 128 + SIGSEGV);
  EXPECT_NE(run.stderr_text.find("続行不可能なエラーが発生しました kamvo.bas [57行]"),
            std::string::npos)
      << run.stderr_text;
}

}  // namespace
