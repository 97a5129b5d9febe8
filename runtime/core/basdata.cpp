// The runtime's shared data block. Zero at load, as the debugger bridge
// and the program expect.
#include "basic/basdata.h"

extern "C" {
BasData $Pvbasdata = {};
}
