#include "forms/command_guard.h"

#include "calc/files/program_files.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScopedValueRollback>

namespace norvat {

namespace {

// A message box that is never narrower than its caption: the title bar would cut the
// application title short otherwise. The box sizes itself from its layout, so a strut in
// the layout holds it open.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString& message, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok, parent) {
        setObjectName("ErrorBox");
        // Users paste error texts into their reports.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(new QSpacerItem(captionWidth(), 0, QSizePolicy::Fixed), grid->rowCount(),
                          0, 1, grid->columnCount());
    }

private:
    // The title in the bold title-bar font, beside the frame's icon and three buttons.
    int captionWidth() const {
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const QRect title = QFontMetrics(titleFont).boundingRect(windowTitle());
        return title.width() + 5 * title.height();
    }
};

// Set while a command moves the focus: the first failure of a handler run meanwhile.
struct FocusMove {
    bool active = false;
    std::exception_ptr failure;
};

FocusMove& focusMove() {
    static FocusMove move;
    return move;
}

} // namespace

void showErrorBox(QWidget* parent, const QString& message) {
    ErrorBox box(message, parent);
    box.exec();
}

void reportFailure(QWidget* parent, const std::exception_ptr& failure) {
    FocusMove& move = focusMove();
    if (move.active) {
        // One failure, one box: a second handler failing in the same move adds nothing.
        if (!move.failure)
            move.failure = failure;
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        showErrorBox(parent, QString::fromUtf8(error.what()));
    }
}

void moveFocus(QWidget* widget) {
    FocusMove& move = focusMove();
    std::exception_ptr failure;
    {
        const QScopedValueRollback active(move.active, true);
        const QScopedValueRollback outer(move.failure, std::exception_ptr());
        widget->setFocus(Qt::OtherFocusReason);
        failure = move.failure;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace norvat
