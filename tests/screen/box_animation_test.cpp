// The drill's fall and exit animations, step by step as the drill runs
// them, on a real screen: after both, every pixel of the box is as a
// freshly printed box has it, and the result text stands below the box.
#include <gtest/gtest.h>

#include <array>

#include "picture_checks.h"
#include "shift_jis_text.h"

namespace kamvo::screen {
namespace {

using test::sjis;

const std::array<const char*, 11> kBoxRows = {
    "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■", "■■■■■■■■■■■？？？？？？？？■■■■■■■■■■",
    "■■■■■■■■■■？？■■■■■■？？■■■■■■■■■", "■■■■■■■■■■？？■■■■■■？？■■■■■■■■■",
    "■■■■■■■■■■？？■■■■■■？？■■■■■■■■■", "■■■■■■■■■■■■■■■■■？？■■■■■■■■■■",
    "■■■■■■■■■■■■■■■■？？■■■■■■■■■■■", "■■■■■■■■■■■■■■？？■■■■■■■■■■■■■",
    "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■", "■■■■■■■■■■■■■■？？■■■■■■■■■■■■■",
    "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■"};

// The box covers text columns 10 to 67 and rows 7 to 17.
constexpr int kBoxLeft = 80, kBoxRight = 544, kBoxTop = 112, kBoxBottom = 288;

class Drill {
 public:
  Drill() {
    test::SetUpAsTheDrill(s);
  }
  void print_box_row(int i) {  // LOCATE 10, I + 6 : PRINT Q$(I)
    s.locate(10, i + 6);
    s.print(sjis(kBoxRows[i - 1]));
    s.new_line();
  }
  void question(std::string_view typed) {  // lines 54 to 58, then the typed answer
    s.cls(0);
    for (int k = 1; k <= 11; ++k) print_box_row(k);
    s.locate(10, 2);
    s.print(sjis("Ｘの値を入力して下さい。(最初＝999：終了＝9999)"));
    s.new_line();
    s.locate(57, 2);
    s.print(typed);
  }
  void fall(std::string_view x) {  // lines 64 to 80
    s.symbol(200, 40, x, 8, 5, 11, -1);
    int k = 0;
    for (; k <= 130; k += 4) {
      s.symbol(200, 40 + k, x, 8, 5, 11, 1);
      int ss = (40 + k) / 16;
      if (ss < 7) ss = 7;
      const int ee = (100 + k) / 16;
      if (ee >= 7)
        for (int i = ss - 6; i <= ee - 6 + 2; ++i) print_box_row(i);
      s.symbol(200, 40 + k + 4, x, 8, 5, 11, -1);
    }
    EXPECT_EQ(k, 132);
    s.symbol(200, 40 + k, x, 8, 5, 11, 1);
  }
  void exit(std::string_view result) {  // lines 86 to 97
    s.symbol(230, 170, result, 6, 5, 11, -1);
    int k = 0;
    for (; k <= 120; k += 4) {
      s.symbol(230, 170 + k, result, 6, 5, 11, 1);
      const int ss = (170 + k) / 16;
      if (ss <= 17) {
        int ee = (230 + k) / 16;
        if (ee > 17) ee = 17;
        for (int i = ss - 6; i <= ee - 6; ++i) print_box_row(i);
      }
      s.symbol(230, 170 + k + 4, result, 6, 5, 11, -1);
    }
    EXPECT_EQ(k, 124);
  }
  Screen s;
};

struct Question {
  const char* name;
  const char* typed;
  const char* fallen;  // STR$(X)
  const char* result;  // AA$ after line 85
};
void PrintTo(const Question& value, std::ostream* out) { *out << value.name; }


class BoxAnimation : public testing::TestWithParam<Question> {};

TEST_P(BoxAnimation, LeavesTheBoxIntactAndTheResultBelowIt) {
  const Question& q = GetParam();
  Drill drill;
  drill.question(q.typed);
  const std::vector<uint8_t> before(drill.s.pixels(), drill.s.pixels() + 640 * 400);
  drill.fall(sjis(q.fallen));
  drill.exit(sjis(q.result));

  Drill fresh;  // the box printed once, and the result text drawn where it stopped
  fresh.question(q.typed);
  fresh.s.symbol(230, 294, sjis(q.result), 6, 5, 11, -1);

  for (int y = kBoxTop; y < kBoxBottom; ++y)
    for (int x = kBoxLeft; x < kBoxRight; ++x)
      ASSERT_EQ(test::pixel(drill.s, x, y), test::pixel(fresh.s, x, y))
          << "box pixel (" << x << "," << y << ")";
  for (int y = kBoxBottom; y < 400; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(test::pixel(drill.s, x, y), test::pixel(fresh.s, x, y))
          << "below the box (" << x << "," << y << ")";
  // Above the box only the prompt's lowest pixel rows can differ: the
  // falling text starts at y = 40, inside text row 2, and its wipes take
  // the prompt pixels under it; the drill repairs only box rows.
  for (int y = 0; y < kBoxTop; ++y)
    for (int x = 0; x < 640; ++x)
      if (y < 40 || y >= 48) {
        ASSERT_EQ(test::pixel(drill.s, x, y), test::pixel(fresh.s, x, y))
            << "above the box (" << x << "," << y << ")";
      }
  for (int y = 0; y < 400; ++y)  // left and right of the box nothing ever changes
    for (int x : {0, 79, 544, 639})
      ASSERT_EQ(test::pixel(drill.s, x, y), before[y * 640 + x]) << "(" << x << "," << y << ")";
  for (int row = 7; row <= 17; ++row)
    EXPECT_EQ(drill.s.row_utf8(row), std::string(10, ' ') + kBoxRows[row - 7]);
}

INSTANTIATE_TEST_SUITE_P(
    Drill, BoxAnimation,
    testing::Values(Question{"six", "6", " 6", " 4"}, Question{"minus_six", "-6", "-6", "-4"},
                    Question{"thirty_six", "36", " 36", " 2/3"}, Question{"zero", "0", " 0", " ×"},
                    Question{"widest_value", "-999", "-999", "-14/333"},
                    Question{"fraction", "0.5", " .5", " 6/.5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kamvo::screen
