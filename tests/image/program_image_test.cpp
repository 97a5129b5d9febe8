// The program image, byte for byte: block order and sizes, the bytes the
// runtime and the debugger read, and the symbol table walked as the
// debugger walks it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "image/program_image.h"
#include "image/variables.h"

namespace {

// Copies the four bytes out instead of dereferencing, because the packed run puts words at odd
// addresses. The symbol entry at offset 25, for example, has its cell address at offset 27, where
// a direct load would be undefined.
uint32_t Word(const void* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
// Keeps the low 32 bits, the width of an address field in the image. The result identifies an
// object only while it lies below 4 GiB, which EveryAddressFieldFitsIn32Bits checks.
uint32_t Addr(const void* p) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}
// Inverse of Addr: the 32-bit field is zero-extended to a pointer, so a field read with Word can
// be followed to its data.
const unsigned char* At(uint32_t address) {
  return reinterpret_cast<const unsigned char*>(static_cast<uintptr_t>(address));
}
// Turns two hex digits into one byte, so "20817e" gives the three bytes 20 81 7E. The digit count
// must be even: with an odd one the step of 2 would jump over the terminator.
std::string Cp932(const char* hex) {
  std::string out;
  for (size_t i = 0; hex[i]; i += 2)
    out += static_cast<char>(std::stoi(std::string(hex + i, 2), nullptr, 16));
  return out;
}

// Walks the run with a moving expected address, so a gap, an overlap or a swapped pair shows by
// name at the block where it starts. The sizes alone fix the places: 10 + 5 bytes put $PvGARY at
// offset 15.
TEST(ProgramImage, BlocksFormOneContiguousRunInTheirOrder) {
  struct Block { const void* at; size_t size; const char* name; };
  const Block blocks[] = {
      {&Q$, 10, "Q$ header"},       {&Q$DIM, 5, "Q$ dimension record"},
      {&$PvGARY, 4, "$PvGARY"},      {$IGBL, 10, "$IGBL"},
      {$PvBET, 352, "$PvBET"},       {$PvCONST, 58, "constant pool"},
      {$PvSTR, 844, "string constants"}, {&$PvDbgGlobal, 4, "$PvDbgGlobal"},
      {$PvSYM, 530, "symbol table"}, {$PvSYM + 530, 4, "end word"},
      {&$PvMCB, 24, "$PvMCB"}};
  const unsigned char* expected = $PvImageRun;
  for (const Block& b : blocks) {
    EXPECT_EQ(static_cast<const void*>(expected), b.at) << b.name;
    // Continues from the block's real address, not the expected one, so one misplaced block
    // doesn't make every later row fail.
    expected = static_cast<const unsigned char*>(b.at) + b.size;
  }
  EXPECT_EQ(static_cast<const void*>(expected), $PvImageRunEnd);
  EXPECT_EQ(Word(At(Addr($PvSYM) + 530)), 0u);  // past the declared table
}

// Checking only the end of each area is enough, since everything inside it lies at a lower
// address.
TEST(ProgramImage, EveryAddressFieldFitsIn32Bits) {
  EXPECT_LE(reinterpret_cast<uintptr_t>($PvImageRunEnd), UINT32_MAX);
  EXPECT_LE(reinterpret_cast<uintptr_t>($PvVarArea + 116), UINT32_MAX);
}

// Cells with a $ name take 12 bytes and the others 4: A$ at 4 is followed by B at 16, and BLK at
// 112 ends the area at 116. The zero check holds only if nothing in the process has written a cell
// before.
TEST(ProgramImage, VariableCellsLieAtTheirOffsetsAndStartZero) {
  struct Cell { const void* at; size_t offset; };
  const Cell cells[] = {{&A, 0},      {&A$, 4},     {&B, 16},  {&AA, 20},
                        {&AA$, 24},   {&C, 36},     {&D, 40},  {&SS, 44},
                        {&G, 48},     {&t0002, 52}, {&I, 56},  {&K, 60},
                        {&EE, 64},    {&t0000, 68}, {&t0001, 72}, {&XX, 76},
                        {&KK, 80},    {&W, 84},     {&X, 88},  {&F1, 92},
                        {&F2, 96},    {&Z$, 100},   {&BLK, 112}};
  for (const Cell& c : cells)
    EXPECT_EQ(static_cast<const unsigned char*>(c.at), $PvVarArea + c.offset)
        << "offset " << c.offset;
  for (size_t i = 0; i < 116; ++i) ASSERT_EQ($PvVarArea[i], 0) << i;
}

TEST(ProgramImage, ArrayBlocksAndGlobalArrayListAreAsLoaded) {
  const unsigned char* header = reinterpret_cast<const unsigned char*>(&Q$);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(header[i], 0);
  const unsigned char* dim = reinterpret_cast<const unsigned char*>(&Q$DIM);
  EXPECT_EQ(dim[0], 1);
  // The word starts one byte into the five-byte record, straight after the leading 1.
  EXPECT_EQ(Word(dim + 1), 0u);
  EXPECT_EQ(Word(&$PvGARY), 0u);  // the packed run leaves it unaligned
  for (int i = 0; i < 10; ++i) EXPECT_EQ($IGBL[i], 0);  // only the end record
}

// Lists only the non-zero bytes but compares all 352, so a stray value at an unlisted offset fails
// as well.
TEST(ProgramImage, SettingsBlockHoldsExactlyItsNonZeroBytes) {
  std::vector<unsigned char> expected(352, 0);
  // Writes consecutive bytes from the given offset without a bounds check; a new row must end
  // within the 352 bytes.
  auto put = [&](size_t at, std::initializer_list<unsigned char> bytes) {
    for (unsigned char b : bytes) expected[at++] = b;
  };
  put(0, {0xFA, 0x18});
  put(30, {0x01, 0x01});
  put(36, {0x50});
  for (int i = 0; i < 5; ++i) put(64 + 2 * i, {0x09, 0x01});
  put(74, {0x11, 0x13});
  put(80, {2, 2, 2, 2, 2});
  put(96, {2});
  put(98, {1});
  put(128, {0x02, 0x01});
  put(133, {1});
  put(141, {0x0A});
  put(224, {0x80, 0x80});
  EXPECT_EQ(std::memcmp($PvBET, expected.data(), 352), 0);
}

// Entries are packed without padding, 4 bytes for a single and 2 for a signed integer: the single
// at 10 ends at 14, where 9999 starts. Hence the copies through memcpy. The listed singles are
// exact in binary, so comparing them with a double is exact too.
TEST(ProgramImage, ConstantPoolHoldsEachEntryAtItsOffset) {
  struct Entry { size_t offset; bool single; double value; };
  const Entry pool[] = {
      {0, true, 0.5},  {4, false, 8},     {6, false, 6},    {8, false, -1},
      {10, true, 11},  {14, false, 9999}, {16, false, 999}, {18, true, 10000},
      {22, true, 4},   {26, true, 130},   {30, false, 40},  {32, false, 7},
      {34, false, 100}, {36, false, 2},   {38, false, 4},   {40, true, 80000},
      {44, false, 5},  {46, true, 120},   {50, false, 170}, {52, false, 17},
      {54, false, 230}, {56, false, -999}};
  for (const Entry& e : pool) {
    if (e.single) {
      float f;
      std::memcpy(&f, $PvCONST + e.offset, 4);
      EXPECT_EQ(f, e.value) << "offset " << e.offset;
    } else {
      int16_t v;
      std::memcpy(&v, $PvCONST + e.offset, 2);
      EXPECT_EQ(v, e.value) << "offset " << e.offset;
    }
  }
  // Raw bytes pin the encoding apart from the typed reads above: -999 is FC19 in 16-bit two's
  // complement and is stored low byte first.
  EXPECT_EQ(Word($PvCONST), 0x3F000000u);  // 0.5
  EXPECT_EQ($PvCONST[56], 0x19);
  EXPECT_EQ($PvCONST[57], 0xFC);  // -999
  EXPECT_EQ(static_cast<const void*>(&$Kf_80000), $PvCONST + 40);
  EXPECT_EQ(static_cast<const void*>(&$Ki_m999), $PvCONST + 56);
}

// A constant is a 12-byte descriptor (zero word, length, text address), followed by its text only
// at the first occurrence. So the second descriptor is at 12 + 58 = 70, while the repeat at 210 is
// followed directly by the one at 222.
TEST(ProgramImage, StringConstantsStoreEachTextOnceInSourceOrder) {
  std::string full;
  for (int i = 0; i < 29; ++i) full += "\x81\xA1";
  // sameAs is the 1-based number of the earlier row that owns the text, or 0 when the row has its
  // own. Inserting a row means renumbering these references.
  struct Literal { size_t offset; size_t length; int sameAs; std::string text; };
  // Builds 29 two-byte characters, with 81 48 at the marked positions and 81 A1 elsewhere. Ranges
  // are 1-based and include both ends, so {12, 19} marks eight characters.
  auto row = [](std::initializer_list<std::pair<int, int>> marks) {
    std::string r;
    for (int pos = 1; pos <= 29; ++pos) {
      bool q = false;
      for (auto [from, to] : marks) q = q || (pos >= from && pos <= to);
      r += q ? "\x81\x48" : "\x81\xA1";
    }
    return r;
  };
  const std::string r2 = row({{12, 19}}), r3 = row({{11, 12}, {19, 20}}),
                    r6 = row({{18, 19}}), r7 = row({{17, 18}}),
                    r8 = row({{15, 16}});
  const Literal literals[] = {
      {0, 58, 0, full},   {70, 58, 0, r2},   {140, 58, 0, r3},
      {210, 58, 3, r3},   {222, 58, 3, r3},  {234, 58, 0, r6},
      {304, 58, 0, r7},   {374, 58, 0, r8},  {444, 58, 1, full},
      {456, 58, 8, r8},   {468, 58, 1, full},
      {480, 47, 0, Cp932("827782cc926c82f093fc97cd82b582c489ba82b382a28142288dc58f89818139393981468f4997b981813939393929")},
      {539, 3, 0, Cp932("20817e")},
      {554, 1, 0, "/"},
      {567, 22, 0, Cp932("826a8264827882f0899f82b582c489ba82b382a28142")},
      {601, 23, 0, std::string(23, ' ')},
      {636, 23, 16, std::string(23, ' ')},
      {648, 38, 0, Cp932("825081449790909482c982e682c182c494e497e192e8909482aa8c8892e882b582dc82b78142")},
      {698, 40, 0, Cp932("825182a982e7825382cd814393c192e882cc94e497e192e8909482c58ec08d7382b582dc82b78142")},
      {750, 30, 0, Cp932("825082a982e7825382cc834c815b82f0899f82b582c489ba82b382a28142")},
      {792, 1, 0, "1"}, {805, 1, 0, "2"}, {818, 1, 0, "3"}, {831, 1, 0, "4"}};
  for (size_t n = 0; n < std::size(literals); ++n) {
    const Literal& l = literals[n];
    const unsigned char* d = $PvSTR + l.offset;
    SCOPED_TRACE("constant no. " + std::to_string(n + 1));
    EXPECT_EQ(Word(d), 0u);
    EXPECT_EQ(Word(d + 4), l.length);
    uint32_t text = Word(d + 8);
    if (l.sameAs == 0) {
      EXPECT_EQ(text, Addr(d + 12)) << "text follows its descriptor";
    } else {
      // Compares the stored addresses, because a second copy of the same text would pass the
      // content check below.
      EXPECT_EQ(text, Word($PvSTR + literals[l.sameAs - 1].offset + 8))
          << "points at the earlier text";
    }
    // The length must come from the descriptor: no terminator separates a text from the next
    // descriptor.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(At(text)), l.length),
              l.text);
  }
  EXPECT_EQ(static_cast<const void*>(&$SBlanks2), $PvSTR + 636);
}

