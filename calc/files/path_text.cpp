/*
 * Converts a path between bytes and text, one character at a time. pathText asks characterLength
 * how many bytes form the next character and turns a byte that starts none into a lone low
 * surrogate; pathBytes recognises those surrogates and restores the byte.
 */
#include "calc/files/path_text.h"

namespace norvat {

namespace {

constexpr char16_t firstEscape = 0xDC80;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `bytes` (no overlong form,
// no surrogate, nothing past U+10FFFF); 0 where none starts.
std::size_t characterLength(std::string_view bytes) {
    // Past the end reads as 0, which no second-byte or continuation test accepts, so a character
    // cut short gets length 0.
    const auto at = [&bytes](std::size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return isContinuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char second = at(1);
        // ED stops at 9F: ED B2 80 would otherwise stand for U+DC80, the same unit that marks an
        // escaped byte 80.
        const bool allowed = lead == 0xE0   ? second >= 0xA0 && second <= 0xBF
                             : lead == 0xED ? second >= 0x80 && second <= 0x9F
                                            : isContinuation(second);
        return allowed && isContinuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char second = at(1);
        const bool allowed = lead == 0xF0   ? second >= 0x90 && second <= 0xBF
                             : lead == 0xF4 ? second >= 0x80 && second <= 0x8F
                                            : isContinuation(second);
        return allowed && isContinuation(at(2)) && isContinuation(at(3)) ? 4 : 0;
    }
    return 0;
}

} // namespace

QString pathText(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = characterLength(bytes);
        if (length == 0) {
            // Only bytes 80 to FF get here, giving U+DC80 to U+DCFF: E9 becomes U+DCE9.
            text += QChar(char16_t(firstEscape + static_cast<unsigned char>(bytes.front()) - 0x80));
            bytes.remove_prefix(1);
        } else {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string pathBytes(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // Pairs are tested before escapes because a real character's low half can lie in the
        // escape range: U+1F480 is D83D DC80, and its second unit must not become byte 80.
        const bool pair =
            QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate();
        if (pair) {
            bytes += QStringView(path).mid(i, 2).toUtf8().toStdString();
            ++i;
        } else if (unit >= firstEscape && unit <= firstEscape + 0x7F) {
            bytes += static_cast<char>(unit - firstEscape + 0x80);
        } else {
            bytes += QString(QChar(unit)).toUtf8().toStdString();
        }
    }
    return bytes;
}

} // namespace norvat
