// The platform areas the bridge stands on: registry files, movable global
// memory, shared-memory file mappings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "win/mapping.h"
#include "win/memory.h"
#include "win/registry.h"

namespace {

// The user file lies in a subdirectory that does not exist yet, so a write through the registry
// has to create it. The machine root points to a file that is never made.
class Registry : public ::testing::Test {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/kamvo-registry-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    file_ = dir_ + "/sub/registry";
    setenv("KAMVO_REGISTRY_HKCU", file_.c_str(), 1);
    setenv("KAMVO_REGISTRY_HKLM", (dir_ + "/none").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(dir_ + "/sub");
    std::ofstream(file_) << text;
  }

  // *size is the capacity going in and the byte count coming out, and must not exceed the 64 bytes
  // of the buffer. *text changes only on success and includes a string's terminating zero.
  static LONG Query(const char* key, const char* name, DWORD* type,
                    std::string* text, DWORD* size) {
    HKEY opened;
    LONG error = RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_QUERY_VALUE, &opened);
    if (error != ERROR_SUCCESS) return error;
    char buffer[64] = {};
    error = RegQueryValueExA(opened, name, nullptr, type,
                             reinterpret_cast<BYTE*>(buffer), size);
    if (error == ERROR_SUCCESS) text->assign(buffer, *size);
    RegCloseKey(opened);
    return error;
  }

  std::string dir_, file_;
};

// Only the first '=' and the first ':' separate; later ones belong to the text, and a '\r' before
// the line end is dropped. Names and keys are found regardless of case, and "@" is the value with
// the empty name.
TEST_F(Registry, ReadsTheTextFormatAsDocumented) {
  WriteFile(
      "; comment\n"
      "# also a comment\n"
      "\n"
      "[Software\\Kamvo\\BASIC]\n"
      "ORVELD=sz:/opt/dbg/ with spaces=and:colons/\r\n"
      "Expand=expand_sz:$HOME/x\n"
      "Count=dword:0x10\n"
      "Blob=binary:01 ff\n"
      "@=sz:default\n");
  struct Case {
    const char* name;
    DWORD type;
    std::string bytes;
  };
  // Lengths are given because the bytes contain zeros, at which a plain C string would stop. The
  // first text has 33 characters and its terminator, so 34. The number 0x10 becomes four bytes,
  // lowest first, and $HOME is returned unexpanded.
  const Case cases[] = {
      {"ORVELD", REG_SZ, std::string("/opt/dbg/ with spaces=and:colons/\0", 34)},
      {"orveld", REG_SZ, std::string("/opt/dbg/ with spaces=and:colons/\0", 34)},
      {"Expand", REG_EXPAND_SZ, std::string("$HOME/x\0", 8)},
      {"Count", REG_DWORD, std::string("\x10\0\0\0", 4)},
      {"Blob", REG_BINARY, "\x01\xff"},
      {"", REG_SZ, std::string("default\0", 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, because the query overwrites size with the length it found.
    DWORD type = 0, size = 64;
    std::string text;
    ASSERT_EQ(Query("software\\kamvo\\basic", c.name, &type, &text, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(text, c.bytes);
  }
}

TEST_F(Registry, ShortBufferGivesMoreDataAndTheSizeNeeded) {
  WriteFile("[K]\nV=sz:12345\n");
  HKEY key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_QUERY_VALUE, &key),
            ERROR_SUCCESS);
  struct Case {
    DWORD size;
    LONG error;
  };
  // "12345" needs 6 bytes with its zero: 5 are too few, 6 are just enough. Both report size 6 and
  // the type, so a caller can allocate and ask again.
  for (Case c : {Case{5, ERROR_MORE_DATA}, Case{6, ERROR_SUCCESS}}) {
    char buffer[8] = "xxxxxxx";
    DWORD size = c.size, type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "V", nullptr, &type,
                               reinterpret_cast<BYTE*>(buffer), &size),
              c.error);
    EXPECT_EQ(size, 6u);  // with the terminating zero
    EXPECT_EQ(type, DWORD(REG_SZ));
    if (c.error == ERROR_MORE_DATA) {
      // Nothing is copied when the buffer is short, not even the part that would fit.
      EXPECT_EQ(buffer[0], 'x');
    }
  }
  // With all the out pointers null the query only asks whether the value exists.
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, nullptr, nullptr),
            ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

