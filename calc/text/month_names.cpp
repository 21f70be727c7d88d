/*
 * Maps month texts to their place in the year and back to names in the interface's language.
 * monthIndex recognises a name in any of the known languages, and the display functions translate
 * the stored Indonesian name found at that index. Comparing the translation with the stored name
 * tells them whether the language names the month differently. Gregorian months are counted from 0
 * here, Hijri months from 1.
 */
#include "calc/text/month_names.h"

#include "calc/text/ascii_case.h"
#include "calc/text/translated_text.h"

#include <QLocale>
#include <QtGlobal>

#include <vector>

namespace norvat {

namespace {

// Must equal the context named in the QT_TRANSLATE_NOOP marks below, under which the texts are
// collected for translation.
constexpr const char* context = "MonthNames";

// The other common spellings: dates and most people write "Agustus", and "November" is as
// usual as the box's "Nopember".
constexpr int august = 7;
// The month is an index from 0, as monthIndex returns it. The first entry must stay "Agustus",
// because dateMonthName takes its text from there.
struct OtherSpelling {
    std::string_view text;
    int month;
};
constexpr OtherSpelling otherSpellings[] = {{"Agustus", august}, {"November", 10}};

// The Hijri months as Indonesian writes them; each language has its own spelling.
constexpr std::array<const char*, 12> hijriMonths = {
    QT_TRANSLATE_NOOP("MonthNames", "Muharam"),     QT_TRANSLATE_NOOP("MonthNames", "Safar"),
    QT_TRANSLATE_NOOP("MonthNames", "Rabiulawal"),  QT_TRANSLATE_NOOP("MonthNames", "Rabiulakhir"),
    QT_TRANSLATE_NOOP("MonthNames", "Jumadilawal"), QT_TRANSLATE_NOOP("MonthNames", "Jumadilakhir"),
    QT_TRANSLATE_NOOP("MonthNames", "Rajab"),       QT_TRANSLATE_NOOP("MonthNames", "Syakban"),
    QT_TRANSLATE_NOOP("MonthNames", "Ramadan"),     QT_TRANSLATE_NOOP("MonthNames", "Syawal"),
    QT_TRANSLATE_NOOP("MonthNames", "Zulkaidah"),   QT_TRANSLATE_NOOP("MonthNames", "Zulhijah"),
};

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks only becomes empty, which matches no month name. Past this test a last
    // non-blank surely exists, so the length below is at least 1.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The names of the interface's other languages, as their locales write them: the same
// whichever catalogue is installed. The Indonesian names come first and win.
const std::vector<std::array<std::string, 12>>& otherLanguagesNames() {
    // Built once, on the first text that is not an Indonesian name, and kept for the rest of the
    // run.
    static const std::vector<std::array<std::string, 12>> names = [] {
        std::vector<std::array<std::string, 12>> languages;
        for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::Malay, QLocale::Malaysia)}) {
            // QLocale counts months from 1, the arrays from 0. The names are the long forms, so
            // "Jan" is not recognised.
            std::array<std::string, 12>& language = languages.emplace_back();
            for (int month = 0; month < 12; ++month)
                language[std::size_t(month)] = locale.standaloneMonthName(month + 1).toStdString();
        }
        return languages;
    }();
    return names;
}

} // namespace

const std::array<std::string_view, 12>& monthNames() {
    // The macro only marks a text for translation and leaves the literal as it is. The position in
    // the array is the month's index, so the order must not change.
    static constexpr std::array<std::string_view, 12> names = {
        QT_TRANSLATE_NOOP("MonthNames", "Januari"),   QT_TRANSLATE_NOOP("MonthNames", "Februari"),
        QT_TRANSLATE_NOOP("MonthNames", "Maret"),     QT_TRANSLATE_NOOP("MonthNames", "April"),
        QT_TRANSLATE_NOOP("MonthNames", "Mei"),       QT_TRANSLATE_NOOP("MonthNames", "Juni"),
        QT_TRANSLATE_NOOP("MonthNames", "Juli"),      QT_TRANSLATE_NOOP("MonthNames", "Augustus"),
        QT_TRANSLATE_NOOP("MonthNames", "September"), QT_TRANSLATE_NOOP("MonthNames", "Oktober"),
        QT_TRANSLATE_NOOP("MonthNames", "Nopember"),  QT_TRANSLATE_NOOP("MonthNames", "Desember")};
    return names;
}

// For " agustus " the blanks go first, the main table has only "Augustus" and does not match, and
// the other spellings then give 7. "May" is found only in the last step and gives 4.
std::optional<int> monthIndex(std::string_view text) {
    const std::string_view trimmed = withoutBlanks(text);
    const auto& names = monthNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalIgnoringAsciiCase(trimmed, names[i]))
            return static_cast<int>(i);
    for (const OtherSpelling& spelling : otherSpellings)
        if (equalIgnoringAsciiCase(trimmed, spelling.text))
            return spelling.month;
    for (const auto& language : otherLanguagesNames())
        for (std::size_t i = 0; i < language.size(); ++i)
            if (equalIgnoringAsciiCase(trimmed, language[i]))
                return static_cast<int>(i);
    return std::nullopt;
}

std::string shownMonthName(int index) {
    if (index < 0 || index >= int(monthNames().size()))
        return {};
    // data() serves as a C string because each view covers a whole literal with its terminating
    // zero; a view cut out of a longer text would not do here.
    return translatedText(context, monthNames()[std::size_t(index)].data());
}

std::string dateMonthName(int index) {
    // An index outside 0 to 11 gives an empty text here, which passes through unchanged.
    const std::string shown = shownMonthName(index);
    // Untranslated (the Indonesian interface), August takes its usual spelling.
    if (index == august && shown == monthNames()[std::size_t(august)])
        return std::string(otherSpellings[0].text);
    return shown;
}

std::string shownMonthText(const std::string& text) {
    const std::optional<int> index = monthIndex(text);
    if (!index)
        return text;
    const std::string shown = shownMonthName(*index);
    // Returning the typed text, not the table's name, keeps its case, blanks and spelling: with no
    // translation "agustus" stays "agustus" and does not become "Augustus". The same holds for a
    // month the other language spells like the Indonesian one.
    return shown == monthNames()[std::size_t(*index)] ? text : shown;
}

std::string hijriMonthName(int month) {
    // The count starts at 1, so month 9 reads element 8, "Ramadan".
    if (month < 1 || month > int(hijriMonths.size()))
        return {};
    return translatedText(context, hijriMonths[std::size_t(month - 1)]);
}

} // namespace norvat
