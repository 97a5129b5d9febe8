// The string statements: the stack, variables, the string space, and the
// errors of strings, inside a real main frame where an error needs one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "image/statements.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "runtime/string_stack.h"
#include "startup/main_frame.h"

namespace {

using namespace kamvo::runtime;

// The body that $BAS_MAIN runs. It must be set before $PbBMAIN is called, since it starts as null
// and is called without a check.
void (*g_program)() = nullptr;

// An empty descriptor may have address 0, so the text is looked up only when there is a length.
std::string Text(const BasStringDesc& d) {
  return d.dwLength ? std::string(TextAt(d.dwText), d.dwLength) : std::string();
}

// The address is cut to 32 bits, so the text must lie in the low 4 GiB, and it must outlive the
// descriptor, which only points to it.
BasStringDesc Constant(const char* text) {
  return BasStringDesc{0, static_cast<uint32_t>(std::strlen(text)),
                       static_cast<uint32_t>(reinterpret_cast<uintptr_t>(text))};
}

class Strings : public ::testing::Test {
 protected:
  // Every value a test pushes must be taken off again by a later statement, or the test fails
  // here.
  void TearDown() override {
    ASSERT_EQ(StringStackDepth(), 0u) << "a statement left values behind";
  }
  BasStringDesc cell_{};
};

TEST_F(Strings, AnUnassignedVariableIsEmptyAndStaysZero) {
  $PbFldVar5(&cell_);
  EXPECT_EQ($PfLEN(), 0);
  EXPECT_EQ(cell_.dwText, 0u);
}

TEST_F(Strings, JoinCompareAndRightWorkOnTheStack) {
  static const char hello[] = "ab";
  BasStringDesc c = Constant(hello);
  $PfSTR244(-24.0f);   // "-24"
  $PbFldConst(&c);     // "ab"
  // Operands join in the order they were pushed: "-24" and "ab" give "-24ab", whose last four
  // characters are "24ab".
  $PbAdd5();
  $PfRIGHT24(4);       // "24ab"
  $PbStVar5(&cell_);
  EXPECT_EQ(Text(cell_), "24ab");
  $PbFldVar5(&cell_);
  $PbFldConst(&c);
  EXPECT_LT($PbCMP5(), 0);  // "24ab" before "ab"
  $PbFldNull();
  $PbFldNull();
  EXPECT_EQ($PbCMP5(), 0);
}

// The value on the stack comes from the very cell that is being overwritten, so the store must not
// lose the old text before it has the new one.
TEST_F(Strings, AVariableAssignedToItselfKeepsItsText) {
  $PfSTR244(7.0f);
  $PbStVar5(&cell_);
  $PbFldVar5(&cell_);
  $PbStVar5(&cell_);
  EXPECT_EQ(Text(cell_), " 7");
}

TEST_F(Strings, AConstantAssignedIsCopiedIntoTheStringSpace) {
  static char text[] = "abc";
  BasStringDesc c = Constant(text);
  $PbSetVar5(&cell_, &c);
  text[0] = 'X';
  EXPECT_EQ(Text(cell_), "abc");
  EXPECT_TRUE(IsStringSlot(cell_.dwText));
  // Widening to uintptr_t before adding keeps the sum from wrapping round in 32 bits, which would
  // let a slot at the very top pass.
  EXPECT_LE(uintptr_t{cell_.dwText} + 256, uintptr_t{UINT32_MAX});
}

TEST_F(Strings, AMillionStrCallsReuseTheSameSlots) {
  $PfSTR244(1.0f);
  $PbStVar5(&cell_);
  // Counted once the cell already holds a text, so that each pass replaces one text with another.
  // In the first pass " 0" and " 1" join to " 0 1", and "0 1" is stored.
  const size_t before = StringSlotsInUse();
  for (int i = 0; i < 1'000'000; ++i) {
    $PfSTR244(static_cast<float>(i));
    $PbFldVar5(&cell_);
    $PbAdd5();
    $PfRIGHT24(3);
    $PbStVar5(&cell_);
  }
  EXPECT_EQ(StringSlotsInUse(), before);
}

TEST_F(Strings, ArrayElementsAreCellsOnceDimensioned) {
  static BasArrayHeader header{};
  static BasDimRecord dim{1, 0};
  // The last field is the upper bound for $PsDIM and the index for $PbAryVarAdr. Bound 3 gives the
  // four elements 0 to 3 of 12 bytes each, so element 3 starts 36 bytes into the data.
  BasArrayRef ref{0x110, 12, bas::Addr(&header), bas::Addr(&dim), 3};
  $PsDIM(&ref);
  EXPECT_EQ(dim.dwUpper, 3u);
  EXPECT_EQ(header.dwCount, 4u);
  ref.dwValue = 3;
  BasStringDesc* e = $PbAryVarAdr(&ref);
  EXPECT_EQ(e->dwLength, 0u);
  EXPECT_EQ(bas::Addr(e), header.dwData + 3 * 12);
}

// --- Errors, in a main frame --------------------------------------------

void JoinsPast255Bytes() {
  BAS_LINE(40);
  static BasStringDesc s{};
  // Each pass adds the five characters of " 1234". After 51 passes the text has exactly 255; the
  // 52nd would need 260, so the loop does not reach its end.
  for (int i = 0; i < 100; ++i) {
    $PbFldVar5(&s);
    $PfSTR244(1234.0f);
    $PbAdd5();
    $PbStVar5(&s);
  }
}

void IndexesPastTheBound() {
  BAS_LINE(41);
  static BasArrayHeader header{};
  static BasDimRecord dim{1, 0};
  BasArrayRef ref{0x110, 12, bas::Addr(&header), bas::Addr(&dim), 2};
  $PsDIM(&ref);
  // With bound 2 the last valid index is 2, so 3 is the first one outside.
  ref.dwValue = 3;
  $PbAryVarAdr(&ref);
}

void RoundsAnOutOfRangeRow() {
  BAS_LINE(42);
  // 40000 is above 32767, the largest 16-bit integer.
  $PsLOCATE(0, 10, $PbFstInt(40000.0), 0, 3);
}

struct ErrorCase {
  const char* name;
  void (*program)();
  BasError error;
};

class StringErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(StringErrors, EndTheProgramWithTheirError) {
  // Clears what an earlier case left, so that the error found below comes from this program.
  ClearLastError();
  g_program = GetParam().program;
  testing::internal::CaptureStderr();
  $PbBMAIN();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(LastError(), GetParam().error);
  // The error breaks off a statement with values still on the stack; they must be gone afterwards.
  EXPECT_EQ(StringStackDepth(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringErrors,
    ::testing::Values(ErrorCase{"StringTooLong", JoinsPast255Bytes, BasError::kStringTooLong},
                      ErrorCase{"Subscript", IndexesPastTheBound, BasError::kSubscriptOutOfRange},
                      ErrorCase{"Int16", RoundsAnOutOfRangeRow, BasError::kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

extern "C" void $BAS_MAIN() { g_program(); }
