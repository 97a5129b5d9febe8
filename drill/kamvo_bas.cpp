// kamvo.bas, compiled: the drill on inverse proportion, line by line.
//
// Each block is one BASIC line, with the line as it reads in the source
// above it. Every line starts with its prologue (BAS_LINE), also a line
// without a statement; every further statement of a line, and every
// statement of a THEN or ELSE part, starts with the statement check
// (BAS_STMT). Numbers are computed on a double working value, checked by
// the runtime after each arithmetic step and rounded to single precision
// when stored. The constants come from the image's pool ($Kf_ single,
// $Ki_ 16-bit); 0 and 1 are made here.
#include "image/statements.h"
#include "image/variables.h"

using bas::Calc;
using bas::kDraw;
using bas::kEndLine;
using bas::kSemicolon;
using bas::kWipe;
using bas::Store;
using bas::Truth;
using bas::V;

extern "C" void $BAS_MAIN() {
  double wv, wv2;  // the working value and a second operand
  int32_t a, b;

  $PbSetMcbMain(&$PvMCB);
  $PbSetMcb(&$PvMCB);

  // --- Opening screen ----------------------------------------------------
  BAS_LINE(1);
  BAS_LINE(2);
  BAS_LINE(3);
  BAS_LINE(4);
  BAS_LINE(5);
  BAS_LINE(6);
  BAS_LINE(7);
  BAS_LINE(8);  // DIM Q$(11)
  bas::Dim(11);
  BAS_LINE(9);
  BAS_LINE(10);
  BAS_LINE(11);
  BAS_LINE(12);
  BAS_LINE(13);
  BAS_LINE(14);
  BAS_LINE(15);
  BAS_LINE(16);  // CONSOLE 0, 23
  $PsCONSOLE(0, 0, 23, 3);
  BAS_LINE(17);  // WINDOW (0, 0)-(639, 399)
  $PsWINDOW1(0, 0, 0, 0, 0, 639.0f, 399.0f);
  BAS_LINE(18);  // Q$(1) = "■■■■..."
  $PbSetVar5(bas::Element(1), &$SRow1);
  BAS_LINE(19);
  $PbSetVar5(bas::Element(2), &$SRow2);
  BAS_LINE(20);
  $PbSetVar5(bas::Element(3), &$SRow3);
  BAS_LINE(21);
  $PbSetVar5(bas::Element(4), &$SRow4);
  BAS_LINE(22);
  $PbSetVar5(bas::Element(5), &$SRow5);
  BAS_LINE(23);
  $PbSetVar5(bas::Element(6), &$SRow6);
  BAS_LINE(24);
  $PbSetVar5(bas::Element(7), &$SRow7);
  BAS_LINE(25);
  $PbSetVar5(bas::Element(8), &$SRow8);
  BAS_LINE(26);
  $PbSetVar5(bas::Element(9), &$SRow9);
  BAS_LINE(27);
  $PbSetVar5(bas::Element(10), &$SRow10);
  BAS_LINE(28);  // Q$(11) = "■■■■..."
  $PbSetVar5(bas::Element(11), &$SRow11);
  BAS_LINE(29);  // the restart point
  BAS_LINE(30);
  BAS_LINE(31);  // COLOR 7, 0, 7, 0
  $PsCOLOR(0, 7, 0, 7, 0, 15);
  BAS_LINE(32);  // CLS
  $PsCLS(0, 0);
  BAS_LINE(33);  // BLK = 2 : GOTO 35
  BLK = 2.0f;
  BAS_STMT();
  BAS_GOTO(35);
  BAS_LINE(34);
  BAS_LINE(35);
  BAS_LINE(36);
  BAS_LINE(37);  // GOTO 125
  BAS_GOTO(125);

  // --- Random set-up of the constant ------------------------------------
  BAS_LINE(38);  // CLS
  $PsCLS(0, 0);
  BAS_LINE(39);
  BAS_LINE(40);
  BAS_LINE(41);
  BAS_LINE(42);
  BAS_LINE(43);
  BAS_LINE(44);
  BAS_LINE(45);
  BAS_LINE(46);  // CLS
  $PsCLS(0, 0);
  BAS_LINE(47);
  BAS_LINE(48);  // RANDOMIZE TIME
  $PaRandomize($PfTIME());
  BAS_LINE(49);  // IF RND(1) > .5 THEN AA = 1 ELSE AA = -1
  wv = $PaRnd(1.0);
  if (Truth(wv > $Kf_0_5)) {
    BAS_STMT();
    AA = 1.0f;
    BAS_STMT();
    $PbSetCurLineDbg(49);
  } else {
    BAS_STMT();
    $PbSetCurLineDbg(49);
    AA = -1.0f;
  }
  BAS_LINE(50);  // A = INT(RND(1) * 8) * AA * 6
  wv = $PaRnd(1.0);
  wv = Calc(wv * $Ki_8);
  wv = Calc($PnFInt(wv));
  wv = Calc(wv * AA);
  wv = Calc(wv * $Ki_6);
  Store(A, wv);
  BAS_LINE(51);  // IF A = 0 THEN A = 12
  if (Truth(A == 0.0)) {
    BAS_STMT();
    A = 12.0f;
  }
  BAS_LINE(52);  // B = INT(RND(1) * 8) * AA
  wv = $PaRnd(1.0);
  wv = Calc(wv * $Ki_8);
  wv = Calc($PnFInt(wv));
  wv = Calc(wv * AA);
  Store(B, wv);
  BAS_LINE(53);  // IF B < 1 AND B > -1 THEN B = 1
  if (Truth(B < 1.0) & Truth(B > $Ki_m1)) {
    BAS_STMT();
    B = 1.0f;
  }

  // --- Question cycle: box, prompt, answer ------------------------------
  BAS_LINE(54);  // CLS
  $PsCLS(0, 0);
  BAS_LINE(55);  // FOR K = 1 TO 11
  K = 1.0f;
  BAS_LINE(56);  // LOCATE 10, K + 6 : PRINT Q$(K)
  bas::PrintPictureRow(K);
  BAS_LINE(57);  // NEXT K
  bas::Next(K, 1.0);
  if (K <= $Kf_11) BAS_GOTO(56);
  BAS_LINE(58);  // LOCATE 10, 2 : PRINT "Ｘの値を入力して下さい。(最初＝999：終了＝9999)"
  bas::Locate(10, 2);
  BAS_STMT();
  bas::PrintConst($SPrompt, kEndLine);
  BAS_LINE(59);  // GOSUB 119
  BAS_GOSUB(119);
  BAS_LINE(60);
  BAS_LINE(61);  // X = VAL(AA$)
  $PbFldVar5(&AA$);
  Store(X, $PfVAL());
  BAS_LINE(62);  // IF X = 9999 THEN 102
  if (Truth(X == $Ki_9999)) {
    BAS_STMT();
    BAS_GOTO(102);
  }
  BAS_LINE(63);  // IF X = 999 THEN 29
  if (Truth(X == $Ki_999)) {
    BAS_STMT();
    BAS_GOTO(29);
  }

  // --- Fall animation ------------------------------------------------------
  BAS_LINE(64);  // SYMBOL (200, 40), STR$(X), 8, 5, 11, 0, -1
  $PfSTR244(X);
  bas::Symbol(200.0f, 40.0f, 8, kDraw);
  BAS_LINE(65);
  BAS_LINE(66);  // FOR KK = 1 TO 10000 : NEXT KK
  KK = 1.0f;
L66_next:
  BAS_STMT();
  bas::Next(KK, 1.0);
  if (KK <= $Kf_10000) goto L66_next;
  BAS_LINE(67);  // GOSUB 116
  BAS_GOSUB(116);
  BAS_LINE(68);  // FOR K = 0 TO 130 STEP 4
  K = 0.0f;
  BAS_LINE(69);
  BAS_LINE(70);  // SYMBOL (200, 40 + K), STR$(X), 8, 5, 11, 0, 1
  $PfSTR244(X);
  bas::Symbol(200.0f, $PbFstSng(Calc($Ki_40 + V(K))), 8, kWipe);
  BAS_LINE(71);  // SS = (40 + K) \ 16 : IF SS < 7 THEN SS = 7
  a = $PbFstLng(Calc($Ki_40 + V(K)));
  Store(SS, bas::IntDiv(a, 16));
  BAS_STMT();
  if (Truth(SS < $Ki_7)) {
    BAS_STMT();
    SS = 7.0f;
  }
  BAS_LINE(72);  // EE = (100 + K) \ 16 : IF EE < 7 THEN 76
  a = $PbFstLng(Calc($Ki_100 + V(K)));
  Store(EE, bas::IntDiv(a, 16));
  BAS_STMT();
  if (Truth(EE < $Ki_7)) {
    BAS_STMT();
    BAS_GOTO(76);
  }
  BAS_LINE(73);  // FOR I = SS - 6 TO EE - 6 + 2
  wv = Calc(V(EE) - $Ki_6);
  wv = Calc(wv + $Ki_2);
  Store(t0000, wv);
  Store(I, Calc(V(SS) - $Ki_6));
  BAS_LINE(74);  // LOCATE 10, I + 6 : PRINT Q$(I)
  bas::PrintPictureRow(I);
  BAS_LINE(75);  // NEXT I
  bas::Next(I, 1.0);
  if (I <= t0000) BAS_GOTO(74);
  BAS_LINE(76);  // SYMBOL (200, 40 + K + 4), STR$(X), 8, 5, 11, 0, -1
  $PfSTR244(X);
  wv = Calc($Ki_40 + V(K));
  wv = Calc(wv + $Ki_4);
  bas::Symbol(200.0f, $PbFstSng(wv), 8, kDraw);
  BAS_LINE(77);  // FOR KK = 1 TO 80000 : NEXT KK
  KK = 1.0f;
L77_next:
  BAS_STMT();
  bas::Next(KK, 1.0);
  if (KK <= $Kf_80000) goto L77_next;
  BAS_LINE(78);  // NEXT K
  bas::Next(K, $Kf_4);
  if (K <= $Kf_130) BAS_GOTO(69);
  BAS_LINE(79);  // SYMBOL (200, 40 + K), STR$(X), 8, 5, 11, 0, 1
  $PfSTR244(X);
  bas::Symbol(200.0f, $PbFstSng(Calc($Ki_40 + V(K))), 8, kWipe);
  BAS_LINE(80);

  // --- Result text ---------------------------------------------------------
  BAS_LINE(81);  // IF (BLK = 2 OR BLK = 5) AND X = 0 THEN XX = 100 : GOTO 84
  if ((Truth(BLK == $Ki_2) | Truth(BLK == $Ki_5)) & Truth(X == 0.0)) {
    BAS_STMT();
    XX = 100.0f;
    BAS_STMT();
    BAS_GOTO(84);
  }
  BAS_LINE(82);
  BAS_LINE(83);  // GOSUB 136
  BAS_GOSUB(136);
  BAS_LINE(84);  // IF XX = 100 THEN AA$ = " ×" : XX = 0 : GOTO 86
  if (Truth(XX == $Ki_100)) {
    BAS_STMT();
    $PbSetVar5(&AA$, &$SNoResult);
    BAS_STMT();
    XX = 0.0f;
    BAS_STMT();
    BAS_GOTO(86);
  }
  BAS_LINE(85);  // IF D = 1 THEN AA$ = STR$(C)
                 // ELSE AA$ = STR$(C) + "/" + RIGHT$(STR$(D), LEN(STR$(D)) - 1)
  if (Truth(D == 1.0)) {
    BAS_STMT();
    $PfSTR244(C);
    $PbStVar5(&AA$);
    BAS_STMT();
    $PbSetCurLineDbg(85);
  } else {
    BAS_STMT();
    $PbSetCurLineDbg(85);
    $PfSTR244(C);
    $PbFldConst(&$SBar);
    $PbAdd5();
    $PfSTR244(D);
    wv = $PbFldLng($PfLEN());
    a = $PbFstLng(Calc(wv - 1.0));
    $PfSTR244(D);
    $PfRIGHT24(a);
    $PbAdd5();
    $PbStVar5(&AA$);
  }

  // --- Exit animation ------------------------------------------------------
  BAS_LINE(86);  // SYMBOL (230, 170), AA$, 6, 5, 11, 0, -1
  $PbFldVar5(&AA$);
  bas::Symbol(230.0f, 170.0f, 6, kDraw);
  BAS_LINE(87);  // FOR K = 0 TO 120 STEP 4
  K = 0.0f;
  BAS_LINE(88);
  BAS_LINE(89);  // SYMBOL (230, 170 + K), AA$, 6, 5, 11, 0, 1
  $PbFldVar5(&AA$);
  bas::Symbol(230.0f, $PbFstSng(Calc($Ki_170 + V(K))), 6, kWipe);
  BAS_LINE(90);  // SS = (170 + K) \ 16 : IF SS > 17 THEN 95
  a = $PbFstLng(Calc($Ki_170 + V(K)));
  Store(SS, bas::IntDiv(a, 16));
  BAS_STMT();
  if (Truth(SS > $Ki_17)) {
    BAS_STMT();
    BAS_GOTO(95);
  }
  BAS_LINE(91);  // EE = (230 + K) \ 16 : IF EE > 17 THEN EE = 17
  a = $PbFstLng(Calc($Ki_230 + V(K)));
  Store(EE, bas::IntDiv(a, 16));
  BAS_STMT();
  if (Truth(EE > $Ki_17)) {
    BAS_STMT();
    EE = 17.0f;
  }
  BAS_LINE(92);  // FOR I = SS - 6 TO EE - 6
  Store(t0001, Calc(V(EE) - $Ki_6));
  Store(I, Calc(V(SS) - $Ki_6));
  BAS_LINE(93);  // LOCATE 10, I + 6 : PRINT Q$(I)
  bas::PrintPictureRow(I);
  BAS_LINE(94);  // NEXT I
  bas::Next(I, 1.0);
  if (I <= t0001) BAS_GOTO(93);
  BAS_LINE(95);  // SYMBOL (230, 170 + K + 4), AA$, 6, 5, 11, 0, -1
  $PbFldVar5(&AA$);
  wv = Calc($Ki_170 + V(K));
  wv = Calc(wv + $Ki_4);
  bas::Symbol(230.0f, $PbFstSng(wv), 6, kDraw);
  BAS_LINE(96);  // FOR KK = 1 TO 80000 : NEXT KK
  KK = 1.0f;
L96_next:
  BAS_STMT();
  bas::Next(KK, 1.0);
  if (KK <= $Kf_80000) goto L96_next;
  BAS_LINE(97);  // NEXT K
  bas::Next(K, $Kf_4);
  if (K <= $Kf_120) BAS_GOTO(88);

  // --- End of the question, END -------------------------------------------
  BAS_LINE(98);  // GOSUB 110
  BAS_GOSUB(110);
  BAS_LINE(99);
  BAS_LINE(100);
  BAS_LINE(101);  // GOTO 54
  BAS_GOTO(54);
  BAS_LINE(102);  // the target of 9999
  BAS_LINE(103);
  BAS_LINE(104);
  BAS_LINE(105);
  BAS_LINE(106);
  BAS_LINE(107);
  BAS_LINE(108);  // END
  $PsEND(0);
  BAS_LINE(109);

  // --- Key pause routine ---------------------------------------------------
  BAS_LINE(110);
  BAS_LINE(111);  // LOCATE 50, 22 : PRINT "ＫＥＹを押して下さい。";
  bas::Locate(50, 22);
  BAS_STMT();
  bas::PrintConst($SPressKey, kSemicolon);
  BAS_LINE(112);  // Z$ = INKEY$ : IF Z$ = "" THEN 112
  $PfINKEY24(0);
  $PbStVar5(&Z$);
  BAS_STMT();
  if (Truth(bas::EqualsEmpty(Z$))) {
    BAS_STMT();
    BAS_GOTO(112);
  }
  BAS_LINE(113);  // BEEP
  $PsBEEP();
  BAS_LINE(114);  // LOCATE 50, 22 : PRINT "                       ";
  bas::Locate(50, 22);
  BAS_STMT();
  bas::PrintConst($SBlanks, kSemicolon);
  BAS_LINE(115);  // RETURN
  BAS_RETURN();

  // --- Beep routine --------------------------------------------------------
  BAS_LINE(116);
  BAS_LINE(117);  // BEEP
  $PsBEEP();
  BAS_LINE(118);  // RETURN
  BAS_RETURN();

  // --- Answer entry routine ------------------------------------------------
  BAS_LINE(119);
  BAS_LINE(120);  // LOCATE 57, 2 : PRINT "                       ";
  bas::Locate(57, 2);
  BAS_STMT();
  bas::PrintConst($SBlanks2, kSemicolon);
  BAS_LINE(121);  // LOCATE 57, 2 : INPUT AA$
  bas::Locate(57, 2);
  BAS_STMT();
  bas::Input(AA$);
  BAS_LINE(122);  // IF AA$ = "" THEN 121
  if (Truth(bas::EqualsEmpty(AA$))) {
    BAS_STMT();
    BAS_GOTO(121);
  }
  BAS_LINE(123);  // IF (VAL(AA$) < -999 OR VAL(AA$) > 999) AND VAL(AA$) <> 9999 THEN 120
  $PbFldVar5(&AA$);
  wv = $PfVAL();
  $PbFldVar5(&AA$);
  wv2 = $PfVAL();
  a = Truth(wv < $Ki_m999) | Truth(wv2 > $Ki_999);
  $PbFldVar5(&AA$);
  wv = $PfVAL();
  if (a & Truth(wv != $Ki_9999)) {
    BAS_STMT();
    BAS_GOTO(120);
  }
  BAS_LINE(124);  // RETURN
  BAS_RETURN();

  // --- Menu ----------------------------------------------------------------
  BAS_LINE(125);
  BAS_LINE(126);  // CLS
  $PsCLS(0, 0);
  BAS_LINE(127);  // LOCATE 20, 8 : PRINT "１．乱数によって比例定数が決定します。"
  bas::Locate(20, 8);
  BAS_STMT();
  bas::PrintConst($SMenu1, kEndLine);
  BAS_LINE(128);  // LOCATE 20, 10 : PRINT "２から４は，特定の比例定数で実行します。"
  bas::Locate(20, 10);
  BAS_STMT();
  bas::PrintConst($SMenu2, kEndLine);
  BAS_LINE(129);  // LOCATE 20, 12 : PRINT "１から４のキーを押して下さい。"
  bas::Locate(20, 12);
  BAS_STMT();
  bas::PrintConst($SMenu3, kEndLine);
  BAS_LINE(130);  // A$ = INKEY$ : IF A$ = "" THEN 130
  $PfINKEY24(0);
  $PbStVar5(&A$);
  BAS_STMT();
  if (Truth(bas::EqualsEmpty(A$))) {
    BAS_STMT();
    BAS_GOTO(130);
  }
  BAS_LINE(131);  // IF A$ = "1" THEN 38
  if (Truth(bas::EqualsConst(A$, $SKey1))) {
    BAS_STMT();
    BAS_GOTO(38);
  }
  BAS_LINE(132);  // IF A$ = "2" THEN A = 24 : GOTO 54
  if (Truth(bas::EqualsConst(A$, $SKey2))) {
    BAS_STMT();
    A = 24.0f;
    BAS_STMT();
    BAS_GOTO(54);
  }
  BAS_LINE(133);  // IF A$ = "3" THEN A = 6 : GOTO 54
  if (Truth(bas::EqualsConst(A$, $SKey3))) {
    BAS_STMT();
    A = 6.0f;
    BAS_STMT();
    BAS_GOTO(54);
  }
  BAS_LINE(134);  // IF A$ = "4" THEN A = -6 : GOTO 54
  if (Truth(bas::EqualsConst(A$, $SKey4))) {
    BAS_STMT();
    A = -6.0f;
    BAS_STMT();
    BAS_GOTO(54);
  }
  BAS_LINE(135);  // GOTO 130
  BAS_GOTO(130);

  // --- Ratio reduction routine ---------------------------------------------
  BAS_LINE(136);
  BAS_LINE(137);  // C = ABS(A) : D = ABS(X) : G = C
  Store(C, Calc(__builtin_fabs(V(A))));
  BAS_STMT();
  Store(D, Calc(__builtin_fabs(V(X))));
  BAS_STMT();
  G = C;
  BAS_LINE(138);  // IF C > D THEN G = D
  if (Truth(C > D)) {
    BAS_STMT();
    G = D;
  }
  BAS_LINE(139);  // FOR W = 2 TO G
  t0002 = G;
  W = 2.0f;
  BAS_LINE(140);  // F1 = 0 : F2 = 0
  F1 = 0.0f;
  BAS_STMT();
  F2 = 0.0f;
  BAS_LINE(141);  // IF C \ W = C / W THEN F1 = 1
  b = $PbFstLng(W);
  a = $PbFstLng(C);
  wv = bas::IntDiv(a, b);
  wv2 = Calc(V(C) / V(W));
  if (Truth(wv == wv2)) {
    BAS_STMT();
    F1 = 1.0f;
  }
  BAS_LINE(142);  // IF D \ W = D / W THEN F2 = 1
  b = $PbFstLng(W);
  a = $PbFstLng(D);
  wv = bas::IntDiv(a, b);
  wv2 = Calc(V(D) / V(W));
  if (Truth(wv == wv2)) {
    BAS_STMT();
    F2 = 1.0f;
  }
  BAS_LINE(143);  // IF F1 = 1 AND F2 = 1 THEN C = C \ W : D = D \ W : GOTO 140
  if (Truth(F1 == 1.0) & Truth(F2 == 1.0)) {
    BAS_STMT();
    b = $PbFstLng(W);
    a = $PbFstLng(C);
    Store(C, bas::IntDiv(a, b));
    BAS_STMT();
    b = $PbFstLng(W);
    a = $PbFstLng(D);
    Store(D, bas::IntDiv(a, b));
    BAS_STMT();
    BAS_GOTO(140);
  }
  BAS_LINE(144);  // NEXT W
  bas::Next(W, 1.0);
  if (W <= t0002) BAS_GOTO(140);
  BAS_LINE(145);  // C = C * SGN(A) * SGN(X)
  wv = V(C);
  wv2 = Calc($PnFSgn(V(A)));
  wv = Calc(wv * wv2);
  wv2 = Calc($PnFSgn(V(X)));
  wv = Calc(wv * wv2);
  Store(C, wv);
  BAS_LINE(146);  // RETURN
  BAS_RETURN();

  // The end of the text: a last statement check, back to the main frame.
  $PbCheckTrapMsg();
}
