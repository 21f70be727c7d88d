#include "app/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

// The catalogues live in a static library of their own; naming their initialiser here keeps
// the linker from dropping them.
static void loadTranslationResources() {
    Q_INIT_RESOURCE(norvat_translations);
}

namespace norvat {

int installTranslations(const QString& language) {
    loadTranslationResources();
    const QDir folder(QString::fromLatin1(translationsFolder));
    const QStringList names =
        folder.entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files);
    int installed = 0;
    for (const QString& name : names) {
        // Owned by the application: its texts are looked up until the program ends. The
        // catalogue is read in place from the embedded data, not copied.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(folder.filePath(name)) &&
            QCoreApplication::installTranslator(translator))
            ++installed;
        else
            delete translator;
    }
    return installed;
}

} // namespace norvat
