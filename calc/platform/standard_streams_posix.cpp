#include "calc/platform/standard_streams.h"

namespace norvat {

// POSIX streams never change the bytes written.
void writeStandardStreamsAsBytes() {}

} // namespace norvat
