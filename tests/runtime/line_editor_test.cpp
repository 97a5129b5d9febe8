// The INPUT line editor, fed one key byte at a time.
#include <gtest/gtest.h>

#include "runtime/line_editor.h"

namespace {

using kamvo::runtime::LineEditor;

// Feeds the keys in order and returns the line so far. `ended` reports whether any key ended the
// line, even if more keys follow it. The call stands left of `||` so that it is still made once
// `done` is true; the other way round, later keys would be skipped.
std::string Feed(LineEditor& e, const std::string& keys, bool* ended = nullptr) {
  bool done = false;
  for (char k : keys) done = e.Feed(static_cast<unsigned char>(k)) || done;
  if (ended) *ended = done;
  return e.text();
}

struct Case {
  const char* keys;
  const char* text;
};

class Editing : public ::testing::TestWithParam<Case> {};

TEST_P(Editing, GivesTheLineAsTyped) {
  LineEditor e;
  EXPECT_EQ(Feed(e, GetParam().keys), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Editing,
    ::testing::Values(
        Case{"-36", "-36"}, Case{"12\b3", "13"}, Case{"\b\b1", "1"},
        Case{"abc\x1b" "7", "7"},                       // Escape clears
        Case{"\x82\x50\x82\x51\b", "\x82\x50"},          // Backspace takes a whole character
        Case{"\x82" "5", "5"},                           // a lead without its trail is dropped
        Case{"\t\x03" "9", "9"}));                       // control keys are ignored

TEST(LineEditor, ControlBytesAndNulAreIgnored) {
  LineEditor e;
  // The length 6 is needed because the text holds a NUL: built from the pointer alone, the string
  // would stop after "1" and the other bytes would go untested.
  Feed(e, std::string("1\0\x01\x7f\x1f" "2", 6));
  EXPECT_EQ(e.text(), "12");
}

TEST(LineEditor, EnterEndsTheLine) {
  LineEditor e;
  bool ended = false;
  EXPECT_EQ(Feed(e, "6\r", &ended), "6");
  EXPECT_TRUE(ended);
}

TEST(LineEditor, HoldsAtMost255BytesAndNeverHalfACharacter) {
  LineEditor e;
  Feed(e, std::string(254, '1'));
  Feed(e, "\x82\x50");  // would make 256: refused whole
  EXPECT_EQ(e.text().size(), 254u);
  // One byte is free after 254, so the first '2' is taken and the other nine are refused.
  Feed(e, std::string(10, '2'));
  EXPECT_EQ(e.text().size(), 255u);
  EXPECT_EQ(e.text().back(), '2');
}

TEST(LineEditor, TheVisibleTailNeverCutsACharacter) {
  LineEditor e;
  Feed(e, "12\x82\x50\x82\x51");
  // The last three bytes are 50 82 51. The first of them is the trail of the character before, so
  // the tail shrinks to two bytes.
  EXPECT_EQ(e.VisibleTail(3), "\x82\x51");
  EXPECT_EQ(e.VisibleTail(4), "\x82\x50\x82\x51");
  EXPECT_EQ(e.VisibleTail(100), e.text());
  EXPECT_EQ(e.VisibleTail(0), "");
}

}  // namespace
