/*
 * Builds the half-width and full-width glyph tables in memory, each with its mapping to Unicode.
 * The half-width tables come straight from the fonts and are checked against iconv. The full-width
 * part first converts every grid slot to a character, then indexes the JIS glyphs by character,
 * and only then picks a glyph for each slot, because a slot may borrow the glyph of another. A
 * defined character without a glyph throws, so no partial tables are returned.
 */
#include "font_tables.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "cp932_unicode.h"
#include "pcf_font.h"
#include "unifont_hex.h"

namespace kamvo::fontgen {
namespace {

constexpr char32_t kNoGlyph = 0xFFFD;
constexpr font::Code kSquare = 0x81A1;       // "■"
constexpr font::Code kGetaMark = 0x81AC;     // "〓", the customary stand-in
constexpr unsigned kJisGetaMark = 0x222E;

std::string sjis_bytes(font::Code code) {
  if (!font::is_wide(code)) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The inverse of JIS numbering, where row and cell both start at 0x21. Slot 107 is row index 1,
// cell index 13, which gives 0x222E, the geta mark. Only slots of the first 94 rows yield real JIS
// codes.
unsigned jis_of_slot(int slot) {
  return (slot / font::kGridCells + 0x21) << 8 | (slot % font::kGridCells + 0x21);
}

template <typename Glyph>
Glyph require(const std::optional<Glyph>& glyph, const char* what) {
  if (!glyph) throw std::runtime_error(std::string("font lacks ") + what);
  return *glyph;
}

// Half-width cells: the JIS X 0201 fonts give ASCII with "¥" at 0x5C, as a
// Japanese screen shows it, and katakana at 0xA1-0xDF; 0x7E is the tilde
// of the ISO 8859-1 fonts, as code page 932 has it, not JIS's overline.
void build_narrow(const PcfFont& jis_roman, const PcfFont& latin, std::array<GlyphCell, 256>& cells,
                  std::array<char32_t, 256>& unicode) {
  const GlyphCell replacement = inverted(require(jis_roman.glyph('?'), "'?'"));
  for (unsigned byte = 0; byte < 256; ++byte) {
    std::optional<GlyphCell> cell;
    char32_t character = kNoGlyph;
    if (byte >= 0x20 && byte <= 0x7D) {
      cell = jis_roman.glyph(byte);
      // 0x5C stays U+005C here even though its glyph is drawn as "¥"; the comparison with iconv
      // relies on that.
      character = byte;
    } else if (byte == 0x7E) {
      cell = latin.glyph(byte);
      character = byte;
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      cell = jis_roman.glyph(byte);
      // Half-width katakana keep their order in Unicode: 0xB1 becomes 0xFF61 + 0x10 = U+FF71.
      character = 0xFF61 + (byte - 0xA1);
    }
    // Only bytes in the ranges above must have a glyph; the others fall through to the inverted
    // "?" and U+FFFD.
    if (character != kNoGlyph && !cell) throw std::runtime_error("no half-width glyph for a byte");
    cells[byte] = cell ? *cell : replacement;
    unicode[byte] = character;
  }
}

void check_narrow_against_cp932(const std::array<char32_t, 256>& unicode, Cp932Unicode& cp932) {
  for (unsigned byte = 0x20; byte < 256; ++byte) {
    // A lead byte alone is an incomplete character, so iconv has no answer to compare with.
    if (font::is_lead_byte(byte) || unicode[byte] == kNoGlyph) continue;
    if (cp932.convert(sjis_bytes(byte)) != unicode[byte])
      throw std::runtime_error("half-width table disagrees with iconv CP932");
  }
}

}  // namespace

FontTables build_font_tables(const std::string& dir, const std::string& unifont_hex) {
  FontTables tables;
  const PcfFont roman16(dir + "/shnm8x16r.pcf.gz", 8, 16), latin16(dir + "/shnm8x16a.pcf.gz", 8, 16);
  const PcfFont roman12(dir + "/shnm6x12r.pcf.gz", 6, 12), latin12(dir + "/shnm6x12a.pcf.gz", 6, 12);
  const PcfFont kanji16(dir + "/shnmk16.pcf.gz", 16, 16), kanji12(dir + "/shnmk12.pcf.gz", 12, 12);
  Cp932Unicode cp932;

  build_narrow(roman16, latin16, tables.narrow16, tables.narrow_unicode);
  // The mapping does not depend on the font size, so this copy is filled and then dropped.
  std::array<char32_t, 256> unicode12;
  build_narrow(roman12, latin12, tables.narrow12, unicode12);
  check_narrow_against_cp932(tables.narrow_unicode, cp932);

  // Characters of code page 932 by grid slot; private-use ones (the
  // user-defined rows) have no glyph.
  std::array<std::optional<char32_t>, font::kGridSlots> characters;
  for (int slot = 0; slot < font::kGridSlots; ++slot) {
    characters[slot] = cp932.convert(sjis_bytes(font::code_of_slot(slot)));
    // From here on a private-use slot counts as undefined and takes the replacement, instead of
    // failing the build for want of a glyph.
    if (characters[slot] && is_private_use(*characters[slot])) characters[slot].reset();
  }

  // JIS X 0208 glyphs, also by character: most NEC and IBM extension codes
  // repeat a JIS X 0208 character (≒, ∵, ¬ ...) and take its glyph.
  std::unordered_map<char32_t, WideGlyph> jis_by_character;
  auto jis_glyph = [&](int slot) -> std::optional<WideGlyph> {
    // Beyond row 94 the JIS row byte would leave its range: slot 8836 would give 0x7F21.
    if (slot >= 94 * font::kGridCells) return std::nullopt;
    auto cell16 = kanji16.glyph(jis_of_slot(slot));
    if (!cell16) return std::nullopt;
    return WideGlyph{*cell16, require(kanji12.glyph(jis_of_slot(slot)), "a 12-dot JIS glyph")};
  };
  // emplace keeps the first glyph when several slots hold the same character, so the lowest slot
  // wins.
  for (int slot = 0; slot < font::kGridSlots; ++slot)
    if (characters[slot])
      if (auto glyph = jis_glyph(slot)) jis_by_character.emplace(*characters[slot], *glyph);

  const auto unifont = read_unifont_hex(unifont_hex);
  const int geta_slot = font::grid_slot(kGetaMark);
  // The replacement must go in before the loop to get index 0. It is not entered in stored, so the
  // geta mark's own slot gets a separate entry and index 0 keeps meaning "no glyph".
  tables.wide.push_back(require(jis_glyph(geta_slot), "the geta mark"));
  std::map<std::vector<uint8_t>, uint16_t> stored;  // identical glyphs once

  for (int slot = 0; slot < font::kGridSlots; ++slot) {
    tables.wide_glyph[slot] = 0;
    tables.wide_unicode[slot] = kNoGlyph;
    if (!characters[slot]) continue;
    const char32_t character = *characters[slot];
    // The sources in order of preference: the slot's own JIS glyph, the JIS glyph of the same
    // character elsewhere, then Unifont.
    std::optional<WideGlyph> glyph = jis_glyph(slot);
    if (!glyph) {
      if (auto same = jis_by_character.find(character); same != jis_by_character.end()) {
        glyph = same->second;
      } else if (auto uni = unifont.find(character); uni != unifont.end()) {
        // Unifont draws some characters 8 pixels wide; these are centred first, since the
        // shrinking step needs a 16x16 cell to yield 12x12.
        const GlyphCell cell16 = uni->second.width == 16 ? uni->second : centre_in(uni->second, 16);
        glyph = WideGlyph{cell16, shrink_16_to_12(cell16)};
      } else {
        char message[80];
        std::snprintf(message, sizeof message, "no glyph for code page 932 character %04X (U+%04X)",
                      font::code_of_slot(slot), static_cast<unsigned>(character));
        throw std::runtime_error(message);
      }
    }
    // The box picture is built from "■": it has to fill its whole area
    // so that the rows join into one solid block.
    if (font::code_of_slot(slot) == kSquare) *glyph = WideGlyph{solid(16, 16), solid(12, 12)};

    // The key joins both sizes, 32 + 24 = 56 bytes, so two slots share an entry only if their
    // 16-dot and 12-dot pictures both match.
    auto key = pack_rows(glyph->cell16, 2);
    const auto key12 = pack_rows(glyph->cell12, 2);
    key.insert(key.end(), key12.begin(), key12.end());
    // The size before the push is the index a new glyph will get; for a known key, place points to
    // the earlier index instead. At most 11280 slots plus the replacement fit easily in 16 bits.
    auto [place, added] = stored.emplace(std::move(key), static_cast<uint16_t>(tables.wide.size()));
    if (added) tables.wide.push_back(*glyph);
    tables.wide_glyph[slot] = place->second;
    tables.wide_unicode[slot] = character;
  }
  return tables;
}

}  // namespace kamvo::fontgen
