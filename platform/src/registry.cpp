// The registry over two text files (format: docs/REGISTRY.md).
#include "win/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Implements the Windows registry calls over plain text files, one file for each of the two root
// keys. A call first turns its handle into a root and a path, then reads that root's whole file
// into a Store and works on the copy; calls that change something write the whole Store back. No
// registry content is kept between calls, so a change to the file shows up at the next one. What
// does persist is the set of open handles, which s_lock guards.
struct Value {
  std::string name;  // "" is the key's default value, written "@"
  DWORD type;
  std::vector<BYTE> data;  // strings without their terminating zero
};

// Keys form a flat list, not a tree: path is the full path below the root, such as Software\Game,
// without backslashes at either end.
struct Key {
  std::string path;
  std::vector<Value> values;
};

// A missing file is kept apart from the failures because the creating and setting calls treat it
// as an empty store, while an unreadable or malformed one stops them before they overwrite it.
enum class Load { kOk, kMissing, kUnreadable, kMalformed };

struct Store {
  std::vector<Key> keys;
};

// What a handle handed to callers points at. It holds a path rather than a Key pointer, since the
// Store is rebuilt on each call.
struct OpenKey {
  HKEY root;  // HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER
  std::string path;
};

std::mutex s_lock;
// Membership here is the test for a valid handle; a pointer is looked up by its value before it is
// dereferenced.
std::set<OpenKey*> s_openKeys;

// Folds the case of ASCII letters only, whatever the locale; bytes from 0x80 up must match
// exactly.
bool s_SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

std::string s_Trimmed(std::string path) {
  while (!path.empty() && path.front() == '\\') path.erase(path.begin());
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

// A null or empty sub names the base key itself, and an empty base adds no leading backslash.
std::string s_Join(const std::string& base, LPCSTR sub) {
  std::string tail = s_Trimmed(sub ? sub : "");
  if (base.empty()) return tail;
  if (tail.empty()) return base;
  return base + "\\" + tail;
}

// Expects two-digit items separated by white space: "0a ff" gives 10 and 255. Empty text succeeds
// with no bytes, which is how s_Format writes an empty binary value.
bool s_ParseHexBytes(const std::string& text, std::vector<BYTE>* out) {
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    if (item.size() != 2) return false;
    char* end = nullptr;
    unsigned long byte = std::strtoul(item.c_str(), &end, 16);
    if (*end != '\0') return false;
    out->push_back(BYTE(byte));
  }
  return true;
}

// Splits name=type:text at the first '=' and at the first ':' after it, so the text may hold both:
// Dir=sz:C:\a=b has the name Dir and the text C:\a=b.
bool s_ParseValue(const std::string& line, Value* value) {
  size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  value->name = line.substr(0, equals);
  if (value->name.empty()) return false;
  if (value->name == "@") value->name.clear();
  size_t colon = line.find(':', equals + 1);
  if (colon == std::string::npos) return false;
  std::string type = line.substr(equals + 1, colon - equals - 1);
  std::string text = line.substr(colon + 1);
  value->data.clear();
  if (type == "sz" || type == "expand_sz") {
    value->type = type == "sz" ? REG_SZ : REG_EXPAND_SZ;
    value->data.assign(text.begin(), text.end());
  } else if (type == "dword") {
    // strtoull would stop at the terminating zero of an empty text and pass the check below as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // Base 0 accepts decimal, 0x for hexadecimal and a leading 0 for octal, so "010" is 8. errno
    // is cleared first because strtoull sets it on overflow but does not reset it.
    unsigned long long number = std::strtoull(text.c_str(), &end, 0);
    if (*end != '\0' || errno != 0 || number > 0xFFFFFFFFull) return false;
    value->type = REG_DWORD;
    // Stored low byte first whatever the host's order: 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i) value->data.push_back(BYTE(number >> (8 * i)));
  } else if (type == "binary") {
    value->type = REG_BINARY;
    if (!s_ParseHexBytes(text, &value->data)) return false;
  } else {
    return false;
  }
  return true;
}

