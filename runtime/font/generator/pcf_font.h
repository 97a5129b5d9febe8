// A fixed-cell bitmap font (.pcf or .pcf.gz) read through FreeType, looked
// up by the font's own encoding (JIS code or byte value).
#pragma once
#include <optional>
#include <string>

#include "glyph_cell.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kamvo::fontgen {

class PcfFont {
 public:
  // Fails (throws std::runtime_error) unless every glyph fills the cell.
  PcfFont(const std::string& path, int cell_width, int cell_height);
  ~PcfFont();
  PcfFont(const PcfFont&) = delete;
  PcfFont& operator=(const PcfFont&) = delete;

  std::optional<GlyphCell> glyph(unsigned code) const;

 private:
  std::string path_;
  int width_, height_;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace kamvo::fontgen
