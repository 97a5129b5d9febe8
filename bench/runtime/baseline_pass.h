// The floor a compiled delay pass is held against: what any loop that
// stays responsive must at least do, a call that checks one flag.
#pragma once

namespace kamvo::bench {

// Not inlined (it lives in its own file): the call is part of the floor.
void CheckFlag();

}  // namespace kamvo::bench
