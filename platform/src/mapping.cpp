// File mappings over POSIX shared memory objects.
#include "win/mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace {

struct MappingObject {
  int fd;
  bool created;      // this handle made the object: closing it drops the name
  std::string name;  // the shared memory name, with its leading '/'
};

struct View {
  size_t mappedBytes;  // what munmap needs
  size_t sharedBytes;  // what lies inside the object
};

// Guards both tables below. s_Find does not take it, so its callers must already hold it.
std::mutex s_lock;
std::set<MappingObject*> s_mappings;
std::map<uintptr_t, View> s_views;

// NULL for a name that is empty or holds a '/': POSIX would read the
// slash as part of a path, Windows names never are paths.
bool s_ShmName(LPCSTR name, std::string* out) {
  if (name == nullptr || name[0] == '\0' || std::strchr(name, '/') != nullptr)
    return false;
  *out = std::string("/") + name;
  return true;
}

// The handle is the object's own address; its entry in s_mappings is what makes it valid, until
// CloseHandle removes it.
HANDLE s_NewHandle(int fd, bool created, const std::string& name) {
  auto* object = new MappingObject{fd, created, name};
  std::lock_guard<std::mutex> guard(s_lock);
  s_mappings.insert(object);
  return reinterpret_cast<HANDLE>(object);
}

// The pointer is only compared with the set, not followed, so a null, closed or made-up handle
// gives nullptr instead of a bad read.
MappingObject* s_Find(HANDLE handle) {
  auto* object = reinterpret_cast<MappingObject*>(handle);
  return s_mappings.count(object) ? object : nullptr;
}

// shm_open sets FD_CLOEXEC by itself, so an inheritable handle needs the flag cleared for the
// descriptor to survive exec.
void s_SetInherit(int fd, BOOL inherit) {
  int flags = fcntl(fd, F_GETFD);
  if (flags < 0) return;
  flags = inherit ? (flags & ~FD_CLOEXEC) : (flags | FD_CLOEXEC);
  fcntl(fd, F_SETFD, flags);
}

}  // namespace

extern "C" {

HANDLE OpenFileMappingA(DWORD access, BOOL inherit, LPCSTR name) {
  std::string shmName;
  if (!s_ShmName(name, &shmName)) return nullptr;
  int mode = (access & FILE_MAP_WRITE) ? O_RDWR : O_RDONLY;
  int fd = shm_open(shmName.c_str(), mode, 0);
  if (fd < 0) return nullptr;
  s_SetInherit(fd, inherit);
  return s_NewHandle(fd, false, shmName);
}

HANDLE CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES attributes,
                          DWORD protect, DWORD sizeHigh, DWORD sizeLow,
                          LPCSTR name) {
  std::string shmName;
  if (file != INVALID_HANDLE_VALUE || !s_ShmName(name, &shmName))
    return nullptr;
  uint64_t size = (uint64_t(sizeHigh) << 32) | sizeLow;
  int mode = (protect == PAGE_READONLY) ? O_RDONLY : O_RDWR;
  bool created = true;
  // O_EXCL shows whether this call made the object. If the name exists, the second shm_open joins
  // it as it is: its length stays and the size argument goes unused.
  int fd = shm_open(shmName.c_str(), mode | O_CREAT | O_EXCL, 0600);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = shm_open(shmName.c_str(), mode, 0);
  }
  if (fd < 0) return nullptr;
  // A new object has length zero and must be given its size. On failure the name is removed too,
  // or a later call would find an empty object under it.
  if (created && (size == 0 || ftruncate(fd, off_t(size)) != 0)) {
    close(fd);
    shm_unlink(shmName.c_str());
    return nullptr;
  }
  s_SetInherit(fd, attributes != nullptr && attributes->bInheritHandle);
  return s_NewHandle(fd, created, shmName);
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh,
                     DWORD offsetLow, SIZE_T bytes) {
  int fd;
  {
    std::lock_guard<std::mutex> guard(s_lock);
    MappingObject* object = s_Find(mapping);
    if (object == nullptr) return nullptr;
    fd = object->fd;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) return nullptr;
  uint64_t offset = (uint64_t(offsetHigh) << 32) | offsetLow;
  uint64_t size = uint64_t(info.st_size);
  // mmap accepts only page-aligned offsets. Refusing offset >= size also keeps the unsigned size -
  // offset below from wrapping.
  if (offset % uint64_t(sysconf(_SC_PAGESIZE)) != 0 || offset >= size)
    return nullptr;
  // Zero asks for the rest of the object: with 4096-byte pages, size 10000 and offset 8192 give
  // 1808 bytes.
  if (bytes == 0) bytes = size - offset;
  if (bytes > size - offset) return nullptr;
  int prot = PROT_READ | ((access & FILE_MAP_WRITE) ? PROT_WRITE : 0);
  void* base = mmap(nullptr, bytes, prot, MAP_SHARED, fd, off_t(offset));
  if (base == MAP_FAILED) return nullptr;
  std::lock_guard<std::mutex> guard(s_lock);
  s_views[reinterpret_cast<uintptr_t>(base)] = View{bytes, bytes};
  return base;
}

BOOL UnmapViewOfFile(LPCVOID base) {
  std::lock_guard<std::mutex> guard(s_lock);
  // Only the exact address MapViewOfFile returned matches; one further inside the view gives
  // FALSE.
  auto it = s_views.find(reinterpret_cast<uintptr_t>(base));
  if (it == s_views.end()) return FALSE;
  munmap(const_cast<void*>(base), it->second.mappedBytes);
  s_views.erase(it);
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
  MappingObject* object;
  {
    std::lock_guard<std::mutex> guard(s_lock);
    object = s_Find(handle);
    if (object == nullptr) return FALSE;
    // Erasing under the lock lets just one of two racing closes find the object, so it is closed
    // and deleted once.
    s_mappings.erase(object);
  }
  close(object->fd);
  // This removes only the name: views and descriptors already open keep working, but the name can
  // no longer be opened.
  if (object->created) shm_unlink(object->name.c_str());
  delete object;
  return TRUE;
}

SIZE_T VirtualQuery(LPCVOID address, PMEMORY_BASIC_INFORMATION info,
                    SIZE_T length) {
  if (info == nullptr || length < sizeof(MEMORY_BASIC_INFORMATION)) return 0;
  std::lock_guard<std::mutex> guard(s_lock);
  auto at = reinterpret_cast<uintptr_t>(address);
  // upper_bound finds the first view starting above the address, so the one before it is the only
  // candidate. With views at 0x10000 and 0x20000, 0x10100 lands on the second and steps back to
  // the first.
  auto it = s_views.upper_bound(at);
  if (it == s_views.begin()) return 0;
  --it;
  if (at >= it->first + it->second.sharedBytes) return 0;
  std::memset(info, 0, sizeof *info);
  info->BaseAddress = const_cast<LPVOID>(address);
  info->AllocationBase = reinterpret_cast<LPVOID>(it->first);
  info->AllocationProtect = PAGE_READWRITE;
  // Counted from the queried address, not the view's start: 0x100 bytes into a 10000-byte view
  // leaves 9744.
  info->RegionSize = it->first + it->second.sharedBytes - at;
  info->State = MEM_COMMIT;
  info->Protect = PAGE_READWRITE;
  info->Type = MEM_MAPPED;
  return sizeof *info;
}

}  // extern "C"
