// kamvo_fontgen: turns the Shinonome bitmap fonts and Unifont into the
// compiled-in font tables of font_data.h.
//
//   kamvo_fontgen SHINONOME_DIR UNIFONT_HEX OUTPUT.cpp
//
// Fails, and writes nothing, when a character that code page 932 defines
// would be left without a glyph.
#include <cstdio>
#include <exception>
#include <string>

#include "font_tables.h"
#include "write_tables.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SHINONOME_DIR UNIFONT_HEX OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  try {
    const auto tables = kamvo::fontgen::build_font_tables(argv[1], argv[2]);
    kamvo::fontgen::write_tables(tables, argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kamvo_fontgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