// One bad line spoils the whole file: several of these texts do contain [K], yet opening it gives
// ERROR_BADDB. A missing file is not an error of format, only a key not found.
TEST_F(Registry, BrokenOrMissingFilesHoldNoKeys) {
  struct Case {
    const char* label;
    const char* text;  // nullptr: no file
    LONG error;
  };
  const Case cases[] = {
      {"no file", nullptr, ERROR_FILE_NOT_FOUND},
      {"value before any key", "V=sz:x\n[K]\n", ERROR_BADDB},
      {"unknown type", "[K]\nV=qword:1\n", ERROR_BADDB},
      {"no type", "[K]\nV=x\n", ERROR_BADDB},
      {"bad number", "[K]\nV=dword:12z\n", ERROR_BADDB},
      {"unclosed key", "[K\nV=sz:x\n", ERROR_BADDB},
      {"binary junk", "\x01\x02\xff\n", ERROR_BADDB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(file_);
    if (c.text) WriteFile(c.text);
    // Starts as a non-null value, so the null check below proves that a failed open clears the
    // handle.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_QUERY_VALUE, &key),
              c.error);
    EXPECT_EQ(key, nullptr);
  }
  // Writing never overwrites a file it cannot read back.
  WriteFile("garbage\n");
  HKEY key;
  EXPECT_NE(RegCreateKeyExA(HKEY_CURRENT_USER, "K", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  std::ifstream in(file_);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "garbage");
}

TEST_F(Registry, WrittenValuesReadBackAndRefuseWhatALineCannotHold) {
  HKEY key;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kamvo\\BASIC", 0,
                            nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            &disposition),
            ERROR_SUCCESS);
  // The directory and the file did not exist, so the key must be reported as new.
  EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
  const char dir[] = "/usr/lib/kamvo/dbglib/";
  ASSERT_EQ(RegSetValueExA(key, "ORVELD", 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(dir), sizeof dir),
            ERROR_SUCCESS);
  // The file holds one value per line, so a line break inside the text would end it early and is
  // refused.
  const char bad[] = "two\nlines";
  EXPECT_EQ(RegSetValueExA(key, "X", 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(bad), sizeof bad),
            ERROR_INVALID_PARAMETER);
  // An '=' in the name would be read back as the separator, cutting the name to "a".
  EXPECT_EQ(RegSetValueExA(key, "a=b", 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(dir), sizeof dir),
            ERROR_INVALID_PARAMETER);
  RegCloseKey(key);
  DWORD type = 0, size = 64;
  std::string text;
  ASSERT_EQ(Query("Software\\Kamvo\\BASIC", "ORVELD", &type, &text, &size),
            ERROR_SUCCESS);
  // The refused writes must leave the earlier value as it was, with its terminator.
  EXPECT_EQ(text, std::string(dir, sizeof dir));
  // A key exists when a key below it does.
  EXPECT_EQ(Query("Software\\Kamvo", "ORVELD", &type, &text, &size),
            ERROR_FILE_NOT_FOUND);
  // "Software\Kam" is only the beginning of a component, not a parent of the written key.
  EXPECT_EQ(Query("Software\\Kam", "ORVELD", &type, &text, &size),
            ERROR_FILE_NOT_FOUND);
}

