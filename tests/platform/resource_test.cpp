// The executable's resources and the icons made from them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "win/resource.h"
#include "win/system.h"

namespace {

const HMODULE self = GetModuleHandleA(nullptr);

// Copies one resource of this executable into a vector. FindResourceExA takes the type before the
// name, the reverse of this helper's parameters. A resource that is not found gives an empty
// vector, which the tests use to check for absence.
std::vector<uint8_t> Bytes(LPCSTR name, LPCSTR type, WORD language = 1041) {
  HRSRC r = FindResourceExA(self, type, name, language);
  if (!r) return {};
  auto* p = static_cast<const uint8_t*>(LockResource(LoadResource(self, r)));
  return std::vector<uint8_t>(p, p + SizeofResource(self, r));
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  // Little-endian: the bytes 28 00 00 00 give 40. The top byte is widened first because shifting
  // 0x80 or more left by 24 would not fit a signed int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

TEST(Resources, DataResourcesHoldTheirExactBytesInJapanese) {
  EXPECT_EQ(Bytes("K4R7ICONLIST", RT_RCDATA),
            (std::vector<uint8_t>{'O', 'V', 3, 0, 'K', '4', 'r', '7', 'd', 'f',
                                  'l', 't', '.', 'I', 'C', 'O', 0}));
  EXPECT_EQ(Bytes("ov$versioninfo", RT_RCDATA),
            (std::vector<uint8_t>{'O', 'V', 0, 0, 5, 0, 16, 0}));
  // An English (1033) lookup must not fall back to the Japanese entry.
  EXPECT_TRUE(Bytes("K4R7ICONLIST", RT_RCDATA, 1033).empty());
  EXPECT_EQ(FindResourceA(self, "K4R7NOTHERE", RT_RCDATA), nullptr);
}

TEST(Resources, IconGroupNamesTwo16ColourImagesOfStandardSize) {
  auto group = Bytes("K4r7dflt", RT_GROUP_ICON);
  // A 6-byte header and two 14-byte entries make 34. Stopping on a mismatch keeps the reads below
  // in bounds.
  ASSERT_EQ(group.size(), 34u);
  EXPECT_EQ(group[4], 2);  // two images
  // Each size is header + palette + colour rows + mask rows: 40 + 64 + 512 + 128 = 744 for side
  // 32. For side 16 it is 40 + 64 + 128 + 64 = 296, since each 2-byte mask row is padded to 4.
  struct Expect { int side; uint32_t bytes; uint16_t id; } images[] = {{32, 744, 1}, {16, 296, 2}};
  for (int i = 0; i < 2; ++i) {
    const uint8_t* e = group.data() + 6 + 14 * i;
    EXPECT_EQ(e[0], images[i].side);
    EXPECT_EQ(e[2], 16);
    EXPECT_EQ(e[6], 4);  // bits per pixel
    EXPECT_EQ(e[8] | e[9] << 8, static_cast<int>(images[i].bytes));
    EXPECT_EQ(e[12] | e[13] << 8, images[i].id);
    auto image = Bytes(MAKEINTRESOURCEA(images[i].id), RT_ICON);
    ASSERT_EQ(image.size(), images[i].bytes);
    EXPECT_EQ(U32(image, 0), 40u);                                  // header size
    EXPECT_EQ(U32(image, 4), static_cast<uint32_t>(images[i].side));
    EXPECT_EQ(U32(image, 8), static_cast<uint32_t>(2 * images[i].side));  // XOR + AND
    EXPECT_EQ(image[14], 4);
  }
}

TEST(Icons, LoadIconIgnoresCaseSharesTheIconAndGivesItsPixels) {
  HICON icon = LoadIconA(self, "K4r7dflt");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIconA(self, "k4r7DFLT"), icon);
  EXPECT_EQ(LoadIconA(self, "NoSuchIcon"), nullptr);
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(kamvo::platform::GetIconPixels(icon, &px, &w, &h));
  ASSERT_EQ(w, 32);
  ASSERT_EQ(h, 32);
  EXPECT_EQ(px[0], 0u);                      // transparent corner
  EXPECT_EQ(px[16 * 32 + 16] >> 24, 0xFFu);  // opaque inside the box
  int yellow = 0;
  // Pixels are alpha, red, green, blue from the top byte down, so this counts opaque pure yellow
  // only.
  for (uint32_t p : px) yellow += p == 0xFFFFFF00u;
  EXPECT_GT(yellow, 40);                     // the question mark
}

TEST(Icons, TheStandardApplicationIconNeedsNoInstance) {
  HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(kamvo::platform::GetIconPixels(icon, nullptr, nullptr, nullptr));
  // The executable does hold this icon, but a null instance must not search it.
  EXPECT_EQ(LoadIconA(nullptr, "K4R7DFLT"), nullptr);
  EXPECT_FALSE(kamvo::platform::GetIconPixels(reinterpret_cast<HICON>(0x1234), nullptr, nullptr, nullptr));
}

}  // namespace
