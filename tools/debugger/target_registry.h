// Points the registry that a running program reads at kamvo-dbg's
// libraries: the program's own HKEY_CURRENT_USER file, found from its
// environment.
#pragma once
#include <sys/types.h>

#include <string>

// Sets ORVELD below `key` in the program's HKEY_CURRENT_USER file to
// `directory` unless it already says so. `note` receives a warning for the
// user when HKEY_LOCAL_MACHINE has a value of its own, which the program
// would use first.
bool EnsureLibraryDirectory(pid_t pid, const std::string& key,
                            const std::string& directory, std::string* note,
                            std::string* error);
