// The real program in a real window (on a virtual X server): keys typed on
// the X keyboard lead through a whole question, and the window ends the
// program cleanly. Skipped where there is no display.
#include <gtest/gtest.h>  // before Xlib, whose macros clash with it
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "run_kamvo.h"

extern char** environ;

namespace {

// Every window titled `name`, outermost first.
void FindWindowsNamed(Display* x, Window root, const char* name,
                      std::vector<Window>* found) {
  Window parent, *children = nullptr;
  unsigned n = 0;
  // The call overwrites the local root with the screen's root window; from here on only children
  // and n matter.
  if (!XQueryTree(x, root, &root, &parent, &children, &n)) return;
  for (unsigned i = 0; i < n; ++i) {
    // The name's bytes, whatever its encoding (a dialog may set it as UTF-8).
    XTextProperty property;
    if (XGetWMName(x, children[i], &property) && property.value) {
      // The length comes from nitems, so the comparison does not depend on a terminating zero.
      if (std::string(reinterpret_cast<char*>(property.value), property.nitems) == name)
        found->push_back(children[i]);
      XFree(property.value);
    }
    // A window manager may put a client inside a frame of its own, so a match can lie at any
    // depth. Descending after the window itself was checked puts it ahead of its descendants.
    FindWindowsNamed(x, children[i], name, found);
  }
  if (children) XFree(children);
}

// Depth-first search that stops at the first window with exactly this title; 0 means none. The
// loop condition ends the scan rather than a return, so that the children list is freed on a match
// too.
Window FindWindowNamed(Display* x, Window root, const char* name) {
  Window parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (!XQueryTree(x, root, &root, &parent, &children, &n)) return 0;
  for (unsigned i = 0; i < n && !found; ++i) {
    char* title = nullptr;
    if (XFetchName(x, children[i], &title) && title) {
      if (std::strcmp(title, name) == 0) found = children[i];
      XFree(title);
    }
    if (!found) found = FindWindowNamed(x, children[i], name);
  }
  if (children) XFree(children);
  return found;
}

// Gives `w` the keyboard and waits until the server says it has it.
void Focus(Display* x, Window w) {
  // Up to 100 tries 50 ms apart, about five seconds. The request is repeated because a window
  // manager may move the focus elsewhere in between, and XSync has the server handle it before the
  // focus is asked for. After the last try the function simply returns.
  for (int i = 0; i < 100; ++i) {
    XRaiseWindow(x, w);
    XSetInputFocus(x, w, RevertToParent, CurrentTime);
    XSync(x, False);
    Window focus;
    int revert;
    XGetInputFocus(x, &focus, &revert);
    if (focus == w) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Sends each key through XTest as a press and a release, which go to whichever window has the
// focus, so Focus must come first. A keysym is sent as its bare keycode: no modifier is pressed
// here.
void Type(Display* x, const std::vector<KeySym>& keys) {
  for (KeySym sym : keys) {
    KeyCode code = XKeysymToKeycode(x, sym);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XSync(x, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Polls instead of blocking, so a program that hangs fails the test and does not stall it; 2
// seconds make 40 tries. True means the child has been reaped and its pid is used up, which is why
// the tests then set pid_ to -1.
bool WaitForExit(pid_t pid, int* status, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (waitpid(pid, status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Holds the X connection and the child process of one test. Start fills in pid_, the test drives
// the window through x_, and TearDown ends whatever child is still recorded in pid_.
class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    x_ = XOpenDisplay(nullptr);
    if (!x_) GTEST_SKIP() << "cannot open the display";
    int a, b, c, d;
    // The four numbers are required outputs of the query; only its return value is used.
    if (!XTestQueryExtension(x_, &a, &b, &c, &d)) GTEST_SKIP() << "no XTest";
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT leaves its child running. Killing and reaping it here
    // keeps its window from being found by the next test, which searches for the same title.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (x_) XCloseDisplay(x_);
  }
  // Unpaced unless `extra` sets a --speed of its own.
  Window Start(const std::string& shot, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {KAMVO_BINARY, "--video=window", "--mute", "--scale=1",
                                     "--speed=max", "--screenshot=" + shot};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
    Window w = 0;
    // Gives the window about five seconds to appear; w stays 0 if it does not, and the tests
    // assert on that.
    for (int i = 0; i < 100 && !w; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      w = FindWindowNamed(x_, DefaultRootWindow(x_), "kamvo");
    }
    if (w) {
      // A window can be in the tree before it is viewable, and XSetInputFocus raises an error on
      // one that is not.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      Focus(x_, w);
    }
    return w;
  }
  Display* x_ = nullptr;
  pid_t pid_ = -1;
};

TEST_F(RealWindow, KeysTypedIntoItLeadThroughAQuestionToTheSamePicture) {
  // The process id in the name keeps test processes that run side by side off each other's file.
  const std::string shot = "/tmp/kamvo-window-" + std::to_string(getpid()) + ".png";
  Window w = Start(shot);
  ASSERT_NE(w, 0u) << "no window titled kamvo";
  XWindowAttributes attributes;
  XGetWindowAttributes(x_, w, &attributes);
  EXPECT_EQ(attributes.width, 640);
  EXPECT_EQ(attributes.height, 400);

  // Spells 2-36, Enter, a space, 9999 and Enter, with digits from both the main row and the
  // keypad. It must stay in step with the --keys text of the headless run below, or the pictures
  // have no reason to match.
  Type(x_, {XK_2, XK_minus, XK_KP_3, XK_6, XK_Return, XK_space,
            XK_9, XK_9, XK_KP_9, XK_9, XK_KP_Enter});
  int status = 0;
  ASSERT_TRUE(WaitForExit(pid_, &status, 60)) << "the program did not end";
  // The child is reaped, and the system may hand its pid to another process, so TearDown must not
  // signal it.
  pid_ = -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // The same keys, headless: the same picture, pixel for pixel.
  KamvoRun headless = RunKamvo("2-36\\r 9999\\r");
  EXPECT_EQ(headless.exit_code, 0);
  EXPECT_EQ(LoadPicture(shot), headless.picture);
  std::remove(shot.c_str());
}

// Asks the window manager's way: WM_DELETE_WINDOW, as a close button does.
void Close(Display* x, Window w) {
  Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
  Atom del = XInternAtom(x, "WM_DELETE_WINDOW", False);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = protocols;
  // Format 32 selects data.l: the protocol's atom goes first, then the time.
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(del);
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(x, w, False, NoEventMask, &e);
  XSync(x, False);
}

TEST_F(RealWindow, ClosingItEndsTheProgramWithStatusZero) {
  // This test does not look at the screenshot, so it goes to /dev/null.
  Window w = Start("/dev/null");
  ASSERT_NE(w, 0u);
  Close(x_, w);
  int status = 0;
  ASSERT_TRUE(WaitForExit(pid_, &status, 10));
  pid_ = -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(RealWindow, ClosingItDuringTheFallEndsTheProgramAtOnce) {
  // At the default pace the fall takes about 2.2 s; close it half a second in.
  const std::string summary = "/tmp/kamvo-close-" + std::to_string(getpid()) + ".txt";
  // The keys come from the command line here, so the question is under way without any typing
  // through X.
  Window w = Start("/dev/null", {"--speed=1190000", "--keys=26\\r", "--summary=" + summary});
  ASSERT_NE(w, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Close(x_, w);
  int status = 0;
  ASSERT_TRUE(WaitForExit(pid_, &status, 2)) << "the close waited for the animation";
  pid_ = -1;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(summary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Status 0 alone would not tell a close from an ordinary end; the reason in the summary does.
  EXPECT_NE(text.find("exit_reason=window closed"), std::string::npos) << text;
  std::remove(summary.c_str());
}

TEST_F(RealWindow, AFaultShowsTheReportOverTheWindowUntilDismissed) {
  // The child gets its environment when it is spawned, so the variable has to be set only around
  // Start. Removing it straight after keeps it out of the programs that later tests run.
  setenv("KAMVO_TEST_FAULT_AT_LINE", "57", 1);
  Window w = Start("/dev/null", {"--keys=2"});
  unsetenv("KAMVO_TEST_FAULT_AT_LINE");
  ASSERT_NE(w, 0u);
  // The report is a second window with the main window's title.
  std::vector<Window> boxes;
  // The list is rebuilt on each round, since FindWindowsNamed appends and would otherwise count
  // the main window again.
  for (int i = 0; i < 100 && boxes.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    boxes.clear();
    FindWindowsNamed(x_, DefaultRootWindow(x_), "kamvo", &boxes);
  }
  ASSERT_GE(boxes.size(), 2u) << "no report box";
  int status = 0;
  // This wait is meant to run out: the program must still be there a second later. A poll that
  // finds no ended child reaps nothing, so the waits below still work.
  EXPECT_FALSE(WaitForExit(pid_, &status, 1)) << "the box did not wait";
  // The order in the tree depends on stacking, so the report is picked as the one that is not w.
  Window box = boxes[0] == w ? boxes[1] : boxes[0];
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Focus(x_, box);
  Type(x_, {XK_Return});
  if (!WaitForExit(pid_, &status, 5)) {
    Type(x_, {XK_space});  // a box that wants its button pressed
    ASSERT_TRUE(WaitForExit(pid_, &status, 5)) << "the box was not dismissed";
  }
  pid_ = -1;
  // Dismissing the report must not turn the fault into a normal exit: the program still has to die
  // of the signal.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

}  // namespace
