#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace norvat {

// A text of the core in the interface's language, as UTF-8: the translation the installed
// catalogues give for `source` in `context`, else `source` itself. With no catalogue
// installed (the Indonesian interface) every text is its source, byte for byte. For
// sources kept in tables and marked with QT_TRANSLATE_NOOP; a text written at its call
// site goes straight through QCoreApplication::translate, where lupdate finds it.
std::string translatedText(const char* context, const char* source);

// `pattern` with "%1", "%2", ... replaced by the arguments in one pass. An argument's bytes
// are kept as they are (a file name need not be UTF-8) and a "%2" inside an argument stays.
std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace norvat
