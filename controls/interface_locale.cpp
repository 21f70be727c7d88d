#include "controls/interface_locale.h"

#include "calc/text/month_names.h"

#include <QCoreApplication>

namespace norvat {

QLocale interfaceLocale() {
    // Asked of the catalogue, so the names always agree with the language of the texts.
    //: The locale whose day and month names the calendar shows (e.g. en_US, ms_MY).
    return QLocale(QCoreApplication::translate("InterfaceLocale", "id_ID"));
}

bool interfaceIsIndonesian() {
    return interfaceLocale().language() == QLocale::Indonesian;
}

QString monthDisplayName(int index) {
    return QString::fromStdString(shownMonthName(index));
}

QString shownMonthText(const QString& text) {
    for (int index = 0; index < 12; ++index) {
        const std::string_view name = monthNames()[static_cast<std::size_t>(index)];
        if (text == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
            return monthDisplayName(index);
    }
    return text;
}

QString monthInLanguage(const QString& text) {
    if (interfaceIsIndonesian())
        return text;
    const std::optional<int> index = monthIndex(text.toStdString());
    return index ? monthDisplayName(*index) : text;
}

} // namespace norvat
