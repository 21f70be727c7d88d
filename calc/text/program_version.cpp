/*
 * Returns the version text that the build defines as NORVAT_VERSION.
 */
#include "calc/text/program_version.h"

namespace norvat {

const char* programVersion() {
    return NORVAT_VERSION;
}

} // namespace norvat
