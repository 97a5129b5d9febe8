// The frame's accessor for the runtime's shared data block, and the layout
// facts that main_frame.S relies on.
#include <cstddef>

#include "basic/basdata.h"
#include "startup/main_frame.h"

static_assert(offsetof(BasData, pMainFrame) == 136,
              "main_frame.S writes pMainFrame at offset 136");
static_assert(offsetof(BasData, pfnBasEnd) == 144,
              "main_frame.S writes pfnBasEnd at offset 144");

extern "C" BasData* $PbGetBasdataAdr() { return &$Pvbasdata; }
