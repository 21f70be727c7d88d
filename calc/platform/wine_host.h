#pragma once

namespace norvat {

// True when the Windows program runs under Wine rather than on Windows itself; always
// false on other systems.
bool runsUnderWine();

} // namespace norvat
