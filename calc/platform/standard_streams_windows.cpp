/*
 * Flushes both streams before switching them to binary, so text already buffered keeps the earlier
 * mode.
 */
#include "calc/platform/standard_streams.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace norvat {

void writeStandardStreamsAsBytes() {
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace norvat
