// Data shapes shared by the compiled program and the BASIC runtime.
//
// Every record here is packed and little-endian with 32-bit address fields:
// the runtime and the debugger read them byte for byte. The executable is
// linked at a fixed address below 4 GiB, so a static object's address fits.
#pragma once
#include <cstdint>

extern "C" {

// A string value: the text lies in the runtime's string space (or, for a
// constant, directly after the descriptor in the image).
struct __attribute__((packed)) BasStringDesc {
  uint32_t dwOwner;   // 0 at load; the runtime's afterwards
  uint32_t dwLength;  // bytes
  uint32_t dwText;    // address of the first byte; 0 for an empty variable
};
static_assert(sizeof(BasStringDesc) == 12);

// Built by compiled code for DIM and for every element access.
struct __attribute__((packed)) BasArrayRef {
  uint32_t dwType;      // 0x110 for a string array
  uint32_t dwElemSize;  // 12 for string elements
  uint32_t dwHeader;    // address of the 10-byte array header
  uint32_t dwDimRec;    // address of the dimension record
  uint32_t dwValue;     // DIM: upper bound; element access: subscript
};
static_assert(sizeof(BasArrayRef) == 20);

// The 10-byte array header. The runtime fills it at DIM: dwData points at
// the elements, dwCount holds their number (upper bound + 1).
struct __attribute__((packed)) BasArrayHeader {
  uint8_t bFlags0;
  uint8_t bFlags1;
  uint32_t dwData;
  uint32_t dwCount;
};
static_assert(sizeof(BasArrayHeader) == 10);

// The dimension record after the header: number of dimensions, then the
// upper bound of the one dimension (filled at DIM).
struct __attribute__((packed)) BasDimRecord {
  uint8_t bDims;
  uint32_t dwUpper;
};
static_assert(sizeof(BasDimRecord) == 5);

// Input list for INPUT: one variable.
struct __attribute__((packed)) BasInputList {
  uint32_t dwCount;
  uint32_t dwCell;
  uint32_t dwType;  // 0x10: string
};

// The module control block.
struct __attribute__((packed)) BasMCB {
  uint32_t dwReserved;
  uint32_t dwVarArea;
  uint32_t dwDebugTable;
  uint16_t wNameLength;
  char szName[10];  // "kamvo.bas" and its terminator
};
static_assert(sizeof(BasMCB) == 24);

// One entry of the debug symbol table, followed by bNameLength name bytes.
struct __attribute__((packed)) BasDebugSymbol {
  uint8_t bType;    // 0x02 single, 0x10 string
  uint8_t bFlags;   // 0x01 simple, 0x11 array
  uint32_t dwAddress;
  uint8_t abZero1[4];
  uint32_t dwDimRec;
  uint8_t abZero2[5];
  uint8_t bNameLength;
  // char name[bNameLength];
};
static_assert(sizeof(BasDebugSymbol) == 20);

enum : uint8_t { kBasTypeSingle = 0x02, kBasTypeString = 0x10 };
enum : uint8_t { kBasSymSimple = 0x01, kBasSymArray = 0x11 };

}  // extern "C"
