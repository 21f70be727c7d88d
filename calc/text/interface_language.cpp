#include "calc/text/interface_language.h"

#include "calc/files/program_files.h"
#include "calc/files/settings_file.h"
#include "calc/platform/desktop_languages.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>

namespace norvat {

namespace {

QString& chosenLanguage() {
    static QString language = QString::fromLatin1(sourceLanguage);
    return language;
}

// The language part of a locale name or a LANGUAGE entry: "ms" of "ms_MY.UTF-8@euro".
QString languageOf(const QByteArray& name) {
    qsizetype end = 0;
    while (end < name.size() && QByteArrayView("_.@-").indexOf(name.at(end)) < 0)
        ++end;
    return QString::fromLatin1(name.left(end)).toLower();
}

// gettext ignores LANGUAGE under the C locale, whose programs keep their own texts.
bool isCLocale(const QByteArray& name) {
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

QString offeredOrSource(const QString& language, const QStringList& offered) {
    return offered.contains(language) ? language : QString::fromLatin1(sourceLanguage);
}

} // namespace

QStringList interfaceLanguageCodes() {
    return {QString::fromLatin1(sourceLanguage), QStringLiteral("en"), QStringLiteral("ms")};
}

QString interfaceLanguage() {
    return chosenLanguage();
}

void setInterfaceLanguage(const QString& code) {
    chosenLanguage() = code;
}

QStringList availableInterfaceLanguages() {
    QStringList embedded;
    for (QDirIterator files(QString::fromLatin1(translationsFolder), QDir::Files);
         files.hasNext();) {
        files.next();
        const QString name = files.fileName();
        if (name.startsWith(QStringLiteral("norvat_")) && name.endsWith(QStringLiteral(".qm")))
            embedded << name.section(QLatin1Char('_'), -1).chopped(3);
    }
    QStringList offered;
    for (const QString& code : interfaceLanguageCodes())
        if (code == QLatin1String(sourceLanguage) || embedded.contains(code))
            offered << code;
    return offered;
}

QString chooseInterfaceLanguage(const QString& setting, const QByteArray& language,
                                const QByteArray& lcAll, const QByteArray& lcMessages,
                                const QByteArray& lang, const QStringList& offered) {
    const QString named = setting.trimmed().toLower();
    if (interfaceLanguageCodes().contains(named))
        return offeredOrSource(named, offered);
    const QByteArray& locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    if (language.isEmpty() || isCLocale(locale))
        return offeredOrSource(languageOf(locale), offered);
    // A list of languages in the order the user reads them; none Norvat has keeps its own.
    for (const QByteArray& entry : language.split(':')) {
        const QString code = languageOf(entry);
        if (offered.contains(code))
            return code;
    }
    return QString::fromLatin1(sourceLanguage);
}

int installTranslations(const QString& language) {
    // Matched by hand: a name filter would compile a regular expression, which costs the
    // start more than everything else here.
    const QString ending = QLatin1Char('_') + language + QStringLiteral(".qm");
    int installed = 0;
    for (QDirIterator files(QString::fromLatin1(translationsFolder), QDir::Files);
         files.hasNext();) {
        const QString path = files.next();
        if (!path.endsWith(ending))
            continue;
        // Owned by the application: its texts are looked up until the program ends. The
        // catalogue is stored uncompressed, so it is read in place, not copied.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(path) && QCoreApplication::installTranslator(translator))
            ++installed;
        else
            delete translator;
    }
    return installed;
}

QString startInterfaceLanguage() {
    const QString setting = QString::fromStdString(readLanguageSetting(openSettingsFile()));
    const DesktopLanguages desktop = desktopLanguages();
    const QString language = chooseInterfaceLanguage(
        setting, QByteArray::fromStdString(desktop.language),
        QByteArray::fromStdString(desktop.lcAll), QByteArray::fromStdString(desktop.lcMessages),
        QByteArray::fromStdString(desktop.lang));
    setInterfaceLanguage(language);
    installTranslations(language);
    return language;
}

} // namespace norvat
