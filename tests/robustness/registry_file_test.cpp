// Registry files that cannot be read or make no sense, met through the
// registry calls as the debugger bridge meets them: every open fails with
// a clear code, nothing crashes or hangs, and nothing is written over a
// file that could not be read back. (Files broken line by line are in
// tests/dbgbridge; these are the shapes around them.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "win/registry.h"

namespace {

class RegistryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kamvo-registry-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    file_ = dir_ + "/hkcu";
    setenv("KAMVO_REGISTRY_HKLM", (dir_ + "/hklm").c_str(), 1);
    setenv("KAMVO_REGISTRY_HKCU", file_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& bytes) {
    std::ofstream(file_, std::ios::binary) << bytes;
  }
  LONG Open(HKEY* key) {
    *key = reinterpret_cast<HKEY>(1);
    return RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kamvo\\BASIC", 0, KEY_QUERY_VALUE, key);
  }

  std::string dir_, file_;
};

TEST_F(RegistryFile, ThatCannotBeReadRefusesEveryOpenAndEveryWrite) {
  // Root reads any file whatever its mode, so a directory stands in for a
  // file that cannot be read.
  std::filesystem::create_directory(file_);
  HKEY key;
  EXPECT_EQ(Open(&key), ERROR_ACCESS_DENIED);
  EXPECT_EQ(key, nullptr);
  EXPECT_NE(RegCreateKeyExA(HKEY_CURRENT_USER, "K", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::is_directory(file_));
}

TEST_F(RegistryFile, MalformedShapesHoldNoKeysAndAreNotOverwritten) {
  struct Case {
    const char* label;
    std::string bytes;
  };
  const std::string good = "[Software\\Kamvo\\BASIC]\nORVELD=sz:/lib/\n";
  const Case cases[] = {
      {"a megabyte line without an end", std::string(1 << 20, '[')},
      {"a key line cut short at the end of the file", good + "[Software"},
      {"a huge dword", good + "N=dword:0x1FFFFFFFF\n"},
      {"binary with an odd digit", good + "B=binary:0f f\n"},
      {"a value line without a name's '='", good + "justtext\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Write(c.bytes);
    HKEY key;
    EXPECT_EQ(Open(&key), ERROR_BADDB);
    EXPECT_EQ(key, nullptr);
    EXPECT_NE(RegCreateKeyExA(HKEY_CURRENT_USER, "K", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    std::ifstream in(file_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
  }
}

TEST_F(RegistryFile, AWellFormedFileWithoutAFinalLineEndIsRead) {
  Write("[Software\\Kamvo\\BASIC]\r\nORVELD=sz:/lib/");
  HKEY key;
  ASSERT_EQ(Open(&key), ERROR_SUCCESS);
  char text[16] = {};
  DWORD size = sizeof text, type = 0;
  EXPECT_EQ(RegQueryValueExA(key, "ORVELD", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(text, "/lib/");
  RegCloseKey(key);
}

}  // namespace
