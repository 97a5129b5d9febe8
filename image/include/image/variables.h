// The module's variables and constants under their BASIC names, for the
// compiled module (and its tests) only: single-letter globals such as C or
// I would be a poor thing to put in front of every other file.
#pragma once
#include "image/program_image.h"

extern "C" {

// Variable cells, in the order of the variable area.
extern BasSingleU A;
extern BasStringDesc A$;
extern BasSingleU B;
extern BasSingleU AA;
extern BasStringDesc AA$;
extern BasSingleU C;
extern BasSingleU D;
extern BasSingleU SS;
extern BasSingleU G;
extern BasSingleU t0002;
extern BasSingleU I;
extern BasSingleU K;
extern BasSingleU EE;
extern BasSingleU t0000;
extern BasSingleU t0001;
extern BasSingleU XX;
extern BasSingleU KK;
extern BasSingleU W;
extern BasSingleU X;
extern BasSingleU F1;
extern BasSingleU F2;
extern BasStringDesc Z$;
extern BasSingleU BLK;

// Constant pool entries: Kf single precision, Ki 16-bit integer, m minus.
extern const BasSingleU $Kf_0_5, $Kf_11, $Kf_10000, $Kf_4, $Kf_130,
    $Kf_80000, $Kf_120;
extern const BasInt16U $Ki_8, $Ki_6, $Ki_m1, $Ki_9999, $Ki_999, $Ki_40,
    $Ki_7, $Ki_100, $Ki_2, $Ki_4, $Ki_5, $Ki_170, $Ki_17, $Ki_230, $Ki_m999;

// String constants, in source order.
extern const BasStringDesc $SRow1, $SRow2, $SRow3, $SRow4, $SRow5, $SRow6,
    $SRow7, $SRow8, $SRow9, $SRow10, $SRow11;
extern const BasStringDesc $SPrompt, $SNoResult, $SBar, $SPressKey,
    $SBlanks, $SBlanks2, $SMenu1, $SMenu2, $SMenu3;
extern const BasStringDesc $SKey1, $SKey2, $SKey3, $SKey4;

}  // extern "C"
