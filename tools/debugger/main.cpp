// kamvo-dbg: a debugger for a running kamvo. It attaches through the
// program's debugger bridge: a shared block of its own, its two libraries
// (named to the program through the registry value ORVELD), and the
// program's main thread steered into the bridge's entry sequences.
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "basic/types.h"
#include "bridge_session.h"
#include "dbgbridge/shared_block.h"
#include "kamvo_dbg/protocol.h"
#include "shift_jis.h"
#include "target_registry.h"
#include "win/mapping.h"

namespace {

constexpr char kBasicKey[] = "Software\\Kamvo\\BASIC";

const char kUsage[] =
    "Usage: kamvo-dbg [OPTION]... PID COMMAND [ARG]...\n"
    "Attach to the running kamvo program PID through its debugger bridge.\n"
    "\n"
    "Commands:\n"
    "  print NAME...   print variables: A, AA$, Q$(3); no NAME only attaches\n"
    "  redraw          let the program's windows handle their pending messages\n"
    "  front           the same, and bring the program's window to the front\n"
    "  end             detach and end the program\n"
    "\n"
    "Options:\n"
    "  --mapping=NAME      attach under NAME, a file mapping kamvo-dbg does not\n"
    "                      create (empty: an empty name)\n"
    "  --mapping-size=N    create the shared block with N bytes (default 4096)\n"
    "  --libdir=DIR        the directory of OVSCL.DLL and K4R7DB60.DLL, written\n"
    "                      as ORVELD exactly as given (default: the dbglib/\n"
    "                      directory beside kamvo-dbg)\n"
    "  --no-registry       leave the registry as it is\n"
    "  --timeout=MS        how long the program may take per request (10000)\n"
    "  -h, --help          show this help\n"
    "\n"
    "The program's main thread is stopped for the length of the command and\n"
    "then given back exactly as it was found. Tracing needs the permission to\n"
    "ptrace PID: root, or kernel.yama.ptrace_scope 0 for the same user.\n"
    "\n"
    "Exit status: 0 done; 1 usage or attach error; 2 bridge set-up failed;\n"
    "3 a variable could not be read.\n";

// The set-up code is the index into the table, so the order of the texts is part of the meaning,
// and the bound of 14 has to move with the table's length.
const char* s_SetupMeaning(int code) {
  static const char* const kMeanings[] = {
      "attached",
      "the mapping name in MmfName is empty",
      "no file mapping exists under the name in MmfName",
      "the file mapping could not be mapped, or is smaller than 276 bytes",
      "the BASIC system's registry key could not be opened",
      "the registry value ORVELD is missing or longer than 259 characters",
      "OVSCL.DLL could not be loaded from the ORVELD directory",
      "OVSCL.DLL has no export SC_DbgWtc",
      "K4R7DB60.DLL could not be loaded from the ORVELD directory",
      "K4R7DB60.DLL has no export DbgAnzPcode",
      "the 2048-byte work buffer could not be allocated",
      "the runtime refused the debugger ($PcInit failed)",
      "the registry value ORVELD is not a string (REG_SZ)",
      "ORVELD + \"OVSCL.DLL\" would be longer than 260 characters",
      "ORVELD + \"K4R7DB60.DLL\" would be longer than 260 characters",
  };
  return code >= 0 && code <= 14 ? kMeanings[code] : "unknown code";
}

// Covers failures reported by SC_DbgWtc; s_AnzMeaning covers those of DbgAnzPcode. s_Print chooses
// between them by the block's result word.
const char* s_WtcMeaning(uint32_t code) {
  switch (code) {
    case kWtcNoSuchName: return "no such variable";
    case kWtcNotAnArray: return "not an array, takes no subscript";
    case kWtcNeedsSubscript: return "an array: give a subscript, as in Q$(3)";
    case kWtcSubscriptRange: return "subscript out of range";
    case kWtcNotDimensioned: return "the array is not dimensioned yet";
    case kWtcBadRequest: return "malformed request";
    case kWtcNoSymbolTable: return "the program handed over no symbol table";
  }
  return "unknown failure";
}

const char* s_AnzMeaning(uint32_t code) {
  switch (code) {
    case kAnzBadWork: return "no variable found to read";
    case kAnzNoText: return "the string's text is missing";
  }
  return "unknown failure";
}

// An empty mapping with ownMapping false is a valid request to attach under an empty name, which
// is why the flag is kept apart from the name. An empty libdir stands for the default directory.
struct Options {
  bool ownMapping = true;
  std::string mapping;
  DWORD mappingSize = 4096;
  bool setRegistry = true;
  std::string libdir;
  int timeoutMs = 10000;
};

// "Q$(3)" into name "Q$" and subscript 3.
bool s_ParseName(const std::string& text, DbgValueRequest* request) {
  *request = DbgValueRequest{kDbgRequestMagic, 0, 0, {}};
  std::string name = text;
  size_t open = text.find('(');
  if (open != std::string::npos) {
    if (text.back() != ')') return false;
    // For "Q$(3)" the parenthesis is at 2 and the size is 5, so this takes 5 - 2 - 2 = 1 character
    // from position 3: "3".
    std::string number = text.substr(open + 1, text.size() - open - 2);
    char* end = nullptr;
    long subscript = std::strtol(number.c_str(), &end, 10);
    // Refuses "Q$()" for its empty number and "Q$(3x)" for the text left after the digits. A
    // number too large for long comes back as LONG_MAX, which the INT_MAX test catches. Negative
    // subscripts pass and are left to the program to judge.
    if (number.empty() || *end != '\0' || subscript < INT_MIN ||
        subscript > INT_MAX)
      return false;
    request->fSubscript = 1;
    request->nSubscript = int32_t(subscript);
    name = text.substr(0, open);
  }
  // The name has to be shorter than szName, because the copy below includes the terminator.
  if (name.empty() || name.size() >= sizeof request->szName) return false;
  std::memcpy(request->szName, name.c_str(), name.size() + 1);
  return true;
}

// Keeps the path up to its last slash, so /opt/x/kamvo-dbg gives /opt/x/dbglib/. The closing slash
// matters, since the DLL names are appended to ORVELD directly. An unreadable link gives an empty
// string.
std::string s_DefaultLibDir() {
  char self[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return "";
  std::string path(self, size_t(length));
  return path.substr(0, path.rfind('/') + 1) + "dbglib/";
}

// Copies the word out because a byte offset into the block carries no promise of alignment.
uint32_t s_Word(const unsigned char* block, size_t offset) {
  uint32_t value;
  std::memcpy(&value, block + offset, sizeof value);
  return value;
}

// One value request; false when the variable could not be read.
bool s_Print(BridgeSession& session, unsigned char* block,
             const std::string& text, bool* broken) {
  DbgValueRequest request;
  if (!s_ParseName(text, &request)) {
    std::fprintf(stderr, "kamvo-dbg: %s: not a variable name\n", text.c_str());
    return false;
  }
  // Clearing comes before the request is written, so that words left by the previous variable are
  // not taken for this one's answer.
  std::memset(block, 0, kDbgBlockMinSize);
  std::memcpy(block + kDbgAreaOffset, &request, sizeof request);
  std::string error;
  // A failed run means the thread is not at a known breakpoint. *broken tells main to ask for
  // nothing more and to skip TearDown, whereas the other failures here cost only this one
  // variable.
  if (!session.ValueCalc(&error)) {
    std::fprintf(stderr, "kamvo-dbg: %s: %s\n", text.c_str(), error.c_str());
    *broken = true;
    return false;
  }
  // Reaching the breakpoint shows only that the sequence ran; the status word shows that the
  // request was answered.
  if (s_Word(block, kDbgStatusOffset) != kDbgStatusAnswered) {
    std::fprintf(stderr, "kamvo-dbg: %s: the program gave no answer\n",
                 text.c_str());
    return false;
  }
  uint32_t result = s_Word(block, kDbgResultOffset);
  uint32_t code = s_Word(block, kDbgErrorOffset);
  // The error word alone decides failure; the result word only says which library's code it is.
  if (code != 0) {
    bool wtc = result == kDbgFailedWtc;
    std::fprintf(stderr, "kamvo-dbg: %s: %s (%s code %u)\n", text.c_str(),
                 wtc ? s_WtcMeaning(code) : s_AnzMeaning(code),
                 wtc ? "SC_DbgWtc" : "DbgAnzPcode", code);
    return false;
  }
  DbgValueAnswer answer;
  std::memcpy(&answer, block + kDbgAreaOffset, sizeof answer);
  // The count comes from the shared block, so it is limited to the size of the text array. Both
  // branches below print by this length and need no terminator.
  size_t shown = std::min<size_t>(answer.dwShown, sizeof answer.achText);
  if (answer.dwType == kBasTypeString) {
    std::string value = QuotedShiftJis(answer.achText, shown);
    // dwLength is the string's full length: 300 bytes with 40 shown adds " (300 bytes, 40 shown)"
    // after the quoted text.
    if (answer.dwLength > shown)
      value += " (" + std::to_string(answer.dwLength) + " bytes, " +
               std::to_string(shown) + " shown)";
    std::printf("%s = %s\n", text.c_str(), value.c_str());
  } else {
    std::printf("%s = %.*s\n", text.c_str(), int(shown), answer.achText);
  }
  return true;
}

// Returns the exit status for a usage or attach error, so callers can report and return in one
// statement.
int s_Fail(const std::string& text) {
  std::fprintf(stderr, "kamvo-dbg: %s\n", text.c_str());
  return 1;
}

}  // namespace

// Checks the whole command line before touching the program. The commands redraw, front and end
// then need only a session, while print first prepares the shared block and the registry and stops
// the thread after that. Once the print path has begun its session, it runs on to Finish instead
// of returning early, so that the thread is given back.
int main(int argc, char** argv) {
  Options options;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* prefix) { return arg.substr(std::strlen(prefix)); };
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg.rfind("--mapping=", 0) == 0) {
      options.ownMapping = false;
      options.mapping = value("--mapping=");
    } else if (arg.rfind("--mapping-size=", 0) == 0) {
      options.mappingSize = DWORD(std::strtoul(value("--mapping-size=").c_str(), nullptr, 10));
      // strtoul gives 0 for text without a number, so this refuses both "0" and "abc".
      if (options.mappingSize == 0) return s_Fail("--mapping-size needs a size");
    } else if (arg.rfind("--libdir=", 0) == 0) {
      options.libdir = value("--libdir=");
    } else if (arg == "--no-registry") {
      options.setRegistry = false;
    } else if (arg.rfind("--timeout=", 0) == 0) {
      options.timeoutMs = std::atoi(value("--timeout=").c_str());
    } else if (arg.size() > 1 && arg[0] == '-' && args.size() < 2) {
      // A word starting with a dash is refused as an unknown option only until PID and COMMAND are
      // in; after that it is kept as an argument, as in "123 print -X".
      return s_Fail("unknown option " + arg + " (see --help)");
    } else {
      args.push_back(arg);
    }
  }
  if (args.size() < 2) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  char* end = nullptr;
  long pidValue = std::strtol(args[0].c_str(), &end, 10);
  // An empty argument parses as 0 and is refused with the negative numbers; "12x" is refused
  // because parsing stops at the x.
  if (*end != '\0' || pidValue <= 0) return s_Fail("not a process id: " + args[0]);
  pid_t pid = pid_t(pidValue);
  const std::string command = args[1];
  std::vector<std::string> names(args.begin() + 2, args.end());
  if (command != "print" && command != "redraw" && command != "front" &&
      command != "end")
    return s_Fail("unknown command " + command + " (see --help)");
  if (command != "print" && !names.empty())
    return s_Fail(command + " takes no arguments");

  BridgeSession session(pid);
  std::string error;
  if (command != "print") {
    if (!session.Begin(&error)) return s_Fail(error);
    bool ok = true;
    if (command == "end") {
      bool ended = false;
      ok = session.End(&ended, &error);
      // The process is gone, so there are no registers to restore and Finish is not needed.
      if (ended) {
        std::puts("the program has ended");
        return 0;
      }
      if (ok) std::fputs("kamvo-dbg: detached, but the program did not end\n", stderr);
    } else {
      ok = session.Redraw(command == "front" ? 1 : 0, &error);
    }
    std::string restore;
    // The command's own error takes precedence; a restore error is reported only when the command
    // itself succeeded.
    if (!session.Finish(&restore) && ok) error = restore, ok = false;
    return ok ? 0 : s_Fail(error);
  }

  // The shared block: our own, or one the user named.
  HANDLE mapping = nullptr;
  if (options.ownMapping) {
    // Both process ids go into the name, so that two debuggers do not share a block: target 1200
    // and debugger 1300 give "kamvo-dbg-1200-1300".
    options.mapping = "kamvo-dbg-" + std::to_string(pid) + "-" +
                      std::to_string(getpid());
    mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                 0, options.mappingSize, options.mapping.c_str());
    if (mapping == nullptr)
      return s_Fail("cannot create the shared block " + options.mapping + ": " +
                    std::strerror(errno));
  } else if (!options.mapping.empty()) {
    // Failing to open a named mapping is not fatal here. Set-up still runs with that name, and the
    // program's own code then says what it made of it.
    mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, options.mapping.c_str());
  }
  auto* block = mapping ? static_cast<unsigned char*>(
                              MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0))
                        : nullptr;
  MEMORY_BASIC_INFORMATION region{};
  // The answers are read from this side's view, so the view has to exist and span at least
  // kDbgBlockMinSize bytes.
  bool blockUsable = block && VirtualQuery(block, &region, sizeof region) &&
                     region.RegionSize >= kDbgBlockMinSize;

  if (options.setRegistry) {
    std::string directory = options.libdir.empty() ? s_DefaultLibDir() : options.libdir;
    std::string note;
    // ORVELD has to be in place before Init, because set-up reads it: codes 5 and 12 to 14 report
    // on its value.
    if (!EnsureLibraryDirectory(pid, kBasicKey, directory, &note, &error))
      return s_Fail(error);
    if (!note.empty()) std::fprintf(stderr, "kamvo-dbg: note: %s\n", note.c_str());
  }

  if (!session.Begin(&error)) return s_Fail(error);
  int status = 0;
  bool broken = false;
  // Whatever an earlier session left attached is let go first, so that
  // set-up starts from nothing held.
  if (session.BridgeHoldsSomething() && !session.TearDown(&error)) {
    broken = true;
    status = s_Fail(error);
  }
  // After a failed teardown set-up is not tried, and -1 leads into the failure branch below
  // without a second message.
  int code = broken ? -1 : session.Init(options.mapping, &error);
  if (code < 0) {
    if (!broken) status = s_Fail(error);
    broken = true;
  } else if (code != 0) {
    // A positive code is the program's own refusal. The sequence still reached its breakpoint, so
    // the session is not broken.
    std::fprintf(stderr, "kamvo-dbg: bridge set-up failed with code %d: %s\n",
                 code, s_SetupMeaning(code));
    status = 2;
  } else if (!blockUsable && !names.empty()) {
    // An unusable block matters only when there are variables to print; without names, attaching
    // alone is a success.
    std::fputs("kamvo-dbg: cannot read the shared block to see the answers\n", stderr);
    status = 3;
  } else {
    for (const std::string& name : names) {
      // One unreadable variable sets status 3 for the whole command, but the names after it are
      // still tried unless the session broke.
      if (!s_Print(session, block, name, &broken)) status = 3;
      if (broken) break;
    }
  }
  // Code 11 leaves everything held; every other failure has released
  // already or held nothing.
  if (!broken && (code == 0 || code == 11) && !session.TearDown(&error)) {
    status = s_Fail(error);
  }
  // Runs after failures too, because the thread still has to get its saved registers back.
  if (!session.Finish(&error)) status = s_Fail(error);
  if (block) UnmapViewOfFile(block);
  if (mapping) CloseHandle(mapping);
  std::fflush(stdout);
  return status;
}
