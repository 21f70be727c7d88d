#pragma once

namespace norvat {

// The full version ("major.minor.patch"): the about box and --version.
const char* programVersion();

// The release without its patch level ("major.minor"): the window title and the titles of
// the print jobs, which stay the same across fixes.
const char* programRelease();

} // namespace norvat
