// Addresses of named symbols in a running process's executable.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Looks `names` up in the symbol table (or, without one, the dynamic
// symbols) of /proc/PID/exe, relocated by the load address for a
// position-independent executable. Names not found are left out.
bool ReadSymbols(pid_t pid, const std::vector<std::string>& names,
                 std::map<std::string, uint64_t>* found, std::string* error);
