/*
 * Reads single glyphs from a bitmap font through FreeType and copies them into cells of one byte
 * per pixel. The constructor opens the font and selects its charmap; the cell size is checked in
 * glyph(), for each glyph as it is asked for.
 */
#include "pcf_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace kamvo::fontgen {

PcfFont::PcfFont(const std::string& path, int cell_width, int cell_height)
    : path_(path), width_(cell_width), height_(cell_height) {
  if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(library_, path.c_str(), 0, &face_))
    throw std::runtime_error("cannot read font " + path);
  // These fonts carry one charmap in their own encoding (JIS X 0208 or
  // JIS X 0201 / ISO 8859-1 byte values).
  if (face_->num_charmaps < 1 || FT_Set_Charmap(face_, face_->charmaps[0]))
    throw std::runtime_error("font without charmap: " + path);
}

PcfFont::~PcfFont() {
  // The face belongs to the library, so it is released first.
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

std::optional<GlyphCell> PcfFont::glyph(unsigned code) const {
  const FT_UInt index = FT_Get_Char_Index(face_, code);
  // FreeType reserves index 0 for the missing glyph.
  if (index == 0) return std::nullopt;
  if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
    throw std::runtime_error("cannot render glyph in " + path_);
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || static_cast<int>(bitmap.width) != width_ ||
      static_cast<int>(bitmap.rows) != height_ || face_->glyph->bitmap_left != 0)
    throw std::runtime_error("glyph does not fill its cell in " + path_);
  GlyphCell cell(width_, height_);
  // The glyph slot is overwritten by the next load, hence the copy. Rows are pitch bytes apart,
  // high bit leftmost: x = 10 is bit 5 of byte 1.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      cell.at(x, y) = (bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8)) & 1;
  return cell;
}

}  // namespace kamvo::fontgen
