#pragma once

#include <QLocale>
#include <QString>

namespace norvat {

// The locale whose day and month names the windows show: the one the installed catalogue
// names (English US, Malay Malaysia), Indonesian while no catalogue is installed. Only
// names come from it; numbers and money keep the desktop's formats.
QLocale interfaceLocale();

// Whether the windows speak Indonesian, the language their texts are written in.
bool interfaceIsIndonesian();

// The display name of the month at `index` (0 for January): the month box's own spelling
// under Indonesian, the interface locale's name otherwise.
QString monthDisplayName(int index);

// How the month box shows a month text read from a file: a month box name in the
// interface's language, any other text as it stands (and so saved again as it was).
QString shownMonthText(const QString& text);

// How a view that only shows it gives a month text read from a file: any spelling the
// file reader knows, in the interface's language; other texts, and everything under
// Indonesian, as they stand.
QString monthInLanguage(const QString& text);

} // namespace norvat
