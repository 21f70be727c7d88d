#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace norvat {

// The standard error box: caption the application title, the message, an OK button.
void showErrorBox(QWidget* parent, const QString& message);

// Runs one command. An error that escapes it stops the command there and is shown in the
// standard error box; it never crosses the event loop. Returns false when it failed.
template <typename Command> bool runCommand(QWidget* parent, Command&& command) {
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        showErrorBox(parent, QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace norvat
