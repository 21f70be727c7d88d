#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace norvat {

// The standard error box: caption the application title, the message, an OK button.
void showErrorBox(QWidget* parent, const QString& message);

// Shows the failure of a command, or, when the command failed inside a focus move of
// another command, hands it to that command instead (see moveFocus).
void reportFailure(QWidget* parent, const std::exception_ptr& failure);

// Runs one command. An error that escapes it stops the command there and is shown in the
// standard error box; it never crosses the event loop. Returns false when it failed.
template <typename Command> bool runCommand(QWidget* parent, Command&& command) {
    try {
        command();
        return true;
    } catch (const std::exception&) {
        reportFailure(parent, std::current_exception());
    }
    return false;
}

// Moves the focus on behalf of the running command. The leave handler that runs on the way
// belongs to that command: when it fails, its error is thrown again here, once the focus
// has moved, so the command stops with one box.
void moveFocus(QWidget* widget);

} // namespace norvat
