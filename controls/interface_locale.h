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

// How a month text read from a file is shown: a month box name in the interface's
// language, any other text as it stands.
QString shownMonthText(const QString& text);

} // namespace norvat
