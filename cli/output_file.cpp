/*
 * Writes a finished text to standard output, to a stream-like path or to a file, and turns down
 * output names that belong to calculation files. writeOutput picks the way from the name and from
 * what exists there; refusedOutput is a separate check that writeOutput does not make, so callers
 * run it first.
 */
#include "cli/output_file.h"

#include "calc/files/calculation_file.h"
#include "calc/files/file_access.h"
#include "calc/files/utf8_path.h"
#include "calc/text/app_error.h"
#include "calc/text/translated_text.h"

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>

namespace norvat {

namespace {

// A pipe, a terminal or /dev/stdout cannot be replaced as a file is: it is written
// straight through.
bool isStream(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(pathFromUtf8(path), error);
    // A missing path gives false and so goes to the atomic write. A directory gives true, and
    // opening it for writing then fails with unableToWrite.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

void writeStraightThrough(const std::string& path, const std::string& text) {
    std::ofstream stream(pathFromUtf8(path), std::ios::binary);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk may show up only now; the state is tested
    // afterwards.
    stream.close();
    if (!stream)
        throw unableToWrite(path);
}

void writeToStandardOutput(std::ostream& out, const std::string& text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out)
        throw unableToWriteStandardOutput();
}

} // namespace

std::optional<std::string> refusedOutput(const std::string& output) {
    if (!hasCalculationExtension(output))
        return std::nullopt;
    return filledIn(QCoreApplication::translate(
                        "OutputFile", "keluaran tidak ditulis ke file kalkulasi Norvat: %1")
                        .toStdString(),
                    {output});
}

void writeOutput(const std::optional<std::string>& output, const std::string& text,
                 std::ostream& out) {
    // Tested first, so a file really called "-" has to be given as "./-".
    if (!output || *output == standardOutputName)
        writeToStandardOutput(out, text);
    else if (isStream(*output))
        writeStraightThrough(*output, text);
    else
        writeFileAtomically(*output, text);
}

} // namespace norvat
