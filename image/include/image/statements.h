// The conventions by which compiled statements are carried out: each kind
// of statement as its fixed sequence of runtime calls. With these, a
// lowered BASIC line reads like its source, one block per line.
//
// Control flow uses labels as values: every line n has the label L<n> at
// the first call of its prologue, and the runtime hands back the address
// at which a GOSUB or RETURN continues.
#pragma once
#include <cstdint>

#include "basic/runtime.h"
#include "image/program_image.h"
#include "image/variables.h"

#define BAS_CAT_(a, b) a##b
#define BAS_CAT(a, b) BAS_CAT_(a, b)

// Line prologue: reports the line to the runtime; GOTO and GOSUB land here.
#define BAS_LINE(n)    \
  L##n:                \
  $PbCheckTrapMsg();   \
  $PbSetCurLineDbg(n)

// The statement check that begins every further statement of a line and
// every statement of a THEN or ELSE part.
#define BAS_STMT() $PbCheckTrapMsg()

#define BAS_GOTO(n) goto L##n

// GOSUB is the last statement of its line: the return point is the next
// line's prologue, right after it.
#define BAS_GOSUB(n) BAS_GOSUB_AT(n, BAS_CAT(bas_return_point_, __LINE__))
#define BAS_GOSUB_AT(n, here)              \
  goto* $PsGOSUB(&&L##n, &&here);          \
  here:

#define BAS_RETURN() goto* $PsRETURN()

namespace bas {

using Single = BasSingleU;

// A variable's value on the working value: widened exactly.
inline double V(const Single& cell) { return cell; }

// A relation's truth value: -1 when it holds, 0 when not.
inline int32_t Truth(bool holds) { return holds ? -1 : 0; }

// The working value after an arithmetic step, as checked by the runtime.
inline double Calc(double value) { return $PnErrSetCal(value); }

// variable = expression: rounded to single precision, stored, checked.
inline void Store(Single& cell, double value) {
  cell = static_cast<float>(value);
  $PnErrSetCal(cell);
}

// NEXT: load, add the step, check, store, check.
//
// Cell and step are both single precision, so their sum on the working
// value is always finite (at most twice the largest single), and rounding
// it to single gives exactly the single-precision sum (double carries more
// than twice the digits of single, so rounding twice is rounding once). The
// check of the sum therefore never fails: it is made only where it can be
// seen, for a recording observer. Adding in single precision keeps
// the double round trip off the chain that links one delay pass to the
// next, which would otherwise cost the drill's pauses half again their
// length.
inline void Next(Single& cell, float step) {
  if (__builtin_expect(kamvo::runtime::g_call_observer != nullptr, 0))
    $PnErrSetCal(V(cell) + step);
  cell = cell + step;
  $PnErrSetCal(cell);
}

// a \ b as 32-bit integers, the quotient cut toward zero; `a` and `b`
// already converted (b first when it is not a constant).
inline double IntDiv(int32_t a, int32_t b) {
  $PbChk0Div(b);
  return $PbFldLng(a / b);
}

inline uint32_t Addr(const void* p) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}

// The array reference of Q$, built for one call and discarded after it.
inline BasArrayRef ArrayRefQ(uint32_t value) {
  return BasArrayRef{0x110, 12, Addr(&Q$), Addr(&Q$DIM), value};
}

inline void Dim(uint32_t upper) {
  BasArrayRef ref = ArrayRefQ(upper);
  $PsDIM(&ref);
}

inline BasStringDesc* Element(int32_t subscript) {
  BasArrayRef ref = ArrayRefQ(static_cast<uint32_t>(subscript));
  return $PbAryVarAdr(&ref);
}

inline void Locate(int16_t column, int16_t row) {
  $PsLOCATE(0, column, row, 0, 3);
}

// PRINT of one item (the statement check before it is the caller's):
// separator 0 ends the line, 2 (a
// trailing semicolon) leaves the cursor after the item.
constexpr int32_t kEndLine = 0;
constexpr int32_t kSemicolon = 2;

inline void PrintConst(const BasStringDesc& text, int32_t separator) {
  $PsPRINTs(0);
  $PbFldConst(&text);
  $PsPRINT5(separator);
  $PsPRINTend();
}

// PRINT Q$(e) with a subscript taken from a variable.
inline void PrintElement(const Single& subscript) {
  $PsPRINTs(0);
  int32_t e = $PbFstLng(subscript);
  $PbFldVar5(Element(e));
  $PsPRINT5(kEndLine);
  $PsPRINTend();
}

// LOCATE column, v + 6 : PRINT Q$(v): a picture row on its text row.
inline void PrintPictureRow(const Single& v) {
  int16_t row = $PbFstInt(Calc(V(v) + $Ki_6));
  Locate(10, row);
  BAS_STMT();
  PrintElement(v);
}

inline void Input(BasStringDesc& cell) {
  $PsINPUTs(0, 0);
  BasInputList list{1, Addr(&cell), kBasTypeString};
  $PsINPUT(&list);
}

// The string on the stack against the empty string or a constant.
inline bool EqualsEmpty(const BasStringDesc& cell) {
  $PbFldVar5(&cell);
  $PbFldNull();
  return $PbCMP5() == 0;
}

inline bool EqualsConst(const BasStringDesc& cell, const BasStringDesc& text) {
  $PbFldVar5(&cell);
  $PbFldConst(&text);
  return $PbCMP5() == 0;
}

// SYMBOL of the text on the string stack.
inline void Symbol(float x, float y, int32_t sizeX, int32_t mode) {
  $PsSYMBOL40(0, 0, x, y, sizeX, 5, 11, 0, mode, 1);
}

constexpr int32_t kDraw = -1;
constexpr int32_t kWipe = 1;

}  // namespace bas
