#pragma once

namespace norvat {

// The version the build gives Norvat (the project's version in CMake), such as "2.0".
const char* programVersion();

} // namespace norvat
