#include "app/norvat_application.h"

#include "app/command_line.h"

#include "calc/files/file_access.h"
#include "calc/files/program_files.h"
#include "calc/program_version.h"
#include "calc/text/interface_language.h"
#include "calc/text/locale_format.h"
#include "controls/accessibility_call.h"
#include "controls/accessible_choice.h"
#include "controls/accessible_text_field.h"
#include "controls/active_locale.h"
#include "controls/balloon_hint.h"
#include "controls/current_row.h"
#include "controls/first_paint.h"
#include "controls/pictures.h"
#include "controls/start_trace.h"
#include "forms/command_guard.h"
#include "forms/uutama.h"

#include <QEvent>
#include <QTimer>

namespace norvat {

NorvatApplication::NorvatApplication(int& argc, char** argv) : QApplication(argc, argv) {
    traceStart("application made");
    setActiveLocaleFormat(readSystemLocaleFormat());
    // Before any window: the language chosen in the options or the desktop's, for Norvat's
    // texts and for Qt's own buttons, dialogs and menus alike.
    startInterfaceLanguage();
    traceStart("language installed");
    setApplicationName(QStringLiteral("Norvat"));
    setApplicationVersion(QLatin1String(programVersion()));
    // The desktop entry's name: Wayland shells find the program's icon through it.
    setDesktopFileName(QStringLiteral("org.norvat.Norvat"));
    // The main window replaces it with the name beside the program.
    setProperty("helpFile", QStringLiteral("NORVAT.HLP"));
    BalloonHint::install();
    // Qt's dialogs too: their line edits and spin boxes answer a reader's word queries, and
    // their drop-down lists tell their value.
    installAccessibleTextFields();
    installAccessibleChoices();
    installCurrentRowOnFocus();
    failWritesBeyondTheFileSizeLimit();
    traceStart("application ready");
}

int NorvatApplication::run() {
    start();
    return exec();
}

TfrmUtama* NorvatApplication::start() {
    auto* window = new TfrmUtama;
    window->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow_ = window;
    traceStart("window built");
    window->showMaximized();
    traceStart("window shown");
    traceFirstPaint(window);
    // Every window takes the program's icon. It is rendered at four sizes for the window
    // manager, which can wait until the main window has been painted.
    afterFirstPaint(window, [this] { setWindowIcon(picture(QStringLiteral("norvat"))); });
    // Once the window has read its settings and the event loop runs.
    const QString file = fileToOpen(arguments());
    if (!file.isEmpty())
        QTimer::singleShot(0, window, [window, file] {
            runCommand(window, [window, file] { window->openCalculationFile(file); });
        });
    return window;
}

bool NorvatApplication::notify(QObject* receiver, QEvent* event) {
    // Commands run inside their own guard; this one catches whatever slipped past it.
    try {
        if (isAccessibilityBusCall(receiver, event)) {
            const AccessibilityCall answering;
            return QApplication::notify(receiver, event);
        }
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
