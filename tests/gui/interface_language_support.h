#pragma once

// The interface's language in a test: the embedded catalogues of one language installed as
// the program installs them at start, and the words of a catalogue's texts.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

// Outside any namespace, where the resource's initialiser is declared.
inline void loadEmbeddedCatalogues() {
    Q_INIT_RESOURCE(norvat_translations);
}

namespace testing_support {

// Indonesian, the texts of the code, then the two languages with catalogues.
inline const QStringList interfaceLanguages = {"id", "en", "ms"};

// Removes the catalogues the application owns (as the program's start installs them);
// deleting a translator uninstalls it.
inline void removeCatalogues() {
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

// Every embedded catalogue of one language, and only those, installed for as long as the
// object lives.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString& language) {
        removeCatalogues();
        loadEmbeddedCatalogues();
        const QDir folder(QStringLiteral(":/translations"));
        for (const QString& name : folder.entryList({"*_" + language + ".qm"}, QDir::Files)) {
            auto translator = std::make_unique<QTranslator>();
            QVERIFY2(translator->load(folder.filePath(name)), qPrintable(name));
            QCoreApplication::installTranslator(translator.get());
            translators_.push_back(std::move(translator));
        }
    }
    ~InterfaceLanguage() {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// The words of a text, lower case, access keys left out; single letters are no words.
inline QSet<QString> wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QSet<QString> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(QString(text).remove('&')))
        words << match.captured().toLower();
    return words;
}

// The words of a catalogue's Indonesian source texts that its translations never use: a
// text of the window holding one was left untranslated.
inline QSet<QString> untranslatedWords(const QString& catalogue) {
    QFile file(QStringLiteral(NORVAT_SOURCE_DIR "/translations/") + catalogue);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sources, translations;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            sources += wordsOf(xml.readElementText());
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            translations += wordsOf(xml.readElementText());
    }
    return sources - translations;
}

} // namespace testing_support
