// A recording observer of runtime calls, for tests that check the call
// sequences of compiled statements. Unset in the program: every entry point
// pays one predictable branch for it.
#pragma once
#include <string>
#include <vector>

namespace kamvo::runtime {

using CallObserver = void (*)(const std::string& call);
extern CallObserver g_call_observer;

// Formats "name(arg,arg,...)" and hands it to the observer.
void RecordCall(const char* name, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Collects every call while it lives; used by tests.
class CallRecorder {
 public:
  CallRecorder();
  ~CallRecorder();
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;
  const std::vector<std::string>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  static void Observe(const std::string& call);
  std::vector<std::string> calls_;
};

}  // namespace kamvo::runtime

#define KAMVO_RECORD(name, ...)                                        \
  do {                                                                 \
    if (__builtin_expect(::kamvo::runtime::g_call_observer != nullptr, \
                         0))                                           \
      ::kamvo::runtime::RecordCall(name, __VA_ARGS__);                 \
  } while (0)
