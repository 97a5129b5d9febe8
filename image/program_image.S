// The program image: the static blocks through which the compiled module,
// the runtime and the debugger see the program. Byte layouts are fixed for
// the runtime and the debugger; every block is packed and little-endian and
// every address field is 32 bits wide (the executable is linked below 4 GiB).
//
// Layout: the variable area stands apart; all other blocks form one
// contiguous run in this order: array header and dimension record of Q$,
// $PvGARY, $IGBL, $PvBET, constant pool, string constants, $PvDbgGlobal,
// symbol table, end word, $PvMCB.

        .section .note.GNU-stack,"",@progbits

// ---------------------------------------------------------------------------
// Variable area, 116 bytes, zero at load. Numbers are single-precision
// cells, strings 12-byte descriptors that only the runtime writes.
        .bss
        .balign 16
        .globl "$PvVarArea"
        .type "$PvVarArea", @object
        .size "$PvVarArea", 116
"$PvVarArea":
        .globl "A"
        .type "A", @object
        .size "A", 4
"A":     // offset 0
        .skip 4
        .globl "A$"
        .type "A$", @object
        .size "A$", 12
"A$":     // offset 4
        .skip 12
        .globl "B"
        .type "B", @object
        .size "B", 4
"B":     // offset 16
        .skip 4
        .globl "AA"
        .type "AA", @object
        .size "AA", 4
"AA":     // offset 20
        .skip 4
        .globl "AA$"
        .type "AA$", @object
        .size "AA$", 12
"AA$":     // offset 24
        .skip 12
        .globl "C"
        .type "C", @object
        .size "C", 4
"C":     // offset 36
        .skip 4
        .globl "D"
        .type "D", @object
        .size "D", 4
"D":     // offset 40
        .skip 4
        .globl "SS"
        .type "SS", @object
        .size "SS", 4
"SS":     // offset 44
        .skip 4
        .globl "G"
        .type "G", @object
        .size "G", 4
"G":     // offset 48
        .skip 4
        .globl "t0002"
        .type "t0002", @object
        .size "t0002", 4
"t0002":     // offset 52
        .skip 4
        .globl "I"
        .type "I", @object
        .size "I", 4
"I":     // offset 56
        .skip 4
        .globl "K"
        .type "K", @object
        .size "K", 4
"K":     // offset 60
        .skip 4
        .globl "EE"
        .type "EE", @object
        .size "EE", 4
"EE":     // offset 64
        .skip 4
        .globl "t0000"
        .type "t0000", @object
        .size "t0000", 4
"t0000":     // offset 68
        .skip 4
        .globl "t0001"
        .type "t0001", @object
        .size "t0001", 4
"t0001":     // offset 72
        .skip 4
        .globl "XX"
        .type "XX", @object
        .size "XX", 4
"XX":     // offset 76
        .skip 4
        .globl "KK"
        .type "KK", @object
        .size "KK", 4
"KK":     // offset 80
        .skip 4
        .globl "W"
        .type "W", @object
        .size "W", 4
"W":     // offset 84
        .skip 4
        .globl "X"
        .type "X", @object
        .size "X", 4
"X":     // offset 88
        .skip 4
        .globl "F1"
        .type "F1", @object
        .size "F1", 4
"F1":     // offset 92
        .skip 4
        .globl "F2"
        .type "F2", @object
        .size "F2", 4
"F2":     // offset 96
        .skip 4
        .globl "Z$"
        .type "Z$", @object
        .size "Z$", 12
"Z$":     // offset 100
        .skip 12
        .globl "BLK"
        .type "BLK", @object
        .size "BLK", 4
"BLK":     // offset 112
        .skip 4

// ---------------------------------------------------------------------------
// The contiguous run. It is writable because the runtime fills the array
// header and dimension record of Q$ when DIM runs.
        .data
        .balign 16
        .globl "$PvImageRun"
"$PvImageRun":

// Array header of Q$ (10 bytes) and its dimension record (5 bytes).
        .globl "Q$"
        .type "Q$", @object
        .size "Q$", 10
"Q$":
        .skip 10
        .globl "Q$DIM"
        .type "Q$DIM", @object
        .size "Q$DIM", 5
