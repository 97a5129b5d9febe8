// The recording fake of the runtime for the start-up tests.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace startup_test {

struct Call {
  std::string name;
  std::vector<uintptr_t> args;
  bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c) {
  os << c.name << "(";
  for (size_t i = 0; i < c.args.size(); ++i) os << (i ? ", " : "") << std::hex << "0x" << c.args[i];
  return os << ")";
}

struct Record {
  std::vector<Call> calls;
  template <typename... A>
  void Add(const char* name, A... args) {
    calls.push_back({name, {static_cast<uintptr_t>(args)...}});
  }
};

// What the fake runtime and the seams answer.
struct Script {
  int registerCtrlClassResult = 1;
  int initInstResult = 1;
  uint16_t initInstError = 0;
  bool hookFails = false;
  uint16_t exitCode = 0;
  const char* modulePath = nullptr;  // null: the real executable's path
};

extern Record record;
extern Script script;
void Reset();

}  // namespace startup_test
