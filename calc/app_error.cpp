/*
 * Each function words one error and returns it without throwing, so the caller decides whether to
 * throw or print it.
 */
#include "calc/app_error.h"

namespace norvat {

AppError floatingPointOverflow() {
    return AppError("Floating point overflow");
}

AppError unableToWrite(const std::string& path) {
    return AppError("Unable to write to " + path);
}

AppError notAValidInteger(const std::string& text) {
    return AppError("'" + text + "' is not a valid integer value");
}

} // namespace norvat