"Q$DIM":
        .byte 1
        .long 0

// Global array list: a zero first word puts the records at $IGBL; here the
// list holds only its end record.
        .globl "$PvGARY"
        .type "$PvGARY", @object
        .size "$PvGARY", 4
"$PvGARY":
        .long 0
        .globl "$IGBL"
        .type "$IGBL", @object
        .size "$IGBL", 10
"$IGBL":
        .skip 10

// Start-up settings block, 352 bytes, handed whole to the runtime.
        .globl "$PvBET"
        .type "$PvBET", @object
        .size "$PvBET", 352
"$PvBET":
        .byte 0xfa, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01
        .byte 0x00, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x09, 0x01, 0x09, 0x01, 0x09, 0x01, 0x09, 0x01, 0x09, 0x01, 0x11, 0x13, 0x00, 0x00, 0x00, 0x00
        .byte 0x02, 0x02, 0x02, 0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x02, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x80, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00
        .byte 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00

// Constant pool, 58 bytes: the numeric constants that compiled expressions
// load, each value and kind once, in order of first use. 'Kf' entries are
// single precision, 'Ki' entries 16-bit integers.
        .globl "$PvCONST"
        .type "$PvCONST", @object
        .size "$PvCONST", 58
"$PvCONST":
        .globl "$Kf_0_5"
"$Kf_0_5":       // offset 0
        .long 0x3f000000      // 0.5
        .globl "$Ki_8"
"$Ki_8":       // offset 4
        .short 8
        .globl "$Ki_6"
"$Ki_6":       // offset 6
        .short 6
        .globl "$Ki_m1"
"$Ki_m1":       // offset 8
        .short -1
        .globl "$Kf_11"
"$Kf_11":       // offset 10
        .long 0x41300000      // 11
        .globl "$Ki_9999"
"$Ki_9999":       // offset 14
        .short 9999
        .globl "$Ki_999"
"$Ki_999":       // offset 16
        .short 999
        .globl "$Kf_10000"
"$Kf_10000":       // offset 18
        .long 0x461c4000      // 10000
        .globl "$Kf_4"
"$Kf_4":       // offset 22
        .long 0x40800000      // 4
        .globl "$Kf_130"
"$Kf_130":       // offset 26
        .long 0x43020000      // 130
        .globl "$Ki_40"
"$Ki_40":       // offset 30
        .short 40
        .globl "$Ki_7"
"$Ki_7":       // offset 32
        .short 7
        .globl "$Ki_100"
"$Ki_100":       // offset 34
        .short 100
        .globl "$Ki_2"
"$Ki_2":       // offset 36
        .short 2
        .globl "$Ki_4"
"$Ki_4":       // offset 38
        .short 4
        .globl "$Kf_80000"
"$Kf_80000":       // offset 40
        .long 0x479c4000      // 80000
        .globl "$Ki_5"
"$Ki_5":       // offset 44
        .short 5
        .globl "$Kf_120"
"$Kf_120":       // offset 46
        .long 0x42f00000      // 120
        .globl "$Ki_170"
"$Ki_170":       // offset 50
        .short 170
        .globl "$Ki_17"
"$Ki_17":       // offset 52
        .short 17
        .globl "$Ki_230"
"$Ki_230":       // offset 54
        .short 230
        .globl "$Ki_m999"
"$Ki_m999":       // offset 56
        .short -999

// String constants, 844 bytes: a descriptor per literal, in source order,
// followed by its Shift-JIS text; a literal equal to an earlier one is a
// descriptor alone that points at the earlier text.
        .globl "$PvSTR"
        .type "$PvSTR", @object
        .size "$PvSTR", 844
"$PvSTR":
        .globl "$SRow1"
        .type "$SRow1", @object
        .size "$SRow1", 12
"$SRow1":       // no. 1, offset 0: "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■"
        .long 0, 58, "$SRow1$text"
"$SRow1$text":
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .globl "$SRow2"
        .type "$SRow2", @object
        .size "$SRow2", 12
"$SRow2":       // no. 2, offset 70: "■■■■■■■■■■■？？？？？？？？■■■■■■■■■■"
        .long 0, 58, "$SRow2$text"
