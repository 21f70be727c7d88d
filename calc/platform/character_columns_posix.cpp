/*
 * Measures the first character of a UTF-8 text by decoding it with mbrtowc and asking wcwidth,
 * both under a UTF-8 locale set for the calling thread only.
 */
#include "calc/platform/character_columns.h"

#include <cwchar>
#include <locale.h>

namespace norvat {

TextCharacter firstCharacter(std::string_view text) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    // The destructor puts the thread's former locale back on return. If newlocale failed, the null
    // argument only queries the current locale and changes nothing.
    struct UsedLocale {
        locale_t previous;
        ~UsedLocale() { uselocale(previous); }
    } used{utf8 ? uselocale(utf8) : uselocale(locale_t(nullptr))};
    std::mbstate_t state{};
    wchar_t character = 0;
    std::size_t length = std::mbrtowc(&character, text.data(), text.size(), &state);
    int columns = 1;
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
        length = 1;
    } else if (length == 0) {
        // mbrtowc gives 0 for a NUL character, which still takes one byte.
        length = 1;
    } else {
        // A character the tables give no width (a control) still shows as one.
        const int shown = wcwidth(character);
        columns = shown < 0 ? 1 : shown;
    }
    return {length, static_cast<std::size_t>(columns)};
}

} // namespace norvat
