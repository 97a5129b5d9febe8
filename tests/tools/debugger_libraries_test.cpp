// kamvo-dbg's libraries against the program's real symbol table: the
// lookup in "OVSCL.DLL", the formatting in "K4R7DB60.DLL", and the
// Shift-JIS display of strings.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dbgbridge/shared_block.h"
#include "image/variables.h"
#include "kamvo_dbg/protocol.h"
#include "shift_jis.h"

namespace {

// Elements of Q$ as the runtime would have them after DIM Q$(11).
BasStringDesc s_elements[12];
// The descriptor made from this carries the length 4, so the terminating zero is not part of the
// string.
const char s_row[] = "\x81\xa1\x81\x48";  // "■？"
const char s_four[] = " 4";

// Loads both libraries anew for each test and fills the program's own variables with known values.
// Ask then takes a request through lookup and formatting, so the tests cover the two libraries
// working together on the real symbol table.
class DebuggerLibraries : public ::testing::Test {
 public:
  void SetUp() override {
    wtcLib_ = dlopen(KAMVO_DBGLIB_DIR "/OVSCL.DLL", RTLD_NOW | RTLD_LOCAL);
    anzLib_ = dlopen(KAMVO_DBGLIB_DIR "/K4R7DB60.DLL", RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(wtcLib_ && anzLib_) << dlerror();
    wtc_ = reinterpret_cast<DbgWtcProc>(dlsym(wtcLib_, "SC_DbgWtc"));
    anz_ = reinterpret_cast<DbgAnzPcodeProc>(dlsym(anzLib_, "DbgAnzPcode"));
    ASSERT_TRUE(wtc_ && anz_);
    A = 24.0f;
    BLK = -0.5f;
    // A descriptor stores the text's address in 32 bits, so the text must lie below 4 GB and must
    // outlive the test; static arrays meet the second need.
    AA$ = BasStringDesc{0, 2, uint32_t(reinterpret_cast<uintptr_t>(s_four))};
    s_elements[3] = BasStringDesc{0, 4, uint32_t(reinterpret_cast<uintptr_t>(s_row))};
    // Twelve elements give the indexes 0 to 11. Those other than 3 are zero descriptors, which
    // read as empty strings.
    Q$ = BasArrayHeader{0, 0, uint32_t(reinterpret_cast<uintptr_t>(s_elements)), 12};
    Q$DIM = BasDimRecord{1, 11};
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a fatal failure in SetUp, so either handle may still be
    // null.
    if (wtcLib_) dlclose(wtcLib_);
    if (anzLib_) dlclose(anzLib_);
    // The variables belong to the program image and outlive the fixture. Clearing them removes the
    // array and the string that this test set up.
    std::memset(&Q$, 0, sizeof Q$);
    std::memset(&Q$DIM, 0, sizeof Q$DIM);
    std::memset(&AA$, 0, sizeof AA$);
  }

  // Runs both libraries as the bridge does; the failing step's code or 0.
  int32_t Ask(const char* name, bool subscript, int32_t index,
              DbgValueAnswer* answer) {
    DbgValueRequest request{kDbgRequestMagic, subscript ? 1u : 0u, index, {}};
    // The request was zero-initialised and the copy stops one byte short, so the name stays
    // terminated; a longer name is cut.
    std::strncpy(request.szName, name, sizeof request.szName - 1);
    unsigned char area[kDbgAnswerSize] = {};
    std::memcpy(area, &request, sizeof request);
    unsigned char work[kDbgWorkSize] = {};
    // The lookup reads the request from the start of area and gets the address 260 bytes in as its
    // second argument. Formatting receives the same area and work buffers, so the two calls must
    // stay in this order.
    int32_t result = wtc_(area, area + 260, work,
                          reinterpret_cast<uintptr_t>(&$PvDbgGlobal),
                          $PvMCB.dwDebugTable, 0);
    if (result != 0) return result;
    result = anz_(answer, area, work, 0);
    // Adding 100 marks a code as coming from the formatting step: a failure 5 there is returned as
    // 105, while lookup codes pass unchanged.
    return result ? 100 + result : 0;
  }

  void* wtcLib_ = nullptr;
  void* anzLib_ = nullptr;
  DbgWtcProc wtc_ = nullptr;
  DbgAnzPcodeProc anz_ = nullptr;
};

// The name blk finds BLK, so the lookup ignores case. Index 3 of Q$ holds text and 11, the last
// valid index, is empty.
TEST_F(DebuggerLibraries, FindAndFormatTheDrillsVariables) {
  struct Case {
    const char* name;
    bool subscript;
    int32_t index;
    uint32_t type;
    std::string text;
  };
  const Case cases[] = {
      {"A", false, 0, kBasTypeSingle, "24"},
      {"blk", false, 0, kBasTypeSingle, "-0.5"},
      {"AA$", false, 0, kBasTypeString, " 4"},
      {"A$", false, 0, kBasTypeString, ""},  // never assigned: empty
      {"Q$", true, 3, kBasTypeString, s_row},
      {"Q$", true, 11, kBasTypeString, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DbgValueAnswer answer{};
    ASSERT_EQ(Ask(c.name, c.subscript, c.index, &answer), 0);
    EXPECT_EQ(answer.dwType, c.type);
    // The text is taken by its reported length, so the check does not depend on a terminator.
    EXPECT_EQ(std::string(answer.achText, answer.dwShown), c.text);
  }
}

// The $ is part of a name, so BLK$ and Q are unknown although BLK and Q$ exist. The range check
// accepts 0 to 11, which makes 12 and -1 the nearest refused indexes.
TEST_F(DebuggerLibraries, RefuseWhatTheTableDoesNotHold) {
  struct Case {
    const char* name;
    bool subscript;
    int32_t index;
    int32_t code;
  };
  const Case cases[] = {
      {"NOPE", false, 0, kWtcNoSuchName},
      {"BLK$", false, 0, kWtcNoSuchName},  // a string BLK there is not
      {"Q", true, 1, kWtcNoSuchName},      // Q$ is a string array
      {"A", true, 1, kWtcNotAnArray},
      {"Q$", false, 0, kWtcNeedsSubscript},
      {"Q$", true, 12, kWtcSubscriptRange},
      {"Q$", true, -1, kWtcSubscriptRange},
      {"$", false, 0, kWtcBadRequest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DbgValueAnswer answer{};
    EXPECT_EQ(Ask(c.name, c.subscript, c.index, &answer), c.code);
  }
  // A zeroed header stands for an array not yet dimensioned. Index 0 would be valid otherwise, so
  // the refusal comes from the header and not from the range.
  std::memset(&Q$, 0, sizeof Q$);  // before DIM
  DbgValueAnswer answer{};
  EXPECT_EQ(Ask("Q$", true, 0, &answer), kWtcNotDimensioned);
}

// Valid characters appear as UTF-8 inside double quotes; quotes and backslashes get a backslash. A
// control byte, half a character or a byte without a character appears as \x and two capital hex
// digits, so 0x0D becomes \x0D.
TEST(QuotedShiftJis, ShowsCharactersAndEscapesTheRest) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"\x81\xa1\x81\x48", "\"■？\""},
      {" \x81\x7e", "\" ×\""},
      {"\x82\xa0\xb1", "\"あｱ\""},           // a half-width kana is one byte
      {"a\"b\\c\r", "\"a\\\"b\\\\c\\x0D\""},
      {"\x81", "\"\\x81\""},                 // half a character at the end
      {"\xa0z", "\"\\xA0z\""},               // no character in code page 932
  };
  for (const Case& c : cases) {
    // Names the case by its expected text, since the raw bytes may not be printable.
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(QuotedShiftJis(c.bytes.data(), c.bytes.size()), c.shown);
  }
}

}  // namespace