"$SRow2$text":
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0x48, 0x81, 0x48, 0x81, 0x48, 0x81, 0x48, 0x81, 0x48
        .byte 0x81, 0x48, 0x81, 0x48, 0x81, 0x48, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .globl "$SRow3"
        .type "$SRow3", @object
        .size "$SRow3", 12
"$SRow3":       // no. 3, offset 140: "■■■■■■■■■■？？■■■■■■？？■■■■■■■■■"
        .long 0, 58, "$SRow3$text"
"$SRow3$text":
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0x48, 0x81, 0x48, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0x48, 0x81, 0x48, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .globl "$SRow4"
        .type "$SRow4", @object
        .size "$SRow4", 12
"$SRow4":       // no. 4, offset 210: "■■■■■■■■■■？？■■■■■■？？■■■■■■■■■"
        .long 0, 58, "$SRow3$text"
        .globl "$SRow5"
        .type "$SRow5", @object
        .size "$SRow5", 12
"$SRow5":       // no. 5, offset 222: "■■■■■■■■■■？？■■■■■■？？■■■■■■■■■"
        .long 0, 58, "$SRow3$text"
        .globl "$SRow6"
        .type "$SRow6", @object
        .size "$SRow6", 12
"$SRow6":       // no. 6, offset 234: "■■■■■■■■■■■■■■■■■？？■■■■■■■■■■"
        .long 0, 58, "$SRow6$text"
"$SRow6$text":
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0x48, 0x81, 0x48, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .globl "$SRow7"
        .type "$SRow7", @object
        .size "$SRow7", 12
"$SRow7":       // no. 7, offset 304: "■■■■■■■■■■■■■■■■？？■■■■■■■■■■■"
        .long 0, 58, "$SRow7$text"
"$SRow7$text":
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0x48, 0x81, 0x48, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .globl "$SRow8"
        .type "$SRow8", @object
        .size "$SRow8", 12
"$SRow8":       // no. 8, offset 374: "■■■■■■■■■■■■■■？？■■■■■■■■■■■■■"
        .long 0, 58, "$SRow8$text"
"$SRow8$text":
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0x48, 0x81, 0x48
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .byte 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1, 0x81, 0xa1
        .globl "$SRow9"
        .type "$SRow9", @object
        .size "$SRow9", 12
"$SRow9":       // no. 9, offset 444: "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■"
        .long 0, 58, "$SRow1$text"
        .globl "$SRow10"
        .type "$SRow10", @object
        .size "$SRow10", 12
"$SRow10":       // no. 10, offset 456: "■■■■■■■■■■■■■■？？■■■■■■■■■■■■■"
        .long 0, 58, "$SRow8$text"
        .globl "$SRow11"
        .type "$SRow11", @object
        .size "$SRow11", 12
"$SRow11":       // no. 11, offset 468: "■■■■■■■■■■■■■■■■■■■■■■■■■■■■■"
        .long 0, 58, "$SRow1$text"
        .globl "$SPrompt"
        .type "$SPrompt", @object
        .size "$SPrompt", 12
"$SPrompt":       // no. 12, offset 480: "Ｘの値を入力して下さい。(最初＝999：終了＝9999)"
        .long 0, 47, "$SPrompt$text"
"$SPrompt$text":
        .byte 0x82, 0x77, 0x82, 0xcc, 0x92, 0x6c, 0x82, 0xf0, 0x93, 0xfc, 0x97, 0xcd, 0x82, 0xb5, 0x82, 0xc4
        .byte 0x89, 0xba, 0x82, 0xb3, 0x82, 0xa2, 0x81, 0x42, 0x28, 0x8d, 0xc5, 0x8f, 0x89, 0x81, 0x81, 0x39
        .byte 0x39, 0x39, 0x81, 0x46, 0x8f, 0x49, 0x97, 0xb9, 0x81, 0x81, 0x39, 0x39, 0x39, 0x39, 0x29
        .globl "$SNoResult"
        .type "$SNoResult", @object
        .size "$SNoResult", 12
"$SNoResult":       // no. 13, offset 539: " ×"
        .long 0, 3, "$SNoResult$text"
