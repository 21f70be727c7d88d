/*
 * Supplies the constant answer for builds that are not Windows programs.
 */
#include "calc/platform/wine_host.h"

namespace norvat {

bool runsUnderWine() {
    return false;
}

} // namespace norvat
