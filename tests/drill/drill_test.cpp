// The compiled drill, run for real with scripted keys: the call sequences
// of representative lines, and the reduction of a / x in every question.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <sstream>

#include "drill_harness.h"

namespace {

using Calls = std::vector<std::string>;

// One question with a = 24 (menu key 2) and x = -36, then 9999.
const DrillRun& QuestionRun() {
  // Started once, on first use, and shared by the tests below, so the set must hold the lines they
  // look up in it. The script picks 24 with 2, answers -36, passes the key pause with a blank and
  // ends with 9999. The \\r reaches the program as a backslash and an r, which it decodes itself.
  static const DrillRun run =
      RunDrill("--speed=max \"--keys=2-36\\r 9999\\r\"", {49, 56, 57, 71, 73, 85, 141});
  return run;
}

TEST(DrillCalls, Line56PrintsAPictureRowAtItsTextRow) {
  // The second $PbCheckTrapMsg() belongs to the PRINT on the same line. No announcement follows
  // it, so CallsOfLine does not take it for the next prologue.
  const Calls expected = {
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(56)", "$PnErrSetCal()",
      "$PbFstInt(7)", "$PsLOCATE(0,10,7,0,3)", "$PbCheckTrapMsg()",
      "$PsPRINTs(0)", "$PbFstLng(1)", "$PbAryVarAdr(0x110,12,1)",
      "$PbFldVar5(cell)", "$PsPRINT5(0)", "$PsPRINTend()"};
  EXPECT_EQ(CallsOfLine(QuestionRun().calls, 56), expected);
}

TEST(DrillCalls, Line57NextChecksTheSumAndTheStore) {
  const Calls expected = {"$PbCheckTrapMsg()", "$PbSetCurLineDbg(57)",
                          "$PnErrSetCal()", "$PnErrSetCal()"};
  EXPECT_EQ(CallsOfLine(QuestionRun().calls, 57), expected);
}

TEST(DrillCalls, Line85ElseBuildsTheFractionAndAnnouncesItsLineAgain) {
  // With a = 24 and x = -36 the reduced pair is C = -2 and D = 3. STR$(3) is " 3" with its leading
  // blank, so LEN gives 2, one less is 1, and RIGHT$ of 1 character leaves "3". Joined to "-2" and
  // the slash this makes "-2/3".
  const Calls expected = {
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(85)",
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(85)",
      "$PfSTR244(-2)",     "$PbFldConst(1)",    "$PbAdd5()",
      "$PfSTR244(3)",      "$PfLEN()",          "$PbFldLng(2)",
      "$PnErrSetCal()",    "$PbFstLng(1)",      "$PfSTR244(3)",
      "$PfRIGHT24(1)",     "$PbAdd5()",         "$PbStVar5(cell)"};
  // The 1 keeps the second announcement; with 0 the list would end after the first two calls.
  EXPECT_EQ(CallsOfLine(QuestionRun().calls, 85, 1), expected);
}

TEST(DrillCalls, Line73ComputesTheHiddenBoundBeforeTheStartValue) {
  // EE - 6 + 2 into t0000 (two steps, the store), then I = SS - 6.
  const Calls expected = {
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(73)", "$PnErrSetCal()",
      "$PnErrSetCal()",    "$PnErrSetCal()",       "$PnErrSetCal()",
      "$PnErrSetCal()"};
  EXPECT_EQ(CallsOfLine(QuestionRun().calls, 73), expected);
}

TEST(DrillCalls, Line71DividesByAConstantAsA32BitInteger) {
  // K = 0: (40 + K) \ 16 = 2, below 7, so the THEN part sets SS = 7.
  const Calls expected = {
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(71)", "$PnErrSetCal()",
      "$PbFstLng(40)",     "$PbChk0Div(16)",       "$PbFldLng(2)",
      "$PnErrSetCal()",    "$PbCheckTrapMsg()",    "$PbCheckTrapMsg()"};
  // Both checks at the end belong to the line: neither is directly followed by an announcement
  // within it.
  EXPECT_EQ(CallsOfLine(QuestionRun().calls, 71), expected);
}

TEST(DrillCalls, Line141ConvertsAVariableDivisorFirst) {
  // C = 24, W = 2: W is converted before C; 12 = 24 / 2, so F1 = 1.
  const Calls expected = {
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(141)", "$PbFstLng(2)",
      "$PbFstLng(24)",     "$PbChk0Div(2)",         "$PbFldLng(12)",
      "$PnErrSetCal()",    "$PbCheckTrapMsg()"};
  EXPECT_EQ(CallsOfLine(QuestionRun().calls, 141), expected);
}

TEST(DrillCalls, Line49WithElseAnnouncesItsLineAgainWhicheverPartRuns) {
  // Which part runs depends on the number drawn, so the test accepts either sequence. They differ
  // by one $PbCheckTrapMsg(), which the THEN part adds before the line is announced again.
  const DrillRun run = RunDrill("--speed=max --time=1234 --keys=1", {49});
  const Calls line = CallsOfLine(run.calls, 49, 1);
  const Calls then_part = {"$PbCheckTrapMsg()", "$PbSetCurLineDbg(49)",
                           "$PaRnd(1)", "$PbCheckTrapMsg()",
                           "$PbCheckTrapMsg()", "$PbSetCurLineDbg(49)"};
  const Calls else_part = {"$PbCheckTrapMsg()", "$PbSetCurLineDbg(49)",
                           "$PaRnd(1)", "$PbCheckTrapMsg()",
                           "$PbSetCurLineDbg(49)"};
  EXPECT_TRUE(line == then_part || line == else_part) << ::testing::PrintToString(line);
}

TEST(DrillCalls, TheStringStackIsEmptyAtTheEnd) {
  EXPECT_EQ(QuestionRun().exit_code, 0);
}

// --- The reduction of a / x, every question ---------------------------------

struct Sample {
  double a, x, c, d;
  std::string text;
};

// Reads back one line written by the harness, such as "86: A=24 X=-36 ... AA$=-2/3". The line
// number is cut off at the colon, the numbers are split at blanks, and names not listed here are
// passed over.
Sample Parse(const std::string& line) {
  Sample s;
  std::istringstream in(line.substr(line.find(':') + 1));
  std::string field;
  while (in >> field) {
    auto eq = field.find('=');
    std::string name = field.substr(0, eq), value = field.substr(eq + 1);
    if (name == "A") s.a = std::stod(value);
    if (name == "X") s.x = std::stod(value);
    if (name == "C") s.c = std::stod(value);
    if (name == "D") s.d = std::stod(value);
  }
  // Taken from the whole line, because splitting at blanks would lose the leading blank of a value
  // like " 4".
  s.text = line.substr(line.find("AA$=") + 4);
  return s;
}

TEST(RatioReduction, EveryResultIsTheReducedFractionWithTheSignOnTop) {
  // a = 24: 6, -6, 36, -36, 1, -1, 24, -24, 0.5, 0; a = -6: 9, -9, 6;
  // a = 6: 4, -9, -999 (999 itself goes back to the menu).
  const std::string keys =
      "2" "6\\r -6\\r 36\\r -36\\r 1\\r -1\\r 24\\r -24\\r .5\\r 0\\r "
      "999\\r4" "9\\r -9\\r 6\\r "
      "999\\r3" "4\\r -9\\r -999\\r 9999\\r";
  const DrillRun run = RunDrill("--speed=max \"--keys=" + keys + "\"", {}, {86});
  ASSERT_EQ(run.exit_code, 0);
  ASSERT_EQ(run.samples.size(), 16u);
  // Positive results keep the blank that STR$ puts in place of a sign. The answer .5 is shown
  // unreduced as " 24/.5".
  const std::string texts[] = {" 4",  "-4",  " 2/3", "-2/3", " 24", "-24",
                               " 1",  "-1",  " 24/.5", " \x81\x7e",
                               "-2/3", " 2/3", "-1", " 3/2", "-2/3", "-2/333"};
  for (size_t i = 0; i < run.samples.size(); ++i) {
    Sample s = Parse(run.samples[i]);
    SCOPED_TRACE(run.samples[i]);
    EXPECT_EQ(s.text, texts[i]);
    // A zero or fractional x has no whole-number reduction to compare with, so for those only the
    // text is checked.
    if (s.x == 0 || s.x != std::floor(s.x)) continue;
    long a = static_cast<long>(s.a), x = static_cast<long>(s.x);
    long g = std::gcd(std::labs(a), std::labs(x));
    // The sign goes to the numerator alone: a = -6 and x = 9 have g = 3 and opposite signs, giving
    // -2 and 3, while -6 and -9 give 2 and 3.
    EXPECT_EQ(s.c, (a < 0) != (x < 0) ? -std::labs(a) / g : std::labs(a) / g);
    EXPECT_EQ(s.d, std::labs(x) / g);
  }
}

// One draw of menu key 1: the constant it must give, the answer typed, and the expected numerator,
// denominator and text.
struct RandomCase {
  int time;  // --time, which fixes the random constant
  double a;
  const char* answer;
  double c, d;
  const char* text;
};

class RandomConstant : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomConstant, ReducesAsTheWorkedExamplesDo) {
  const RandomCase& rc = GetParam();
  const DrillRun run = RunDrill("--speed=max --time=" + std::to_string(rc.time) +
                                    " \"--keys=1" + rc.answer + "\\r\"",
                                {}, {86});
  // The script holds a single answer and nothing for the key pause, so one question is sampled and
  // the run stops there. The exit status is therefore not compared with 0.
  ASSERT_EQ(run.samples.size(), 1u);
  Sample s = Parse(run.samples[0]);
  EXPECT_EQ(s.a, rc.a);
  EXPECT_EQ(s.c, rc.c);
  EXPECT_EQ(s.d, rc.d);
  EXPECT_EQ(s.text, rc.text);
}

// The times were found by trying the generator: 1 gives 36, 29 gives 42,
// and 0 gives a drawn multiple of 0, which becomes 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomConstant,
    ::testing::Values(RandomCase{1, 36, "-24", -3, 2, "-3/2"},
                      RandomCase{29, 42, "35", 6, 5, " 6/5"},
                      RandomCase{0, 12, "-999", -4, 333, "-4/333"},
                      RandomCase{35, -36, "-24", 3, 2, " 3/2"}));

}  // namespace
