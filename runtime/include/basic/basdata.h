// $Pvbasdata: the runtime's shared data block, as the program sees it.
//
// Fields that hold addresses or handles are pointer-sized: this block's
// layout is the runtime's own, and the mapped view or a loaded library may
// lie anywhere in a 64-bit address space. The bridge's ten words form one
// run in their fixed order, after pCurMcb, dwWtcParam and dwAnzParam.
#pragma once
#include <cstdint>

extern "C" {

struct BasData {
  uint16_t wCurLine;   // line last passed to $PbSetCurLineDbg
  uint16_t wExitCode;  // becomes the process exit code

  uintptr_t pCurMcb;     // module control block of the running module
  uintptr_t dwWtcParam;  // handed to the debugger's "SC_DbgWtc" unread
  uintptr_t dwAnzParam;  // handed to the debugger's "DbgAnzPcode" unread

  // The debugger bridge's state, in this order.
  uintptr_t pDbgGlobal;
  uintptr_t fDbgMode;
  uintptr_t pfnDbgEnd;
  uintptr_t hDbgMapping;
  uintptr_t pDbgView;
  uintptr_t hWtcLib;
  uintptr_t pfnDbgWtc;
  uintptr_t hAnzLib;
  uintptr_t pfnDbgAnzPcode;
  uintptr_t hDbgWork;

  uintptr_t pMainMcb;    // written by WinMain
  uintptr_t hInst;       // written by WinMain
  uintptr_t lpCmdLine;   // written by WinMain; the text is not copied
  uintptr_t pMainFrame;  // written by the main frame
  uintptr_t pfnBasEnd;   // END landing address, written by the main frame

  char szAppName[264];  // file-name part of any path up to 261 characters
};

extern BasData $Pvbasdata;

}  // extern "C"
