// The program's icon "K4R7DFLT": a black box with a yellow question mark,
// the drill's own picture, at 32x32 and 16x16 in 16 colours.
#include "default_icon.h"

#include "icon_encoder.h"

namespace kamvo::resources {
namespace {

// One string per pixel row and one character per pixel, so the picture can be read and edited in
// place. The array bound allows no more than 32 strings, but a missing one would become a null
// pointer, and the type does not fix a string's length: keep 32 rows of 32 characters.
constexpr const char* kLarge[32] = {
    "................................",
    ".gggggggggggggggggggggggggggggg.",
    ".gllllllllllllllllllllllllllllg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkyyyyyyyykkkkkkkkklg.",
    ".glkkkkkkkyyyyyyyyyyyykkkkkkklg.",
    ".glkkkkkkyyyyoooooyyyyykkkkkklg.",
    ".glkkkkkkyyyokkkkkyyyyokkkkkklg.",
    ".glkkkkkkyyyokkkkkkyyyokkkkkklg.",
    ".glkkkkkkkoookkkkkkyyyokkkkkklg.",
    ".glkkkkkkkkkkkkkkkyyyyokkkkkklg.",
    ".glkkkkkkkkkkkkkkyyyyokkkkkkklg.",
    ".glkkkkkkkkkkkkyyyyyokkkkkkkklg.",
    ".glkkkkkkkkkkkyyyyookkkkkkkkklg.",
    ".glkkkkkkkkkkkyyyokkkkkkkkkkklg.",
    ".glkkkkkkkkkkkyyyokkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkoookkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkkkyyyykkkkkkkkkkklg.",
    ".glkkkkkkkkkkkyyyyokkkkkkkkkklg.",
    ".glkkkkkkkkkkkyyyyokkkkkkkkkklg.",
    ".glkkkkkkkkkkkkooookkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".glkkkkkkkkkkkkkkkkkkkkkkkkkklg.",
    ".gllllllllllllllllllllllllllllg.",
    ".gggggggggggggggggggggggggggggg.",
    "................................",
};

// Drawn separately, not scaled from the large picture: the frame is a single g line without the
// inner l line, which leaves 12 by 12 pixels for the mark.
constexpr const char* kSmall[16] = {
    "................",
    ".gggggggggggggg.",
    ".gkkkkkkkkkkkkg.",
    ".gkkkyyyyykkkkg.",
    ".gkkyyoooyykkkg.",
    ".gkkyokkkyyokkg.",
    ".gkkkokkkyyokkg.",
    ".gkkkkkkyyookkg.",
    ".gkkkkkyyookkkg.",
    ".gkkkkkyyokkkkg.",
    ".gkkkkkkookkkkg.",
    ".gkkkkkyykkkkkg.",
    ".gkkkkkyyokkkkg.",
    ".gkkkkkkookkkkg.",
    ".gggggggggggggg.",
    "................",
};

}  // namespace

// Encoded at compile time, so the bytes are a constant. The 744 bytes are a 40-byte header, 16
// colours of 4 bytes, 32 rows of 16 bytes at 4 bits a pixel, and a 128-byte mask.
constexpr std::array<uint8_t, kLargeIconBytes> kDefaultIconLarge =
    EncodeIcon(kLarge);
// Here 40 + 64 + 128 + 64 = 296 bytes; mask rows are padded from 2 bytes to 4.
constexpr std::array<uint8_t, kSmallIconBytes> kDefaultIconSmall =
    EncodeIcon(kSmall);

// The group directory: reserved 0, type 1 (icon), two entries of
// width, height, colours, reserved, planes, bits, bytes, identifier.
constexpr std::array<uint8_t, kIconGroupBytes> kDefaultIconGroup = {
    0, 0, 1, 0, 2, 0,
    32, 32, 16, 0, 1, 0, 4, 0, 0xE8, 0x02, 0, 0, kLargeIconId, 0,
    16, 16, 16, 0, 1, 0, 4, 0, 0x28, 0x01, 0, 0, kSmallIconId, 0,
};
// The directory spells these sizes low byte first, 0xE8, 0x02 for 0x02E8. The check compares its
// own literals, so a new size must be changed both here and in the directory.
static_assert(0x02E8 == kLargeIconBytes && 0x0128 == kSmallIconBytes);

}  // namespace kamvo::resources
