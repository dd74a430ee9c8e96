#pragma once
// Functions of system libraries looked up on first use instead of imported: a library imported at
// load time is loaded, with what it needs, at every start of the program.
#include <windows.h>

namespace zevo {

// The library `dll` of the system folder, never one planted beside the program; null when it is
// missing.
inline HMODULE LoadSystemLibrary(const wchar_t* dll) {
  return ::LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// The function `name` of `module` as a `Function`; null when either is missing.
template <class Function>
Function LookupFunction(HMODULE module, const char* name) {
  if (!module) return nullptr;
  // Through the generic function pointer type, the one cast between function types GCC accepts
  // without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

}  // namespace zevo
