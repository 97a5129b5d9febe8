// Starts the runtime in this process as WinMain would, without the window
// services, so the compiled drill can run under $PbBMAIN here (in a child
// process of a test or a measurement).
#pragma once
#include <string>

// `commandTail` is the command line after the program name. False when the
// runtime's instance set-up failed.
bool StartRuntimeInThisProcess(const std::string& commandTail);
