// Code page 932 to Unicode through glibc iconv.
#pragma once
#include <optional>
#include <string_view>

namespace kamvo::fontgen {

class Cp932Unicode {
 public:
  Cp932Unicode();
  ~Cp932Unicode();
  Cp932Unicode(const Cp932Unicode&) = delete;
  Cp932Unicode& operator=(const Cp932Unicode&) = delete;

  // The one character that the bytes encode; nothing when code page 932
  // does not define them.
  std::optional<char32_t> convert(std::string_view bytes);

 private:
  void* cd_;
};

inline bool is_private_use(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

}  // namespace kamvo::fontgen