"$SNoResult$text":
        .byte 0x20, 0x81, 0x7e
        .globl "$SBar"
        .type "$SBar", @object
        .size "$SBar", 12
"$SBar":       // no. 14, offset 554: "/"
        .long 0, 1, "$SBar$text"
"$SBar$text":
        .byte 0x2f
        .globl "$SPressKey"
        .type "$SPressKey", @object
        .size "$SPressKey", 12
"$SPressKey":       // no. 15, offset 567: "ＫＥＹを押して下さい。"
        .long 0, 22, "$SPressKey$text"
"$SPressKey$text":
        .byte 0x82, 0x6a, 0x82, 0x64, 0x82, 0x78, 0x82, 0xf0, 0x89, 0x9f, 0x82, 0xb5, 0x82, 0xc4, 0x89, 0xba
        .byte 0x82, 0xb3, 0x82, 0xa2, 0x81, 0x42
        .globl "$SBlanks"
        .type "$SBlanks", @object
        .size "$SBlanks", 12
"$SBlanks":       // no. 16, offset 601: "                       "
        .long 0, 23, "$SBlanks$text"
"$SBlanks$text":
        .byte 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20
        .byte 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20
        .globl "$SBlanks2"
        .type "$SBlanks2", @object
        .size "$SBlanks2", 12
"$SBlanks2":       // no. 17, offset 636: "                       "
        .long 0, 23, "$SBlanks$text"
        .globl "$SMenu1"
        .type "$SMenu1", @object
        .size "$SMenu1", 12
"$SMenu1":       // no. 18, offset 648: "１．乱数によって比例定数が決定します。"
        .long 0, 38, "$SMenu1$text"
"$SMenu1$text":
        .byte 0x82, 0x50, 0x81, 0x44, 0x97, 0x90, 0x90, 0x94, 0x82, 0xc9, 0x82, 0xe6, 0x82, 0xc1, 0x82, 0xc4
        .byte 0x94, 0xe4, 0x97, 0xe1, 0x92, 0xe8, 0x90, 0x94, 0x82, 0xaa, 0x8c, 0x88, 0x92, 0xe8, 0x82, 0xb5
        .byte 0x82, 0xdc, 0x82, 0xb7, 0x81, 0x42
        .globl "$SMenu2"
        .type "$SMenu2", @object
        .size "$SMenu2", 12
"$SMenu2":       // no. 19, offset 698: "２から４は，特定の比例定数で実行します。"
        .long 0, 40, "$SMenu2$text"
"$SMenu2$text":
        .byte 0x82, 0x51, 0x82, 0xa9, 0x82, 0xe7, 0x82, 0x53, 0x82, 0xcd, 0x81, 0x43, 0x93, 0xc1, 0x92, 0xe8
        .byte 0x82, 0xcc, 0x94, 0xe4, 0x97, 0xe1, 0x92, 0xe8, 0x90, 0x94, 0x82, 0xc5, 0x8e, 0xc0, 0x8d, 0x73
        .byte 0x82, 0xb5, 0x82, 0xdc, 0x82, 0xb7, 0x81, 0x42
        .globl "$SMenu3"
        .type "$SMenu3", @object
        .size "$SMenu3", 12
"$SMenu3":       // no. 20, offset 750: "１から４のキーを押して下さい。"
        .long 0, 30, "$SMenu3$text"
"$SMenu3$text":
        .byte 0x82, 0x50, 0x82, 0xa9, 0x82, 0xe7, 0x82, 0x53, 0x82, 0xcc, 0x83, 0x4c, 0x81, 0x5b, 0x82, 0xf0
        .byte 0x89, 0x9f, 0x82, 0xb5, 0x82, 0xc4, 0x89, 0xba, 0x82, 0xb3, 0x82, 0xa2, 0x81, 0x42
        .globl "$SKey1"
        .type "$SKey1", @object
        .size "$SKey1", 12
"$SKey1":       // no. 21, offset 792: "1"
        .long 0, 1, "$SKey1$text"
"$SKey1$text":
        .byte 0x31
        .globl "$SKey2"
        .type "$SKey2", @object
        .size "$SKey2", 12
