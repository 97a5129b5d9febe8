/*
 * Loads a process's executable through /proc into memory and looks up named symbols in its ELF
 * tables. Header, section and symbol records are copied out through a bounds-checked helper, and
 * the load base from the process's maps turns file values into run-time addresses. A name that is
 * not found is no error here, so the caller has to check the map.
 */
#include "elf_symbols.h"

#include <elf.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// Subtracting from the size avoids the wrap that offset + sizeof(T) could have with a huge offset.
// In a 100-byte image, offset 96 leaves 4 bytes, so an 8-byte T is refused.
template <typename T>
bool s_At(const std::string& image, uint64_t offset, T* out) {
  if (offset > image.size() || image.size() - offset < sizeof(T)) return false;
  std::memcpy(out, image.data() + offset, sizeof(T));
  return true;
}

// Where a position-independent executable was loaded: the start of its
// first mapping (file offset 0).
uint64_t s_LoadBase(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string exe;
  char link[4096];
  std::string proc = "/proc/" + std::to_string(pid) + "/exe";
  // readlink writes no terminator, so the string is built from the returned length.
  ssize_t length = readlink(proc.c_str(), link, sizeof link - 1);
  if (length > 0) exe.assign(link, size_t(length));
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream in(line);
    std::string range, perms, offset, device, inode, path;
    in >> range >> perms >> offset >> device >> inode >> path;
    if (path == exe && std::stoull(offset, nullptr, 16) == 0)
      return std::stoull(range.substr(0, range.find('-')), nullptr, 16);
  }
  return 0;
}

}  // namespace

bool ReadSymbols(pid_t pid, const std::vector<std::string>& names,
                 std::map<std::string, uint64_t>* found, std::string* error) {
  std::string path = "/proc/" + std::to_string(pid) + "/exe";
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string image((std::istreambuf_iterator<char>(file)),
                    std::istreambuf_iterator<char>());
  Elf64_Ehdr header;
  if (!s_At(image, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_machine != EM_X86_64) {
    *error = path + " is not an x86-64 ELF executable";
    return false;
  }
  std::set<std::string> wanted(names.begin(), names.end());
  // ET_DYN symbol values are relative to the load address; those of a fixed-address executable are
  // used as they stand, with base 0.
  uint64_t base = header.e_type == ET_DYN ? s_LoadBase(pid) : 0;
  for (uint32_t pass : {uint32_t(SHT_SYMTAB), uint32_t(SHT_DYNSYM)}) {
    for (int i = 0; i < header.e_shnum; ++i) {
      Elf64_Shdr section, strings;
      if (!s_At(image, header.e_shoff + uint64_t(i) * header.e_shentsize,
                &section) ||
          section.sh_type != pass || section.sh_entsize != sizeof(Elf64_Sym) ||
          !s_At(image, header.e_shoff + uint64_t(section.sh_link) *
                                            header.e_shentsize,
                &strings))
        continue;
      for (uint64_t at = 0; at + sizeof(Elf64_Sym) <= section.sh_size;
           at += sizeof(Elf64_Sym)) {
        Elf64_Sym symbol;
        // Undefined symbols are imports, with no address in this file.
        if (!s_At(image, section.sh_offset + at, &symbol) ||
            symbol.st_shndx == SHN_UNDEF || symbol.st_name >= strings.sh_size)
          continue;
        const char* name = image.data() + strings.sh_offset + symbol.st_name;
        size_t limit = strings.sh_size - symbol.st_name;
        std::string text(name, strnlen(name, limit));
        // The first hit wins, so a value from the full symbol table is not replaced by one from
        // the dynamic symbols.
        if (wanted.count(text) && !found->count(text))
          (*found)[text] = symbol.st_value + base;
      }
    }
    // Skips the second pass once everything is found. The whole map is counted, so it has to be
    // empty on entry; wanted is a set, so a name given twice counts once.
    if (found->size() == wanted.size()) break;
  }
  return true;
}
