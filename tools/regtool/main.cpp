// kamvo-reg: reads and writes the registry files of our Windows stand-in
// (docs/REGISTRY.md), for example the debugger's library directory:
//   kamvo-reg set HKCU 'Software\Kamvo\BASIC' ORVELD /usr/lib/kamvo/dbglib/
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win/registry.h"

namespace {

// Each run carries out one command on one registry root. The root is resolved first, because even
// "file" needs it; the other commands then take a key and a value name, open or create the key,
// make one registry call, close the key and turn its result into the exit status. Results go to
// stdout and errors to stderr, so output can be piped.
const char kUsage[] =
    "Usage: kamvo-reg set ROOT KEY NAME VALUE [TYPE]\n"
    "       kamvo-reg get ROOT KEY NAME\n"
    "       kamvo-reg delete ROOT KEY NAME\n"
    "       kamvo-reg file ROOT\n"
    "ROOT is HKLM or HKCU (or HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER); KEY a\n"
    "path such as 'Software\\Kamvo\\BASIC'; TYPE sz (default), expand_sz or\n"
    "dword. NAME @ is the key's default value. The files follow\n"
    "KAMVO_REGISTRY_HKLM and KAMVO_REGISTRY_HKCU when they are set.\n";

bool s_Root(const std::string& text, HKEY* root) {
  if (text == "HKLM" || text == "HKEY_LOCAL_MACHINE") *root = HKEY_LOCAL_MACHINE;
  else if (text == "HKCU" || text == "HKEY_CURRENT_USER") *root = HKEY_CURRENT_USER;
  else return false;
  return true;
}

// Returns 1 so that callers can end main with "return s_Error(...)". The number is printed too,
// since codes without their own text share "failed".
int s_Error(const char* what, LONG error) {
  const char* meaning = error == ERROR_FILE_NOT_FOUND ? "not found"
                        : error == ERROR_BADDB        ? "the registry file is malformed"
                        : error == ERROR_ACCESS_DENIED ? "the registry file cannot be read"
                        : error == ERROR_CANTWRITE    ? "the registry file cannot be written"
                        : error == ERROR_INVALID_PARAMETER ? "not storable"
                                                           : "failed";
  std::fprintf(stderr, "kamvo-reg: %s: %s (error %ld)\n", what, meaning, long(error));
  return 1;
}

// The result may point into the argument, so the string must outlive its use.
const char* s_Name(const std::string& name) {
  return name == "@" ? "" : name.c_str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  HKEY root;
  if (argc < 3 || !s_Root(argv[2], &root)) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  std::string command = argv[1];
  if (command == "file" && argc == 3) {
    std::puts(kamvo::platform::RegistryFilePath(root, std::getenv).c_str());
    return 0;
  }
  // Guards the reads of argv[3] and argv[4] below.
  if (argc < 5) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  const char* key = argv[3];
  std::string name = argv[4];
  HKEY opened;
  if (command == "set" && (argc == 6 || argc == 7)) {
    std::string type = argc == 7 ? argv[6] : "sz";
    std::string value = argv[5];
    // Creates the key if it is missing, whereas get and delete need an existing one.
    if (LONG error = RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_ALL_ACCESS,
                                     nullptr, &opened, nullptr))
      return s_Error(key, error);
    LONG error;
    if (type == "dword") {
      char* end = nullptr;
      // Base 0 lets the prefix choose the radix: "16", "0x10" and "020" all store 16.
      DWORD number = DWORD(std::strtoul(value.c_str(), &end, 0));
      // An empty value needs its own test, as end would then point at the terminator and look like
      // a full parse; "12x" stops at the x and is refused.
      if (value.empty() || *end) return s_Error(argv[5], ERROR_INVALID_PARAMETER);
      error = RegSetValueExA(opened, s_Name(name), 0, REG_DWORD,
                             reinterpret_cast<BYTE*>(&number), 4);
    } else if (type == "sz" || type == "expand_sz") {
      // The size counts the terminating NUL, so "abc" is stored as 4 bytes.
      error = RegSetValueExA(opened, s_Name(name), 0,
                             type == "sz" ? REG_SZ : REG_EXPAND_SZ,
                             reinterpret_cast<const BYTE*>(value.c_str()),
                             DWORD(value.size() + 1));
    } else {
      std::fprintf(stderr, "kamvo-reg: unknown type %s\n", type.c_str());
      return 1;
    }
    RegCloseKey(opened);
    return error ? s_Error(name.c_str(), error) : 0;
  }
  if ((command == "get" || command == "delete") && argc == 5) {
    if (LONG error = RegOpenKeyExA(root, key, 0, KEY_ALL_ACCESS, &opened))
      return s_Error(key, error);
    LONG error;
    if (command == "delete") {
      error = RegDeleteValueA(opened, s_Name(name));
    } else {
      BYTE data[4096] = {};
      // Offering one byte less than the zeroed buffer holds keeps a final NUL, so text stored
      // without a terminator still prints correctly as a string.
      DWORD size = sizeof data - 1, type = 0;
      error = RegQueryValueExA(opened, s_Name(name), nullptr, &type, data, &size);
      if (error == ERROR_SUCCESS) {
        if (type == REG_DWORD) {
          DWORD number;
          std::memcpy(&number, data, 4);
          std::printf("dword:0x%08x\n", number);
        } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
          std::printf("%s:%s\n", type == REG_SZ ? "sz" : "expand_sz",
                      reinterpret_cast<char*>(data));
        } else {
          std::printf("binary:");
          // The separator precedes every byte but the first: bytes 1 and 255 print as "binary:01
          // ff".
          for (DWORD i = 0; i < size; ++i) std::printf(i ? " %02x" : "%02x", data[i]);
          std::printf("\n");
        }
      }
    }
    RegCloseKey(opened);
    // Names the value as typed, so the default value is reported as "@".
    return error ? s_Error(name.c_str(), error) : 0;
  }
  // Reached by an unknown command or a wrong argument count, such as "set" without a VALUE.
  std::fputs(kUsage, stderr);
  return 1;
}
