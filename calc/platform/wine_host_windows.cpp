#include "calc/platform/wine_host.h"

#include <windows.h>

namespace norvat {

// Wine's ntdll exports its version; Windows' own does not.
bool runsUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace norvat
