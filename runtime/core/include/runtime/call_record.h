// A recording observer of runtime calls, for tests that check the call
// sequences of compiled statements. Unset in the program: every entry point
// pays one predictable branch for it.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "basic/call_observer.h"

namespace kamvo::runtime {

// Formats "name(arg,arg,...)" and hands it to the observer.
void RecordCall(const char* name, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Collects calls while it lives; used by tests. With a set of lines, only
// the calls made while one of those lines runs are kept, each line from
// the first call of its prologue on, and every line announcement (the
// unfiltered record of a whole
// drill run would be tens of millions of calls).
class CallRecorder {
 public:
  CallRecorder();
  explicit CallRecorder(std::set<uint32_t> lines);
  ~CallRecorder();
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;
  const std::vector<std::string>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  // Whether a call made while `line` runs (or announcing `line`) is kept.
  bool Wants(uint32_t line) const {
    return lines_.empty() || lines_.count(line) != 0;
  }
  void Keep(std::string call) { calls_.push_back(std::move(call)); }

 private:
  static void Observe(const std::string& call);
  std::set<uint32_t> lines_;
  std::vector<std::string> calls_;
};

}  // namespace kamvo::runtime

#define KAMVO_RECORD(name, ...)                                        \
  do {                                                                 \
    if (__builtin_expect(::kamvo::runtime::g_call_observer != nullptr, \
                         0))                                           \
      ::kamvo::runtime::RecordCall(name, __VA_ARGS__);                 \
  } while (0)
