// The BASIC runtime library's operations, as the compiled program and its
// start-up, window and debugger code call them.
//
// Numeric operations pass the working value (a double) in and out
// explicitly: what the original kept on the floating-point stack is an
// argument and a result here. $PsGOSUB and $PsRETURN hand back the code
// address at which the compiled program continues; the runtime alone keeps
// the return points. $PsEND and every run-time error leave through the END
// landing point published in $Pvbasdata.pfnBasEnd and never return.
#pragma once
#include <cstdint>

#include "basic/basdata.h"
#include "basic/call_observer.h"
#include "basic/types.h"
#include "win/types.h"

extern "C" {

// --- Module and line ----------------------------------------------------
void $PbSetMcbMain(const BasMCB* mcb);
void $PbSetMcb(const BasMCB* mcb);
void $PbCheckTrapMsg();  // the statement check: pending messages, pacing
void $PbSetCurLineDbg(uint32_t line);

// --- Statements -----------------------------------------------------------
void $PsCONSOLE(int32_t unit, int32_t first, int32_t count, int32_t mask);
void $PsWINDOW1(int32_t unit, int32_t a, int32_t b, int32_t x1, int32_t y1,
                float x2, float y2);
void $PsCOLOR(int32_t unit, int32_t fore, int32_t back, int32_t border,
              int32_t graph, int32_t mask);
void $PsCLS(int32_t unit, int32_t mode);
void $PsLOCATE(int32_t unit, int16_t column, int16_t row, int32_t cursor,
               int32_t mask);
void $PsSYMBOL40(int32_t unit, int32_t a, float x, float y, int32_t sizeX,
                 int32_t sizeY, int32_t colour, int32_t angle, int32_t mode,
                 int32_t kind);
void $PsBEEP();
void $PsPRINTs(int32_t unit);
void $PsPRINT5(int32_t separator);
void $PsPRINTend();
void $PsINPUTs(int32_t unit, int32_t prompt);
void $PsINPUT(const BasInputList* list);
void $PsDIM(const BasArrayRef* ref);
void $PaRandomize(int32_t seed);
void* $PsGOSUB(void* target, void* returnPoint);  // returns target
void* $PsRETURN();                                 // returns the return point
[[noreturn]] void $PsEND(int32_t code);

// --- String stack -----------------------------------------------------------
void $PbFldConst(const BasStringDesc* constant);
void $PbFldVar5(const BasStringDesc* cell);
void $PbFldNull();
void $PfSTR244(float value);
void $PfINKEY24(int32_t unit);
void $PfRIGHT24(int32_t count);
void $PbAdd5();
void $PbStVar5(BasStringDesc* cell);
int32_t $PbCMP5();  // 0 when equal; <0 or >0 by byte order otherwise
int32_t $PfLEN();
double $PfVAL();
void $PbSetVar5(BasStringDesc* cell, const BasStringDesc* constant);
BasStringDesc* $PbAryVarAdr(const BasArrayRef* ref);

// --- Numbers ----------------------------------------------------------------
double $PaRnd(double value);
double $PnFInt(double value);
double $PnFSgn(double value);
int32_t $PfTIME();
// The check after every arithmetic step and every store: Overflow unless
// the value is finite. Its common case is inline. A call here would sit
// between the load and the store of a loop counter, on the chain that links
// one delay pass to the next, and would cost the drill's pauses half again
// their length; a finite value with nobody recording needs no call.
double $PnErrSetCalChecked(double value);  // records the call, raises
inline __attribute__((always_inline)) double $PnErrSetCal(double value) {
  // One comparison covers infinity, no number (NaN compares false) and a
  // recording observer (the limit is then below zero).
  if (__builtin_expect(
          !(__builtin_fabs(value) <= kamvo::runtime::g_inline_check_limit), 0))
    return $PnErrSetCalChecked(value);
  return value;
}
void $PbChk0Div(int32_t divisor);   // Division by zero unless non-zero
int16_t $PbFstInt(double value);
int32_t $PbFstLng(double value);
float $PbFstSng(double value);
double $PbFldLng(int32_t value);

// --- Start-up and host ------------------------------------------------------
void $PbGetBetData(const void* bet);
void $PbSetCTRL_C();
BOOL $PbInitInst(HINSTANCE instance, int showCommand, void* status);
uint32_t $PbCnvBErr(uint32_t error);
void $PbIniErr(uint32_t code);
void $PbFreeDCBArea();
void $PbExecuteOnTerminateProc(int32_t flag);
const char* $PbFileInPath(const char* path);
void $PxKeyInit();
void $PxLptInit();
void $PxGrpInit();
void $PxComInit();
void $PxTxtInit();
void $PxScrInit();
void $PxCalInit();
void $PbBasEnd();
BOOL $PbRegisterCtrlClass(HINSTANCE instance);
LRESULT $PbDefWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HWND $PbGetMain();
const char* $PbGetBasRegKey();
BOOL $PcInit();
BOOL $PbAbort();
HWND $PbGetActWin();
BOOL $PbTransAccel(void* message);

}  // extern "C"