TEST(RegistryFilePath, FollowsTheEnvironmentOfTheProcessAsked) {
  struct Case {
    HKEY root;
    std::map<std::string, std::string> env;
    std::string file;
  };
  // The KAMVO_ variable wins over everything. For the user root an absolute XDG_CONFIG_HOME comes
  // next, then .config below HOME; the machine root has a fixed default. A root without a file
  // gives the empty path.
  const Case cases[] = {
      {HKEY_LOCAL_MACHINE, {}, "/etc/kamvo/registry"},
      {HKEY_LOCAL_MACHINE, {{"KAMVO_REGISTRY_HKLM", "/t/m"}}, "/t/m"},
      {HKEY_CURRENT_USER, {{"HOME", "/home/p"}}, "/home/p/.config/kamvo/registry"},
      {HKEY_CURRENT_USER,
       {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/x"}},
       "/x/kamvo/registry"},
      {HKEY_CURRENT_USER,  // a relative XDG directory is to be ignored
       {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "x"}},
       "/home/p/.config/kamvo/registry"},
      {HKEY_CURRENT_USER,
       {{"HOME", "/home/p"}, {"KAMVO_REGISTRY_HKCU", "/t/u"}},
       "/t/u"},
      {HKEY_CLASSES_ROOT, {{"HOME", "/home/p"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The environment is handed in as a function, so the path can be worked out for a process
    // other than the caller. Like getenv it gives null for a name that is not set.
    auto lookup = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(kamvo::platform::RegistryFilePath(c.root, lookup), c.file);
  }
}

TEST(GlobalMemory, MovableHandlesAreNotAddressesAndCountLocks) {
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 2048);
  ASSERT_NE(handle, nullptr);
  auto* data = static_cast<unsigned char*>(GlobalLock(handle));
  ASSERT_NE(data, nullptr);
  // The handle must differ from the address, so code that uses it as a pointer without GlobalLock
  // is wrong here too.
  EXPECT_NE(static_cast<void*>(data), handle);
  for (int i = 0; i < 2048; ++i) ASSERT_EQ(data[i], 0) << i;
  EXPECT_EQ(GlobalSize(handle), 2048u);
  // A second lock returns the same address and raises the count to 2.
  EXPECT_EQ(GlobalLock(handle), data);
  EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 2u);
  // TRUE means still locked: the count goes from 2 to 1. The next call takes it to 0 and returns
  // FALSE.
  EXPECT_TRUE(GlobalUnlock(handle));
  EXPECT_FALSE(GlobalUnlock(handle));
  EXPECT_FALSE(GlobalUnlock(handle));  // not locked: nothing to undo
  // GlobalFree returns null on success and the handle itself on failure, the reverse of what a
  // truth test suggests.
  EXPECT_EQ(GlobalFree(handle), nullptr);
  EXPECT_EQ(GlobalFlags(handle), UINT(GMEM_INVALID_HANDLE));
  EXPECT_EQ(GlobalFree(handle), handle);  // a stale handle is refused
}

TEST(FileMapping, OpensByNameOnlyAndMapsTheWholeObject) {
  std::string name = "kamvo-mapping-test-" + std::to_string(getpid());
  // 300 bytes is not a multiple of the page size, so the region sizes below show that the exact
  // size is kept and not rounded up.
  HANDLE created = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr,
                                      PAGE_READWRITE, 0, 300, name.c_str());
  ASSERT_NE(created, nullptr);
  // Names with a slash and the empty name are refused, even though the object behind the first one
  // exists.
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, ("/" + name).c_str()),
            nullptr);
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, ""), nullptr);
  HANDLE opened = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, TRUE,
                                   name.c_str());
  ASSERT_NE(opened, nullptr);
  // A length of zero maps the whole object.
  auto* a = static_cast<char*>(MapViewOfFile(created, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  auto* b = static_cast<char*>(MapViewOfFile(opened, FILE_MAP_WRITE, 0, 0, 0));
  ASSERT_TRUE(a && b);
  // The last valid byte, written through one view and read through the other.
  b[299] = 'z';
  EXPECT_EQ(a[299], 'z');  // one object, shared
  MEMORY_BASIC_INFORMATION info;
  ASSERT_EQ(VirtualQuery(b, &info, sizeof info), sizeof info);
  EXPECT_EQ(info.RegionSize, 300u);
  // The size runs from the address asked about to the end of the object: 300 - 100 = 200. At
  // offset 300 nothing is left, and the query returns 0.
  ASSERT_EQ(VirtualQuery(b + 100, &info, sizeof info), sizeof info);
  EXPECT_EQ(info.RegionSize, 200u);
  EXPECT_EQ(VirtualQuery(b + 300, &info, sizeof info), 0u);
  EXPECT_TRUE(UnmapViewOfFile(a));
  // A second release of the same view or handle must report failure and leave the other view and
  // the creator's handle usable.
  EXPECT_FALSE(UnmapViewOfFile(a));
  EXPECT_TRUE(UnmapViewOfFile(b));
  EXPECT_TRUE(CloseHandle(opened));
  EXPECT_FALSE(CloseHandle(opened));
  EXPECT_TRUE(CloseHandle(created));  // the creator's close drops the name
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, name.c_str()), nullptr);
}

}  // namespace
