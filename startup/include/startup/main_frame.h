// The main program frame (main_frame.S) and the compiled main program it
// runs.
#pragma once
#include "basic/basdata.h"

extern "C" {
void $PbBMAIN();                          // runs $BAS_MAIN; returns after END
void $PbBAS_END();                        // END landing point, not a routine
BasData* $PbGetBasdataAdr();
void $PbWalkGlobalArrays(const void* list);
void $BAS_MAIN();                         // the compiled module
extern void* $EXIT_ESP;
extern void* $EXIT_EBP;
}