"$SKey2":       // no. 22, offset 805: "2"
        .long 0, 1, "$SKey2$text"
"$SKey2$text":
        .byte 0x32
        .globl "$SKey3"
        .type "$SKey3", @object
        .size "$SKey3", 12
"$SKey3":       // no. 23, offset 818: "3"
        .long 0, 1, "$SKey3$text"
"$SKey3$text":
        .byte 0x33
        .globl "$SKey4"
        .type "$SKey4", @object
        .size "$SKey4", 12
"$SKey4":       // no. 24, offset 831: "4"
        .long 0, 1, "$SKey4$text"
"$SKey4$text":
        .byte 0x34

// Debug information word, 0 in this program; the symbol table follows.
        .globl "$PvDbgGlobal"
        .type "$PvDbgGlobal", @object
        .size "$PvDbgGlobal", 4
"$PvDbgGlobal":
        .long 0

// Debug symbol table, 530 bytes: the size word, then one BasDebugSymbol
// per variable: type, flags, address, 4 zero bytes, dimension record
// (arrays only), 5 zero bytes, name length, name without '$'.
        .globl "$PvSYM"
        .type "$PvSYM", @object
        .size "$PvSYM", 530
"$PvSYM":
        .long 530
        .byte 0x02, 0x01      // offset 4: A
        .long "A"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "A"
        .byte 0x10, 0x01      // offset 25: A$
        .long "A$"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "A"
        .byte 0x02, 0x01      // offset 46: B
        .long "B"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "B"
        .byte 0x02, 0x01      // offset 67: AA
        .long "AA"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "AA"
        .byte 0x10, 0x01      // offset 89: AA$
        .long "AA$"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "AA"
        .byte 0x02, 0x01      // offset 111: C
        .long "C"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "C"
        .byte 0x02, 0x01      // offset 132: D
        .long "D"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "D"
        .byte 0x02, 0x01      // offset 153: SS
        .long "SS"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "SS"
        .byte 0x02, 0x01      // offset 175: G
        .long "G"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "G"
        .byte 0x02, 0x01      // offset 196: t0002
        .long "t0002"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 5
        .ascii "t0002"
        .byte 0x02, 0x01      // offset 221: I
        .long "I"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "I"
        .byte 0x02, 0x01      // offset 242: K
        .long "K"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "K"
        .byte 0x02, 0x01      // offset 263: EE
        .long "EE"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "EE"
        .byte 0x02, 0x01      // offset 285: t0000
        .long "t0000"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 5
        .ascii "t0000"
        .byte 0x02, 0x01      // offset 310: t0001
        .long "t0001"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 5
        .ascii "t0001"
        .byte 0x10, 0x11      // offset 335: Q$
        .long "Q$"
        .long 0
        .long "Q$DIM"
        .byte 0, 0, 0, 0, 0, 1
        .ascii "Q"
        .byte 0x02, 0x01      // offset 356: XX
        .long "XX"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "XX"
        .byte 0x02, 0x01      // offset 378: KK
        .long "KK"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "KK"
        .byte 0x02, 0x01      // offset 400: W
        .long "W"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "W"
        .byte 0x02, 0x01      // offset 421: X
        .long "X"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "X"
        .byte 0x02, 0x01      // offset 442: F1
        .long "F1"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "F1"
        .byte 0x02, 0x01      // offset 464: F2
        .long "F2"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 2
        .ascii "F2"
        .byte 0x10, 0x01      // offset 486: Z$
        .long "Z$"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 1
        .ascii "Z"
        .byte 0x02, 0x01      // offset 507: BLK
        .long "BLK"
        .long 0
        .long 0
        .byte 0, 0, 0, 0, 0, 3
        .ascii "BLK"

// End word.
        .long 0

// Module control block, 24 bytes.
        .globl "$PvMCB"
        .type "$PvMCB", @object
        .size "$PvMCB", 24
"$PvMCB":
        .long 0
        .long "$PvVarArea"
        .long "$PvSYM"
        .short 9
        .ascii "kamvo.bas"
        .byte 0
        .globl "$PvImageRunEnd"
"$PvImageRunEnd":
