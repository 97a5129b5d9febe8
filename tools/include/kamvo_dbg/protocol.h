// kamvo-dbg's own protocol with its two libraries, over what the program's
// bridge hands them: the request kamvo-dbg leaves in the shared block's
// request area, the record "SC_DbgWtc" leaves in the work buffer for
// "DbgAnzPcode", and the answer "DbgAnzPcode" writes into DbgAnswer.
#pragma once
#include <cstdint>

extern "C" {

constexpr uint32_t kDbgRequestMagic = 0x5152564B;  // "KVRQ"
constexpr uint32_t kDbgWorkMagic = 0x4B52564B;     // "KVRK"
constexpr int kDbgNameBytes = 64;
constexpr int kDbgTextBytes = 256;

// At offset 4 of the shared block (the request and answer area).
struct DbgValueRequest {
  uint32_t dwMagic;
  uint32_t fSubscript;  // 1: nSubscript selects an array element
  int32_t nSubscript;
  char szName[kDbgNameBytes];  // BASIC name; a trailing '$' means a string
};

// In the work buffer, from "SC_DbgWtc" to "DbgAnzPcode".
struct DbgWorkRecord {
  uint32_t dwMagic;
  uint32_t dwType;  // 0x02 single, 0x10 string
  uint64_t qwCell;  // address of the value: single or BasStringDesc
};

// DbgAnswer, 272 bytes; the bridge stores 0 into dwError on success.
struct DbgValueAnswer {
  uint32_t dwType;    // 0x02 single, 0x10 string
  uint32_t dwError;
  uint32_t dwLength;  // length of the value's text in bytes
  uint32_t dwShown;   // bytes of it in achText (a string may be longer)
  char achText[kDbgTextBytes];  // a number in ASCII; a string in Shift-JIS
};
static_assert(sizeof(DbgValueAnswer) == 272);

// What "SC_DbgWtc" returns.
enum : int32_t {
  kWtcOk = 0,
  kWtcNoSuchName = 1,
  kWtcNotAnArray = 2,
  kWtcNeedsSubscript = 3,
  kWtcSubscriptRange = 4,
  kWtcNotDimensioned = 5,
  kWtcBadRequest = 6,
  kWtcNoSymbolTable = 7,
};

// What "DbgAnzPcode" returns.
enum : int32_t {
  kAnzOk = 0,
  kAnzBadWork = 1,
  kAnzNoText = 2,
};

}  // extern "C"
