#pragma once

#include <QApplication>
#include <QPointer>

namespace norvat {

class TfrmUtama;

// The application object: title, help file name, the user's locale format (read at start
// and again when the desktop announces a locale change), and the last guard that keeps an
// error from crossing the event loop.
class NorvatApplication : public QApplication {
    Q_OBJECT
public:
    NorvatApplication(int& argc, char** argv);

    // Creates the main window, shows it maximised and runs until it closes.
    int run();
    // The first half of run(): the window shown, and the file named on the command line
    // about to open as a recent file does. Returns the window.
    TfrmUtama* start();

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    QPointer<TfrmUtama> mainWindow_;
};

} // namespace norvat
