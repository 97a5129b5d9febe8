// The floors a compiled delay pass is held against. Not inlined (they live
// in their own file): the calls are part of each floor.
#pragma once

namespace kamvo::bench {

// The baseline: a call that checks one flag.
void CheckFlag();

// The drill's call sequence with nothing behind it: a statement check that
// does nothing, and a working-value check that hands its value back.
void DoNothing();
double HandBack(double value);
extern float g_cell;  // a variable cell, as KK is

}  // namespace kamvo::bench
