#pragma once
// Functions the program reaches at run time by library name and export
// ordinal, as through LoadLibrary and GetProcAddress, for Windows functions
// without a documented name. On Linux the table lists this layer's own
// implementations; an entry that is not in it (or that a test removed) is
// an export the library lacks.
//
// Threads: any.

#include "client/platform/base/guid.h"

#include <cstdint>

namespace corvane {

struct LoadedModule;
using ModuleHandle = LoadedModule*;

// Null (last error kErrorFileNotFound) for a library the table does not
// know; names match without regard to case.
ModuleHandle load_library(const wchar_t* name);
void free_library(ModuleHandle module);
// Null (last error 127, procedure not found) when the library has no such ordinal.
void* get_proc_address(ModuleHandle module, std::uint16_t ordinal);

// GUIDFromStringW: shell32.dll ordinal 704, shlwapi.dll ordinal 270.
using GuidFromStringFn = bool (*)(const wchar_t* text, Guid* guid);

// Tests only: removes one library's export, or puts every entry back.
void remove_export_for_tests(const wchar_t* library, std::uint16_t ordinal);
void restore_exports_for_tests();

}  // namespace corvane
