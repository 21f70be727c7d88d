/*
 * Builds the error objects for failures the user is told about, with the message already in the
 * interface's language. The functions only return the AppError; throwing it is left to the caller.
 * The translation is looked up at the moment of the call, so a catalogue installed later does not
 * change an error already built.
 */
#include "calc/text/app_error.h"

#include "calc/text/translated_text.h"

#include <QCoreApplication>

namespace norvat {

// The messages keep the platform's English words as their source texts: the Indonesian
// interface has always shown them so.

AppError floatingPointOverflow() {
    return AppError(
        QCoreApplication::translate("AppError", "Floating point overflow").toStdString());
}

AppError invalidFloatingPointOperation() {
    return AppError(
        QCoreApplication::translate("AppError", "Invalid floating point operation").toStdString());
}

// The path is filled in after the translation, so the lookup sees the constant text with its %1.
AppError unableToWrite(const std::string& path) {
    return AppError(filledIn(
        QCoreApplication::translate("AppError", "Unable to write to %1").toStdString(), {path}));
}

AppError unableToWriteStandardOutput() {
    return AppError(QCoreApplication::translate("AppError", "Unable to write to standard output")
                        .toStdString());
}

AppError notAValidInteger(const std::string& text) {
    return AppError(filledIn(
        QCoreApplication::translate("AppError", "'%1' is not a valid integer value").toStdString(),
        {text}));
}

AppError tooLargeToSave(const std::string& path) {
    return AppError(filledIn(
        QCoreApplication::translate("AppError", "File %1 tidak disimpan: isinya akan melebihi "
                                                "16 MB, batas file yang dapat dibuka Norvat")
            .toStdString(),
        {path}));
}

} // namespace norvat
