#pragma once

// The interface's language for a test: the embedded catalogues of one language installed
// as the program installs them at start, and removed again when the test is done.

// Where the build keeps the language's functions: the window's start, or calc/ where
// norvat-report shares them.
#if __has_include("calc/interface_language.h")
#include "calc/interface_language.h"
#else
#include "app/interface_language.h"
#endif

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace testing_support {

// Indonesian, the texts of the code, then the two languages with catalogues.
inline const QStringList interfaceLanguages = {"id", "en", "ms"};

// Deleting a translator uninstalls it.
inline void removeCatalogues() {
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString& language) {
        removeCatalogues();
        norvat::installTranslations(language);
    }
    ~InterfaceLanguage() { removeCatalogues(); }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;
};

} // namespace testing_support