// An entry is 20 fixed bytes plus its name, with the name length in byte 19. The first starts at
// 4, after the size word, and a one-letter name puts the next at 4 + 20 + 1 = 25.
TEST(ProgramImage, SymbolTableWalkVisitsTheTwentyFourVariables) {
  struct Expected { uint8_t type, flags; const void* cell; const char* name; };
  const Expected table[] = {
      {2, 1, &A, "A"},       {0x10, 1, &A$, "A"},   {2, 1, &B, "B"},
      {2, 1, &AA, "AA"},     {0x10, 1, &AA$, "AA"}, {2, 1, &C, "C"},
      {2, 1, &D, "D"},       {2, 1, &SS, "SS"},     {2, 1, &G, "G"},
      {2, 1, &t0002, "t0002"}, {2, 1, &I, "I"},     {2, 1, &K, "K"},
      {2, 1, &EE, "EE"},     {2, 1, &t0000, "t0000"}, {2, 1, &t0001, "t0001"},
      {0x10, 0x11, &Q$, "Q"}, {2, 1, &XX, "XX"},    {2, 1, &KK, "KK"},
      {2, 1, &W, "W"},       {2, 1, &X, "X"},       {2, 1, &F1, "F1"},
      {2, 1, &F2, "F2"},     {0x10, 1, &Z$, "Z"},   {2, 1, &BLK, "BLK"}};
  const uint32_t size = Word($PvSYM);
  // Must be fatal, since this size bounds the walk below. It counts its own four bytes but not the
  // end word.
  ASSERT_EQ(size, 530u);
  const size_t offsets[] = {4, 25, 46, 67, 89, 111, 132, 153, 175, 196, 221, 242,
                            263, 285, 310, 335, 356, 378, 400, 421, 442, 464, 486, 507};
  size_t position = 4, n = 0;
  while (position < size) {
    // Stops the walk before surplus entries would index past the expected rows.
    ASSERT_LT(n, std::size(table));
    const unsigned char* e = $PvSYM + position;
    const Expected& x = table[n];
    SCOPED_TRACE(x.name);
    EXPECT_EQ(position, offsets[n]);
    EXPECT_EQ(e[0], x.type);
    EXPECT_EQ(e[1], x.flags);
    EXPECT_EQ(Word(e + 2), Addr(x.cell));
    EXPECT_EQ(Word(e + 6), 0u);
    EXPECT_EQ(Word(e + 10), x.flags == 0x11 ? Addr(&Q$DIM) : 0u);
    for (int i = 14; i < 19; ++i) EXPECT_EQ(e[i], 0);
    // Names are stored without the $, so A and A$ both read "A" and only the type byte, 2 or 0x10,
    // tells them apart.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e + 20), e[19]), x.name);
    position += 20u + e[19];
    ++n;
  }
  // Landing exactly on the size shows that the last name doesn't run over the end: 507 + 20 + 3 =
  // 530.
  EXPECT_EQ(position, size);
  EXPECT_EQ(n, 24u);
  EXPECT_EQ(Word(&$PvDbgGlobal), 0u);  // unaligned in the packed run
  EXPECT_EQ(static_cast<const void*>($PvSYM), reinterpret_cast<unsigned char*>(&$PvDbgGlobal) + 4);
}

TEST(ProgramImage, ModuleControlBlockNamesTheModule) {
  const unsigned char* m = reinterpret_cast<const unsigned char*>(&$PvMCB);
  EXPECT_EQ(Word(m), 0u);
  EXPECT_EQ(Word(m + 4), Addr($PvVarArea));
  EXPECT_EQ(Word(m + 8), Addr($PvSYM));
  // The name length is a 16-bit value, low byte first. The nine characters start at 14, which puts
  // the terminator at 23.
  EXPECT_EQ(m[12] | (m[13] << 8), 9);
  EXPECT_STREQ(reinterpret_cast<const char*>(m + 14), "kamvo.bas");
  EXPECT_EQ(m[23], 0);
}

}  // namespace
