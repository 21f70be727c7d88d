/*
 * Gives the core its translated texts through Qt and fills numbered markers in patterns.
 */
#include "calc/text/translated_text.h"

#include <QCoreApplication>

#include <vector>

namespace norvat {

std::string translatedText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        // A marker without an argument counts as plain text: with one argument, "%1 of %2" keeps
        // its "%2", and "%12" becomes that argument followed by "2".
        const std::size_t number = marker ? std::size_t(pattern[i + 1] - '1') : values.size();
        if (number < values.size()) {
            text += values[number];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace norvat
