#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace norvat {

// The languages Norvat's interface can speak, by their codes: Indonesian, the language its
// texts are written in, then English and Malay.
inline constexpr char sourceLanguage[] = "id";
QStringList interfaceLanguageCodes();

// The folder of the embedded catalogues.
inline constexpr char translationsFolder[] = ":/translations";

// The language chosen for this run: "id" until setInterfaceLanguage() is called. Windows,
// the report and the help follow it; files are written alike in every language.
QString interfaceLanguage();
void setInterfaceLanguage(const QString& code);

// The languages this build has Norvat's own catalogues for, Indonesian always first: a
// language is offered once at least one catalogue "norvat_<area>_<code>.qm" is embedded.
QStringList availableInterfaceLanguages();

// The language to start in. `setting` is the settings key "Language": a language code
// names the language outright; "Auto" (or anything else) follows the desktop as gettext
// does, from the environment variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG: the list in
// LANGUAGE, its first entry Norvat has a catalogue for, unless the locale is C or POSIX;
// without LANGUAGE, the first of LC_ALL, LC_MESSAGES and LANG that is set. A language not
// among `offered` gives Indonesian.
QString chooseInterfaceLanguage(const QString& setting, const QByteArray& language,
                                const QByteArray& lcAll, const QByteArray& lcMessages,
                                const QByteArray& lang,
                                const QStringList& offered = availableInterfaceLanguages());

// Installs on the application every embedded catalogue of `language` (the files
// "<name>_<language>.qm"): Qt's own texts where a "qt_" catalogue exists and Norvat's own.
// Call it before the first window is made, with an application object made. Returns how
// many catalogues were installed.
int installTranslations(const QString& language);

// What the program and norvat-report do at start: choose the language from the settings
// file's "Language" and the environment, make it the interface language and install its
// catalogues. Returns the language.
QString startInterfaceLanguage();

} // namespace norvat
