#include "app/interface_language.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>

// The catalogues live in a static library of their own; naming their initialiser here keeps
// the linker from dropping them.
static void loadTranslationResources() {
    Q_INIT_RESOURCE(norvat_translations);
}

namespace norvat {

int installTranslations(const QString& language) {
    loadTranslationResources();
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

} // namespace norvat
