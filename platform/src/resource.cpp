// Resources compiled into the executable, and icons.
//
// | Function        | Status                                               |
// |-----------------|------------------------------------------------------|
// | FindResourceA,  | the executable's resources (module null or its own   |
// | FindResourceExA | handle); text names and types compared without       |
// |                 | regard to case, numbers as numbers; "#n" names       |
// |                 | are not parsed                                       |
// | LoadResource,   | full: the data stays where the executable keeps it   |
// | LockResource,   |                                                      |
// | SizeofResource  |                                                      |
// | LoadIconA       | an icon group of the executable (its 32x32 image, or |
// |                 | the largest), shared per name; with a null instance  |
// |                 | IDI_APPLICATION only                                 |
// | GetIconPixels   | (front end side) 32-bit pixels of a loaded icon      |
#include <strings.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform_state.h"
#include "win/resource.h"
#include "win/system.h"

namespace kamvo::platform::internal {
namespace {

struct Icon {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  // top row first
};

// Icons are shared: loading the same name twice gives the same handle, as
// LoadIconA's icons are on Windows. They live as long as the process.
std::map<std::string, std::unique_ptr<Icon>>& IconCache() {
  static auto* cache = new std::map<std::string, std::unique_ptr<Icon>>;
  return *cache;
}

bool IsOwnModule(HMODULE module) {
  return !module || module == GetModuleHandleA(nullptr);
}

bool SameName(LPCSTR a, LPCSTR b) {
  if (IsIntName(a) || IsIntName(b)) return a == b;
  return strcasecmp(a, b) == 0;
}

const ResourceEntry* Find(LPCSTR type, LPCSTR name, bool anyLanguage,
                          WORD language) {
  for (unsigned i = 0; i < kamvo_resource_count; ++i) {
    const ResourceEntry& e = kamvo_resource_section[i];
    if (SameName(e.type, type) && SameName(e.name, name) &&
        (anyLanguage || e.language == language))
      return &e;
  }
  return nullptr;
}

uint32_t Read32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Decodes an icon image: BITMAPINFOHEADER with doubled height, palette,
// XOR bitmap, AND mask, both bottom row first.
bool DecodeIconImage(const uint8_t* data, size_t size, Icon* icon) {
  if (size < 40 || Read32(data) < 40) return false;
  uint32_t headerSize = Read32(data);
  int width = static_cast<int32_t>(Read32(data + 4));
  int height = static_cast<int32_t>(Read32(data + 8)) / 2;
  int bits = Read16(data + 14);
  if (width <= 0 || height <= 0 || width > 256 || height > 256) return false;
  if (bits != 1 && bits != 4 && bits != 8) return false;
  uint32_t colours = Read32(data + 32);
  if (colours == 0) colours = 1u << bits;
  const uint8_t* palette = data + headerSize;
  size_t xorStride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  size_t andStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const uint8_t* xorBits = palette + colours * 4;
  const uint8_t* andBits = xorBits + xorStride * height;
  if (andBits + andStride * height > data + size) return false;
  icon->width = width;
  icon->height = height;
  icon->argb.assign(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    const uint8_t* xr = xorBits + xorStride * (height - 1 - y);
    const uint8_t* ar = andBits + andStride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      unsigned index;
      if (bits == 8) index = xr[x];
      else if (bits == 4) index = (xr[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
      else index = (xr[x / 8] >> (7 - x % 8)) & 1;
      bool transparent = (ar[x / 8] >> (7 - x % 8)) & 1;
      const uint8_t* c = palette + 4 * (index < colours ? index : 0);  // B G R 0
      uint32_t rgb = (c[2] << 16) | (c[1] << 8) | c[0];
      icon->argb[static_cast<size_t>(y) * width + x] =
          transparent ? 0 : (0xFF000000u | rgb);
    }
  }
  return true;
}

// Picks the 32x32 image of a group (else the largest) and decodes it.
std::unique_ptr<Icon> LoadGroupIcon(const ResourceEntry* group) {
  const uint8_t* g = static_cast<const uint8_t*>(group->data);
  if (group->size < 6 || Read16(g + 2) != 1) return nullptr;
  unsigned count = Read16(g + 4);
  if (group->size < 6 + 14 * count) return nullptr;
  int bestId = -1, bestSize = -1;
  for (unsigned i = 0; i < count; ++i) {
    const uint8_t* e = g + 6 + 14 * i;
    int size = e[0] ? e[0] : 256;
    int score = size == 32 ? 1000 : size;
    if (score > bestSize) {
      bestSize = score;
      bestId = Read16(e + 12);
    }
  }
  if (bestId < 0) return nullptr;
  const ResourceEntry* image = Find(RT_ICON, MAKEINTRESOURCEA(bestId), true, 0);
  if (!image) return nullptr;
  auto icon = std::make_unique<Icon>();
  if (!DecodeIconImage(static_cast<const uint8_t*>(image->data), image->size,
                       icon.get()))
    return nullptr;
  return icon;
}

// The platform's own application icon: a small white window with a blue
// title bar on a transparent ground.
std::unique_ptr<Icon> MakeApplicationIcon() {
  auto icon = std::make_unique<Icon>();
  icon->width = icon->height = 32;
  icon->argb.assign(32 * 32, 0);
  for (int y = 4; y < 28; ++y)
    for (int x = 2; x < 30; ++x) {
      bool frame = y == 4 || y == 27 || x == 2 || x == 29;
      uint32_t c = frame ? 0xFF000000u : (y < 10 ? 0xFF000080u : 0xFFFFFFFFu);
      icon->argb[static_cast<size_t>(y) * 32 + x] = c;
    }
  return icon;
}

HICON Cached(const std::string& key, std::unique_ptr<Icon> (*make)(const void*),
             const void* arg) {
  auto& cache = IconCache();
  auto it = cache.find(key);
  if (it == cache.end()) {
    std::unique_ptr<Icon> icon = make(arg);
    if (!icon) return nullptr;
    it = cache.emplace(key, std::move(icon)).first;
  }
  return reinterpret_cast<HICON>(it->second.get());
}

}  // namespace

void ResetIcons() {
  // Handles already given out stay valid: icons are never freed.
}

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

// Finds a resource of the executable in any language.
extern "C" HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  if (!IsOwnModule(module) || !name || !type) {
    SetLastErrorCode(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  const ResourceEntry* e = Find(type, name, true, 0);
  if (!e) SetLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
  return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(e));
}

// Finds a resource in one language (LANG_NEUTRAL: any).
extern "C" HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type,
                                        LPCSTR name, WORD language) {
  if (!IsOwnModule(module) || !name || !type) {
    SetLastErrorCode(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  const ResourceEntry* e = Find(type, name, language == LANG_NEUTRAL, language);
  if (!e) SetLastErrorCode(ERROR_RESOURCE_LANG_NOT_FOUND);
  return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(e));
}

// The resource's data (it needs no loading: it is part of the image).
extern "C" HGLOBAL WINAPI LoadResource(HMODULE, HRSRC resource) {
  if (!resource) return nullptr;
  auto* e = reinterpret_cast<const ResourceEntry*>(resource);
  return reinterpret_cast<HGLOBAL>(const_cast<void*>(e->data));
}

// The address of loaded resource data.
extern "C" LPVOID WINAPI LockResource(HGLOBAL data) { return data; }

// The resource's size in bytes; 0 for null.
extern "C" DWORD WINAPI SizeofResource(HMODULE, HRSRC resource) {
  if (!resource) return 0;
  return reinterpret_cast<const ResourceEntry*>(resource)->size;
}

// An icon group of the executable, or with a null instance the standard
// IDI_APPLICATION icon; null when there is no such icon.
extern "C" HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (!name) return nullptr;
  if (!instance) {
    if (name != IDI_APPLICATION) return nullptr;
    return Cached("\x01IDI_APPLICATION",
                  [](const void*) { return MakeApplicationIcon(); }, nullptr);
  }
  if (!IsOwnModule(instance)) {
    SetLastErrorCode(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  const ResourceEntry* group = Find(RT_GROUP_ICON, name, true, 0);
  if (!group) {
    SetLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  std::string key = "\x02" + std::to_string(reinterpret_cast<uintptr_t>(group));
  return Cached(key, [](const void* g) {
    return LoadGroupIcon(static_cast<const ResourceEntry*>(g));
  }, group);
}

namespace kamvo::platform {

bool GetIconPixels(HICON icon, std::vector<uint32_t>* pixels, int* width,
                   int* height) {
  for (auto& [key, value] : IconCache()) {
    if (reinterpret_cast<HICON>(value.get()) != icon) continue;
    if (pixels) *pixels = value->argb;
    if (width) *width = value->width;
    if (height) *height = value->height;
    return true;
  }
  return false;
}

}  // namespace kamvo::platform
