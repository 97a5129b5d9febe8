// WritePicturePng: the picture at its own size as an RGB PNG.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "picture_pixels.h"
#include "win/display.h"

// Encoding only; the file is written below, where every write error is seen
// (stb's own file writer does not report a failed write or close).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace kamvo::platform {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(context);
  auto* begin = static_cast<uint8_t*>(data);
  bytes->insert(bytes->end(), begin, begin + size);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

}  // namespace

bool WritePicturePng(const std::string& path, const uint8_t* pixels,
                     const uint32_t* palette) {
  std::vector<uint8_t> rgb(size_t(kPictureWidth) * kPictureHeight * 3);
  display::PictureToRgb(pixels, palette, rgb.data());
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, kPictureWidth, kPictureHeight,
                              3, rgb.data(), kPictureWidth * 3)) {
    errno = ENOMEM;
    return false;
  }
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st;
  bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  bool written = WriteAll(fd, png.data(), png.size());
  int saved_errno = errno;
  if (close(fd) != 0 && written) {
    written = false;
    saved_errno = errno;
  }
  if (!written && regular) {
    unlink(path.c_str());  // a truncated picture is worse than none
    errno = saved_errno;
  }
  return written;
}

}  // namespace kamvo::platform
