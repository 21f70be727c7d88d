/*
 * Bytes are decoded as UTF-8 or else wholly as Latin-1; the other two functions build on that one
 * decision.
 */
#include "calc/files/file_text.h"

#include <QByteArray>

namespace norvat {

QString textFromFileBytes(std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text = QString::fromUtf8(raw);
    // Invalid UTF-8 does not survive the way there and back.
    if (text.toUtf8() == raw)
        return text;
    return QString::fromLatin1(raw);
}

std::string utf8FromFileBytes(std::string_view bytes) {
    return textFromFileBytes(bytes).toStdString();
}

std::string fileBytesForText(const QString& text, const std::string& bytesRead) {
    // Byte E9 alone shows as U+00E9: unedited it is written as E9, edited text as C3 A9.
    if (textFromFileBytes(bytesRead) == text)
        return bytesRead;
    return text.toStdString();
}

} // namespace norvat
