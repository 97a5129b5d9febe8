// The program's icon images and their group directory.
#pragma once
#include <array>
#include <cstdint>

namespace kamvo::resources {

inline constexpr uint16_t kLargeIconId = 1;  // 32x32, 744 bytes
inline constexpr uint16_t kSmallIconId = 2;  // 16x16, 296 bytes
inline constexpr unsigned kLargeIconBytes = 744;
inline constexpr unsigned kSmallIconBytes = 296;
inline constexpr unsigned kIconGroupBytes = 6 + 2 * 14;

extern const std::array<uint8_t, kLargeIconBytes> kDefaultIconLarge;
extern const std::array<uint8_t, kSmallIconBytes> kDefaultIconSmall;
extern const std::array<uint8_t, kIconGroupBytes> kDefaultIconGroup;

}  // namespace kamvo::resources
