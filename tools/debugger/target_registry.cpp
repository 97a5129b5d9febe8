/*
 * Makes a running program's registry name the wanted library directory under ORVELD. The program's
 * environment tells where its registry files lie, and this process's own environment is then
 * pointed at the same files, so that the ordinary registry calls work on them. Only the
 * HKEY_CURRENT_USER side is written; a differing HKEY_LOCAL_MACHINE value just produces a note.
 */
#include "target_registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "win/registry.h"

namespace {

// The entries are NAME=value items separated by zero bytes. Items without an equals sign are
// dropped, a later duplicate replaces an earlier one, and an unreadable file gives an empty map.
std::map<std::string, std::string> s_Environment(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)),
                  std::istreambuf_iterator<char>());
  std::map<std::string, std::string> env;
  for (size_t at = 0; at < all.size();) {
    size_t end = all.find('\0', at);
    if (end == std::string::npos) end = all.size();
    std::string item = all.substr(at, end - at);
    size_t equals = item.find('=');
    if (equals != std::string::npos)
      env[item.substr(0, equals)] = item.substr(equals + 1);
    at = end + 1;
  }
  return env;
}

bool s_Read(HKEY root, const std::string& key, std::string* value) {
  HKEY opened;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
    return false;
  char buffer[1024] = {};
  // One byte less than the zeroed buffer is offered, so the text is terminated even if the stored
  // value is not.
  DWORD size = sizeof buffer - 1, type = 0;
  LONG error = RegQueryValueExA(opened, "ORVELD", nullptr, &type,
                                reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(opened);
  if (error != ERROR_SUCCESS || type != REG_SZ) return false;
  *value = buffer;
  return true;
}

}  // namespace

bool EnsureLibraryDirectory(pid_t pid, const std::string& key,
                            const std::string& directory, std::string* note,
                            std::string* error) {
  auto env = s_Environment(pid);
  // The returned pointer refers into env, so env has to stay unchanged while lookup is in use.
  auto lookup = [&](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  std::string machine =
      kamvo::platform::RegistryFilePath(HKEY_LOCAL_MACHINE, lookup);
  std::string user = kamvo::platform::RegistryFilePath(HKEY_CURRENT_USER, lookup);
  if (user.empty()) {
    *error = "cannot tell where the program's HKEY_CURRENT_USER registry lies "
             "(it has neither HOME nor KAMVO_REGISTRY_HKCU)";
    return false;
  }
  // Our registry calls act on the files the program reads.
  setenv("KAMVO_REGISTRY_HKLM", machine.c_str(), 1);
  setenv("KAMVO_REGISTRY_HKCU", user.c_str(), 1);

  std::string current;
  if (s_Read(HKEY_LOCAL_MACHINE, key, &current) && current != directory)
    *note = "HKEY_LOCAL_MACHINE (" + machine + ") names " + current +
            " as ORVELD; the program looks there first";
  // The comparison is exact, so a directory differing only in its closing slash is written again.
  // On a match the file is left untouched.
  if (s_Read(HKEY_CURRENT_USER, key, &current) && current == directory)
    return true;

  HKEY opened;
  LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &opened, nullptr);
  if (result == ERROR_SUCCESS) {
    // The size counts the terminator, as REG_SZ data does: "/a/" is stored as 4 bytes.
    result = RegSetValueExA(opened, "ORVELD", 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(directory.c_str()),
                            DWORD(directory.size() + 1));
    RegCloseKey(opened);
  }
  if (result != ERROR_SUCCESS) {
    *error = "cannot write ORVELD into " + user + " (error " +
             std::to_string(result) + ")";
    return false;
  }
  // Root writing a user's file leaves it to that user.
  struct stat owner;
  // The owner of /proc/PID is the user the program runs as, which gives the ids for chown. A
  // program running as root needs no change.
  if (geteuid() == 0 && stat(("/proc/" + std::to_string(pid)).c_str(), &owner) == 0 &&
      owner.st_uid != 0) {
    if (chown(user.c_str(), owner.st_uid, owner.st_gid) != 0) {
      // Readable all the same: the file is created 0644.
    }
  }
  return true;
}
