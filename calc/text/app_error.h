#pragma once

#include <stdexcept>
#include <string>

namespace norvat {

// A failure the user sees in the standard error box. It is thrown where it happens and
// stops the command that ran into it; what the command changed before stays changed.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The messages in the interface's language.
AppError floatingPointOverflow();
AppError invalidFloatingPointOperation();
AppError unableToWrite(const std::string& path);
AppError unableToWriteStandardOutput();
AppError notAValidInteger(const std::string& text);
// A save that would make its file too large to be opened again.
AppError tooLargeToSave(const std::string& path);

} // namespace norvat
