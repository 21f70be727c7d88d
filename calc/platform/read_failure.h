#pragma once

#include "calc/files/file_access.h"

namespace norvat {

// What a read that failed gives back, on each system alike: no bytes.
inline FileRead readFailure(ReadStatus status, ReadProblem problem, int error) {
    return FileRead{status, problem, error, {}};
}

} // namespace norvat
