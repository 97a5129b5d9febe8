// Global memory: fixed blocks are plain heap blocks; movable ones sit in a
// handle table so that a handle never doubles as an address.
#include "win/memory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct Block {
  void* data = nullptr;  // nullptr: a free table entry
  size_t bytes = 0;
  unsigned locks = 0;
};

std::mutex s_lock;
std::vector<Block> s_table;

// Handles are small odd-looking numbers: (index + 1) * 16 + 4. Nothing is
// mapped that low, so a handle used as a pointer faults at once.
constexpr uintptr_t kHandleStep = 16;
constexpr uintptr_t kHandleTag = 4;

HGLOBAL s_HandleOf(size_t index) {
  return reinterpret_cast<HGLOBAL>((index + 1) * kHandleStep + kHandleTag);
}

Block* s_Find(HGLOBAL handle) {
  auto value = reinterpret_cast<uintptr_t>(handle);
  if (value % kHandleStep != kHandleTag || value < kHandleStep) return nullptr;
  size_t index = value / kHandleStep - 1;
  if (index >= s_table.size() || s_table[index].data == nullptr) return nullptr;
  return &s_table[index];
}

}  // namespace

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  // A zero-byte block still gets storage, so that its handle stays valid.
  void* data = (flags & GMEM_ZEROINIT) ? std::calloc(1, bytes ? bytes : 1)
                                       : std::malloc(bytes ? bytes : 1);
  if (data == nullptr) return nullptr;
  if (!(flags & GMEM_MOVEABLE)) return static_cast<HGLOBAL>(data);
  std::lock_guard<std::mutex> guard(s_lock);
  size_t index = 0;
  while (index < s_table.size() && s_table[index].data != nullptr) ++index;
  if (index == s_table.size()) s_table.emplace_back();
  s_table[index] = Block{data, bytes, 0};
  return s_HandleOf(index);
}

LPVOID GlobalLock(HGLOBAL memory) {
  std::lock_guard<std::mutex> guard(s_lock);
  Block* block = s_Find(memory);
  if (block == nullptr) return memory;  // a fixed block is its own address
  ++block->locks;
  return block->data;
}

BOOL GlobalUnlock(HGLOBAL memory) {
  std::lock_guard<std::mutex> guard(s_lock);
  Block* block = s_Find(memory);
  if (block == nullptr || block->locks == 0) return FALSE;
  --block->locks;
  return block->locks != 0;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  if (memory == nullptr) return nullptr;
  std::lock_guard<std::mutex> guard(s_lock);
  Block* block = s_Find(memory);
  if (block == nullptr) {
    // Heap addresses are 16-byte aligned, so this is a stale table handle.
    if (reinterpret_cast<uintptr_t>(memory) % kHandleStep == kHandleTag)
      return memory;
    std::free(memory);
    return nullptr;
  }
  std::free(block->data);
  *block = Block{};
  return nullptr;
}

SIZE_T GlobalSize(HGLOBAL memory) {
  std::lock_guard<std::mutex> guard(s_lock);
  Block* block = s_Find(memory);
  return block ? block->bytes : 0;
}

UINT GlobalFlags(HGLOBAL memory) {
  std::lock_guard<std::mutex> guard(s_lock);
  Block* block = s_Find(memory);
  if (block == nullptr) return GMEM_INVALID_HANDLE;
  return block->locks > GMEM_LOCKCOUNT ? GMEM_LOCKCOUNT : block->locks;
}

}  // extern "C"
