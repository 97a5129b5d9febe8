// The program image's blocks, under their own names, as the compiled
// module and the tests reach them. The bytes are defined in
// program_image.S; see there for the layout.
#pragma once
#include <cstdint>

#include "basic/types.h"

extern "C" {

// Unaligned views: the blocks are packed, so a pool entry or a cell may
// lie at any byte offset of the run.
typedef float BasSingleU __attribute__((aligned(1)));
typedef int16_t BasInt16U __attribute__((aligned(1)));
typedef uint32_t BasWordU __attribute__((aligned(1)));

extern unsigned char $PvVarArea[116];
extern unsigned char $PvImageRun[];
extern unsigned char $PvImageRunEnd[];
extern BasArrayHeader Q$;
extern BasDimRecord Q$DIM;
extern BasWordU $PvGARY;
extern unsigned char $IGBL[10];
extern const unsigned char $PvBET[352];
extern const unsigned char $PvCONST[58];
extern const unsigned char $PvSTR[844];
extern BasWordU $PvDbgGlobal;
extern const unsigned char $PvSYM[530];
extern const BasMCB $PvMCB;

}  // extern "C"
