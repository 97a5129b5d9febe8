// The process entry: what a Windows C runtime's start-up does before and
// after WinMain.
#include <cstdlib>
#include <string>

#include "start/command_line.h"
#include "win/system.h"
#include "win/window.h"

int main(int argc, char** argv) {
  // Kept for the whole process: WinMain hands the tail pointer on to the
  // runtime, which keeps it without copying the text.
  static std::string commandLine = kamvo::platform::BuildCommandLine(argc, argv);
  kamvo::platform::SetCommandLine(commandLine.c_str());
  char* tail = const_cast<char*>(kamvo::platform::CommandLineTail(GetCommandLineA()));
  // There is no start-up information with STARTF_USESHOWWINDOW on Linux.
  int result = WinMain(GetModuleHandleA(nullptr), nullptr, tail, SW_SHOWDEFAULT);
  // Linux keeps only the low 8 bits of the exit status.
  std::exit(result);
}
