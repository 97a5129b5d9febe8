// The executable's resource section: the icon group with its two images,
// and the two data resources, all in language 1041 (Japanese).
#include "default_icon.h"
#include "win/resource.h"

namespace {

constexpr WORD kJapanese = 1041;

// "OV", a 16-bit 3, then the icon's file name with its terminator.
constexpr uint8_t kIconList[17] = {'O', 'V', 3,   0,   'K', '4', 'r', '7', 'd',
                                   'f', 'l', 't', '.', 'I', 'C', 'O', 0};

// "OV", then the 16-bit values 0, 5 and 16.
constexpr uint8_t kVersionInfo[8] = {'O', 'V', 0, 0, 5, 0, 16, 0};

}  // namespace

using namespace kamvo::resources;

extern "C" const ResourceEntry kamvo_resource_section[] = {
    {RT_GROUP_ICON, "K4R7DFLT", kJapanese, kDefaultIconGroup.data(), kIconGroupBytes},
    {RT_ICON, MAKEINTRESOURCEA(kLargeIconId), kJapanese, kDefaultIconLarge.data(),
     kLargeIconBytes},
    {RT_ICON, MAKEINTRESOURCEA(kSmallIconId), kJapanese, kDefaultIconSmall.data(),
     kSmallIconBytes},
    {RT_RCDATA, "K4R7ICONLIST", kJapanese, kIconList, sizeof kIconList},
    {RT_RCDATA, "OV$VERSIONINFO", kJapanese, kVersionInfo, sizeof kVersionInfo},
};

extern "C" const unsigned kamvo_resource_count =
    sizeof kamvo_resource_section / sizeof kamvo_resource_section[0];
