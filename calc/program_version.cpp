/*
 * Returns the version texts of version_numbers.h, so callers need not include it.
 */
#include "calc/program_version.h"

#include "version_numbers.h"

namespace norvat {

const char* programVersion() {
    return NORVAT_VERSION;
}

const char* programRelease() {
    return NORVAT_RELEASE;
}

} // namespace norvat