// Fills the store from the file. On a failure the store may hold the keys read so far, so callers
// must check the result before using it.
Load s_Read(const std::string& file, Store* store) {
  store->keys.clear();
  if (file.empty()) return Load::kMissing;
  std::ifstream in(file, std::ios::binary);
  if (!in) return errno == ENOENT ? Load::kMissing : Load::kUnreadable;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comment lines are not stored, so the next s_Write leaves them out.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // This also catches a lone "[", whose last character is '[', before size() - 2 could wrap
      // around.
      if (line.back() != ']') return Load::kMalformed;
      store->keys.push_back(Key{s_Trimmed(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    Value value;
    // A value line belongs to the latest key header, so one that comes before any header is
    // malformed.
    if (store->keys.empty() || !s_ParseValue(line, &value))
      return Load::kMalformed;
    store->keys.back().values.push_back(std::move(value));
  }
  // getline ends the loop both at the end of the file and on a read error; bad() tells them apart.
  if (in.bad()) return Load::kUnreadable;
  return Load::kOk;
}

// The reverse of s_ParseValue. The dword case reads four bytes unchecked, relying on s_ParseValue
// and RegSetValueExA to store exactly four.
std::string s_Format(const Value& value) {
  std::ostringstream out;
  out << (value.name.empty() ? "@" : value.name) << '=';
  switch (value.type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      out << (value.type == REG_SZ ? "sz:" : "expand_sz:");
      out.write(reinterpret_cast<const char*>(value.data.data()),
                std::streamsize(value.data.size()));
      break;
    case REG_DWORD: {
      DWORD number = 0;
      for (int i = 0; i < 4; ++i) number |= DWORD(value.data[i]) << (8 * i);
      char text[16];
      std::snprintf(text, sizeof text, "0x%08x", number);
      out << "dword:" << text;
      break;
    }
    default: {
      out << "binary:";
      for (size_t i = 0; i < value.data.size(); ++i) {
        char text[4];
        std::snprintf(text, sizeof text, i ? " %02x" : "%02x", value.data[i]);
        out << text;
      }
    }
  }
  return out.str();
}

// Makes each directory that ends at a slash, leaving out the file name itself. The search starts
// at 1 to skip the root slash: /etc/kamvo/registry tries /etc, then /etc/kamvo. One that already
// exists is no error.
bool s_MakeParents(const std::string& file) {
  for (size_t at = file.find('/', 1); at != std::string::npos;
       at = file.find('/', at + 1)) {
    std::string dir = file.substr(0, at);
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// Written beside the old file and renamed over it, so a reader never sees
// half a file.
LONG s_Write(const std::string& file, const Store& store) {
  if (file.empty() || !s_MakeParents(file)) return ERROR_CANTWRITE;
  std::string temporary = file + ".new";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return ERROR_CANTWRITE;
    out << "; kamvo registry (see docs/REGISTRY.md)\n";
    for (const Key& key : store.keys) {
      out << '[' << key.path << "]\n";
      for (const Value& value : key.values) out << s_Format(value) << '\n';
    }
    // Flushing forces buffered output to the file, so that a full disk is noticed here and the old
    // file stays in place.
    out.flush();
    if (!out) {
      unlink(temporary.c_str());
      return ERROR_CANTWRITE;
    }
  }
  if (rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    return ERROR_CANTWRITE;
  }
  return ERROR_SUCCESS;
}

LONG s_LoadError(Load load) {
  switch (load) {
    case Load::kOk: return ERROR_SUCCESS;
    case Load::kMissing: return ERROR_FILE_NOT_FOUND;
    case Load::kUnreadable: return ERROR_ACCESS_DENIED;
    case Load::kMalformed: return ERROR_BADDB;
  }
  return ERROR_BADDB;
}

const char* s_GetEnv(const char* name) { return std::getenv(name); }

// The root and path that `key` stands for; false for an unknown handle.
bool s_Resolve(HKEY key, HKEY* root, std::string* path) {
  if (key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER) {
    *root = key;
    path->clear();
    return true;
  }
  // Root and path are copied out under the lock, so the caller can go on using them if another
  // thread closes the handle.
  std::lock_guard<std::mutex> guard(s_lock);
  auto* open = reinterpret_cast<OpenKey*>(key);
  if (!s_openKeys.count(open)) return false;
  *root = open->root;
  *path = open->path;
  return true;
}

std::string s_FileOf(HKEY root) {
  return kamvo::platform::RegistryFilePath(root, s_GetEnv);
}

// A root always exists. With only [Software\Game] in the file, Software exists too, but Soft does
// not, because the character after the prefix must be a backslash.
bool s_KeyExists(const Store& store, const std::string& path) {
  if (path.empty()) return true;
  for (const Key& key : store.keys) {
    if (s_SameText(key.path, path)) return true;
    // A key exists when any key below it does.
    if (key.path.size() > path.size() && key.path[path.size()] == '\\' &&
        s_SameText(key.path.substr(0, path.size()), path))
      return true;
  }
  return false;
}

// Finds only keys with their own header, so it can return null for a parent that s_KeyExists
// accepts. The pointer goes stale when store.keys grows.
Key* s_FindKey(Store& store, const std::string& path) {
  for (Key& key : store.keys)
    if (s_SameText(key.path, path)) return &key;
  return nullptr;
}

// Accepts a null key so that the result of s_FindKey can be passed straight in. A null name means
// the default value.
Value* s_FindValue(Key* key, LPCSTR name) {
  if (key == nullptr) return nullptr;
  std::string wanted = name ? name : "";
  for (Value& value : key->values)
    if (s_SameText(value.name, wanted)) return &value;
  return nullptr;
}

// The OpenKey lives until RegCloseKey deletes it.
HKEY s_NewKey(HKEY root, const std::string& path) {
  auto* open = new OpenKey{root, path};
  std::lock_guard<std::mutex> guard(s_lock);
  s_openKeys.insert(open);
  return reinterpret_cast<HKEY>(open);
}

}  // namespace

namespace kamvo::platform {

std::string RegistryFilePath(
    HKEY root, const std::function<const char*(const char*)>& lookup) {
  // A variable set to an empty text counts as unset.
  auto set = [&](const char* name) -> const char* {
    const char* value = lookup(name);
    return value && value[0] ? value : nullptr;
  };
  if (root == HKEY_LOCAL_MACHINE) {
    const char* file = set("KAMVO_REGISTRY_HKLM");
    return file ? file : "/etc/kamvo/registry";
  }
  if (root != HKEY_CURRENT_USER) return {};
  if (const char* file = set("KAMVO_REGISTRY_HKCU")) return file;
  const char* config = set("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored and HOME is tried next. Without either, the empty path
  // makes reads report a missing file and writes fail.
  if (config && config[0] == '/') return std::string(config) + "/kamvo/registry";
  const char* home = set("HOME");
  if (home) return std::string(home) + "/.config/kamvo/registry";
  return {};
}

}  // namespace kamvo::platform

extern "C" {

LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD, REGSAM, PHKEY result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  HKEY base;
  std::string path;
  if (!s_Resolve(root, &base, &path)) return ERROR_INVALID_HANDLE;
  path = s_Join(path, subKey);
  Store store;
  Load load = s_Read(s_FileOf(base), &store);
  // With no file yet, the root itself can still be opened; any key below it is reported as not
  // found.
  if (load != Load::kOk && !(load == Load::kMissing && path.empty()))
    return s_LoadError(load);
  if (!s_KeyExists(store, path)) return ERROR_FILE_NOT_FOUND;
  *result = s_NewKey(base, path);
  return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type,
                      LPBYTE data, LPDWORD size) {
  HKEY root;
  std::string path;
  if (!s_Resolve(key, &root, &path)) return ERROR_INVALID_HANDLE;
  if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
  Store store;
  Load load = s_Read(s_FileOf(root), &store);
  if (load != Load::kOk) return s_LoadError(load);
  Value* value = s_FindValue(s_FindKey(store, path), valueName);
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  bool text = value->type == REG_SZ || value->type == REG_EXPAND_SZ;
  // The stored text has no terminating zero, but the caller's buffer gets one: "abc" needs 4
  // bytes.
  DWORD needed = DWORD(value->data.size() + (text ? 1 : 0));
  if (type != nullptr) *type = value->type;
  if (size == nullptr) return ERROR_SUCCESS;
  if (data != nullptr) {
    // When the buffer is too small the data is left untouched and size receives the needed length.
    // A null data pointer skips this and returns the length with success.
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    std::memcpy(data, value->data.data(), value->data.size());
    if (text) data[value->data.size()] = 0;
  }
  *size = needed;
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER)
    return ERROR_SUCCESS;
  OpenKey* open = reinterpret_cast<OpenKey*>(key);
  {
    std::lock_guard<std::mutex> guard(s_lock);
    // The thread whose erase removes the entry is the one that deletes it; closing the same handle
    // again finds nothing and is refused.
    if (!s_openKeys.erase(open)) return ERROR_INVALID_HANDLE;
  }
  delete open;
  return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY root, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM,
                     LPSECURITY_ATTRIBUTES, PHKEY result,
                     LPDWORD disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  HKEY base;
  std::string path;
  if (!s_Resolve(root, &base, &path)) return ERROR_INVALID_HANDLE;
  path = s_Join(path, subKey);
  // These characters would break the [path] header line when the file is read back.
  if (path.find_first_of("[]\n\r") != std::string::npos)
    return ERROR_INVALID_PARAMETER;
  std::string file = s_FileOf(base);
  Store store;
  Load load = s_Read(file, &store);
  if (load != Load::kOk && load != Load::kMissing) return s_LoadError(load);
  bool exists = s_KeyExists(store, path);
  if (!exists) {
    // Only the new key gets a header; its parents exist through it, as s_KeyExists sees them.
    store.keys.push_back(Key{path, {}});
    if (LONG error = s_Write(file, store)) return error;
  }
  if (disposition != nullptr)
    *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  *result = s_NewKey(base, path);
  return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type,
                    const BYTE* data, DWORD size) {
  HKEY root;
  std::string path;
  if (!s_Resolve(key, &root, &path)) return ERROR_INVALID_HANDLE;
  std::string name = valueName ? valueName : "";
  // Names and texts must survive one line of the file unchanged.
  if (name == "@" || name.find_first_of("=\n\r") != std::string::npos ||
      (!name.empty() && (name[0] == ';' || name[0] == '#' || name[0] == '[')))
    return ERROR_INVALID_PARAMETER;
  if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
  Value value{name, type, {}};
  if (size) value.data.assign(data, data + size);
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      while (!value.data.empty() && value.data.back() == 0) value.data.pop_back();
      // Trailing zeros are gone by now, so a zero found here lies inside the text and is refused,
      // as are line breaks.
      for (BYTE byte : value.data)
        if (byte == 0 || byte == '\n' || byte == '\r')
          return ERROR_INVALID_PARAMETER;
      break;
    case REG_DWORD:
      if (size != 4) return ERROR_INVALID_PARAMETER;
      break;
    case REG_BINARY:
      break;
    default:
      return ERROR_INVALID_PARAMETER;
  }
  std::string file = s_FileOf(root);
  Store store;
  Load load = s_Read(file, &store);
  if (load != Load::kOk && load != Load::kMissing) return s_LoadError(load);
  Key* target = s_FindKey(store, path);
  // The key may lack a header, being a root or a parent known only through its subkeys; it gets
  // one now.
  if (target == nullptr) {
    store.keys.push_back(Key{path, {}});
    target = &store.keys.back();
  }
  // An existing value is replaced where it stands, keeping its place in the file but taking the
  // new spelling of the name.
  if (Value* old = s_FindValue(target, valueName))
    *old = std::move(value);
  else
    target->values.push_back(std::move(value));
  return s_Write(file, store);
}

LONG RegDeleteValueA(HKEY key, LPCSTR valueName) {
  HKEY root;
  std::string path;
  if (!s_Resolve(key, &root, &path)) return ERROR_INVALID_HANDLE;
  std::string file = s_FileOf(root);
  Store store;
  Load load = s_Read(file, &store);
  if (load != Load::kOk) return s_LoadError(load);
  Key* target = s_FindKey(store, path);
  Value* value = s_FindValue(target, valueName);
  // This also covers a missing key, since s_FindValue returns null for a null target; target is
  // not null below.
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  // The pointer's offset in the vector gives the iterator to erase. The key's header stays even
  // when its last value goes.
  target->values.erase(target->values.begin() + (value - target->values.data()));
  return s_Write(file, store);
}

}  // extern "C"
