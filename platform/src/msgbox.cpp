// The message box.
//
// | Function    | Status                                                   |
// |-------------|----------------------------------------------------------|
// | MessageBoxA | partly: the box is written to standard error as one    |
// |             | line "caption: text" (the caption left out when empty),  |
// |             | converted from Shift-JIS to UTF-8, a final CR LF written |
// |             | as LF. With an owner window on the display, it is also   |
// |             | shown as a dialog over the window (one OK button) and    |
// |             | waits until dismissed. It returns the first button's     |
// |             | result (IDOK, IDYES).                                    |
//
// The fault report calls MessageBoxA from a signal handler, so the
// converter is opened beforehand (PrepareMessageBox) and the output is
// built in static buffers with write(2): no allocation on this path.
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform_state.h"
#include "win/display.h"
#include "win/system.h"
#include "win/text.h"

namespace kamvo::platform::internal {
namespace {

iconv_t converter = reinterpret_cast<iconv_t>(-1);

char line[8192];
char dialog_caption[1024];
char dialog_text[4096];

// Appends text converted to UTF-8 to buffer[used...]; bytes the converter
// cannot read are shown as '?'. Leaves room for two more bytes.
size_t AppendConverted(char* buffer, size_t size, size_t used, const char* text,
                       size_t length) {
  char* in = const_cast<char*>(text);
  size_t inLeft = length;
  char* out = buffer + used;
  size_t outLeft = size - used - 2;
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    size_t n = inLeft < outLeft ? inLeft : outLeft;
    std::memcpy(out, in, n);
    return used + n;
  }
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0 && outLeft > 0) {
    if (iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
      break;
    if (errno == E2BIG) break;
    ++in;  // invalid or cut-off sequence
    --inLeft;
    *out++ = '?';
    --outLeft;
  }
  return static_cast<size_t>(out - buffer);
}

size_t AppendConverted(size_t used, const char* text, size_t length) {
  return AppendConverted(line, sizeof line, used, text, length);
}

}  // namespace

void PrepareMessageBox() {
  if (converter == reinterpret_cast<iconv_t>(-1))
    converter = iconv_open("UTF-8", "CP932");
}

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

// Shows a message to the user (on standard error, and over the owner's
// window where there is one); IDOK, or IDYES for a yes/no box.
extern "C" int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption,
                                  UINT type) {
  PrepareMessageBox();
  size_t used = 0;
  if (caption && *caption) {
    used = AppendConverted(used, caption, static_cast<size_t>(lstrlenA(caption)));
    line[used++] = ':';
    line[used++] = ' ';
  }
  size_t textLength = text ? static_cast<size_t>(lstrlenA(text)) : 0;
  if (textLength >= 2 && text[textLength - 2] == '\r' && text[textLength - 1] == '\n')
    textLength -= 2;
  used = AppendConverted(used, text ? text : "", textLength);
  line[used++] = '\n';
  for (size_t done = 0; done < used;) {
    ssize_t n = write(STDERR_FILENO, line + done, used - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (owner != nullptr) {
    size_t c = AppendConverted(dialog_caption, sizeof dialog_caption, 0,
                               caption ? caption : "",
                               caption ? static_cast<size_t>(lstrlenA(caption)) : 0);
    dialog_caption[c] = '\0';
    size_t t = AppendConverted(dialog_text, sizeof dialog_text, 0, text ? text : "",
                               textLength);
    dialog_text[t] = '\0';
    kamvo::platform::ShowMessageDialog(dialog_caption, dialog_text);
  }
  return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}
