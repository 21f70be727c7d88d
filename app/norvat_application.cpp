#include "app/norvat_application.h"

#include "calc/locale_format.h"
#include "controls/active_locale.h"
#include "controls/balloon_hint.h"
#include "forms/command_guard.h"
#include "forms/program_files.h"
#include "forms/uutama.h"

#include <QEvent>

namespace norvat {

NorvatApplication::NorvatApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setActiveLocaleFormat(readSystemLocaleFormat());
    setApplicationName(QStringLiteral("Norvat"));
    setApplicationVersion(QStringLiteral("2.0"));
    // The main window replaces it with the name beside the program.
    setProperty("helpFile", QStringLiteral("NORVAT.HLP"));
    BalloonHint::install();
}

int NorvatApplication::run() {
    auto* window = new TfrmUtama;
    window->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow_ = window;
    window->showMaximized();
    return exec();
}

bool NorvatApplication::notify(QObject* receiver, QEvent* event) {
    // Commands run inside their own guard; this one catches whatever slipped past it.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(activeWindow(), QString::fromUtf8(error.what()));
    }
    return false;
}

bool NorvatApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        setActiveLocaleFormat(readSystemLocaleFormat());
        if (mainWindow_)
            mainWindow_->refreshLocaleTexts();
    }
    return QApplication::event(event);
}

} // namespace norvat
