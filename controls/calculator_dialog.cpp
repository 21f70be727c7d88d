#include "controls/calculator_dialog.h"

#include "controls/active_locale.h"
#include "controls/pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace norvat {

namespace {

using Key = CalculatorEngine::Key;

constexpr QSize padSize(242, 159);
constexpr int margin = 7;
constexpr int gap = 3;
constexpr int keyWidth = 30;
constexpr int keyHeight = 27;
constexpr int keysTop = 35;

// One key of the keypad; no text for those whose face is made elsewhere.
struct KeyFace {
    Key key;
    const char* text;
};

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// The desktop theme's picture where it has one, else our own drawing.
QIcon keyPicture(const char* themeName, const char* ownName) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), picture(QString::fromLatin1(ownName)));
}

// Centres a top-level window on the screen it will appear on.
void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (window->parentWidget())
        screen = window->parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

// --- The pad ------------------------------------------------------------------------

CalculatorPad::CalculatorPad(QWidget* parent) : QWidget(parent), engine_(activeLocaleFormat()) {
    setFixedSize(padSize);

    memoryIndicator_ = new QLabel(this);
    memoryIndicator_->setObjectName(QStringLiteral("memoryIndicator"));
    memoryIndicator_->setFrameShape(QFrame::Panel);
    memoryIndicator_->setFrameShadow(QFrame::Sunken);
    memoryIndicator_->setAlignment(Qt::AlignCenter);
    memoryIndicator_->setGeometry(margin, margin, keyWidth, 23);

    display_ = new QLabel(this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setFrameShape(QFrame::Panel);
    display_->setFrameShadow(QFrame::Sunken);
    display_->setAutoFillBackground(true);
    display_->setBackgroundRole(QPalette::Base);
    display_->setForegroundRole(QPalette::Text);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setIndent(4);
    QFont displayFont = display_->font();
    displayFont.setBold(true);
    display_->setFont(displayFont);
    const int displayLeft = margin + keyWidth + gap;
    display_->setGeometry(displayLeft, margin, padSize.width() - margin - displayLeft, 23);
    display_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(display_, &QWidget::customContextMenuRequested, this, &CalculatorPad::showDisplayMenu);

    buildKeys();
    refresh();
}

void CalculatorPad::buildKeys() {
    const QString separator = QString::fromStdString(engine_.format().decimalSeparator);
    const QString minusSign = QStringLiteral("\u00B1");
    // Seven keys a row: memory, digits, operators, the one-number functions, then the keys
    // that clear and close.
    const KeyFace rows[4][7] = {
        {{Key::MemoryClear, "MC"},
         {Key::Digit7, "7"},
         {Key::Digit8, "8"},
         {Key::Digit9, "9"},
         {Key::Divide, "/"},
         {Key::SquareRoot, "sqrt"},
         {Key::Backspace, "<-"}},
        {{Key::MemoryRecall, "MR"},
         {Key::Digit4, "4"},
         {Key::Digit5, "5"},
         {Key::Digit6, "6"},
         {Key::Multiply, "*"},
         {Key::Percent, "%"},
         {Key::Clear, "C"}},
        {{Key::MemoryStore, "MS"},
         {Key::Digit1, "1"},
         {Key::Digit2, "2"},
         {Key::Digit3, "3"},
         {Key::Subtract, "-"},
         {Key::Reciprocal, "1/x"},
         {Key::Clear, nullptr}},
        {{Key::MemoryPlus, "MP"},
         {Key::Digit0, "0"},
         {Key::ChangeSign, nullptr},
         {Key::Decimal, nullptr},
         {Key::Add, "+"},
         {Key::Equals, "="},
         {Key::Clear, nullptr}},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            const KeyFace& face = rows[row][column];
            auto* key = new QPushButton(this);
            key->setFocusPolicy(Qt::NoFocus);
            key->setAutoDefault(false);
            key->setGeometry(margin + column * (keyWidth + gap), keysTop + row * (keyHeight + gap),
                             keyWidth, keyHeight);
            if (column == 6 && row >= 2) {
                // The last column's lower keys close the calculator; they show pictures.
                const bool ok = row == 2;
                key->setObjectName(ok ? QStringLiteral("okKey") : QStringLiteral("cancelKey"));
                key->setIcon(ok ? keyPicture("dialog-ok", "calculator-ok")
                                : keyPicture("dialog-cancel", "calculator-cancel"));
                if (key->icon().isNull())
                    key->setText(ok ? QStringLiteral("OK") : QStringLiteral("X"));
                key->setToolTip(ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
                key->setAccessibleName(key->toolTip());
                connect(key, &QPushButton::clicked, this,
                        ok ? &CalculatorPad::okClicked : &CalculatorPad::cancelClicked);
                (ok ? okButton_ : cancelButton_) = key;
                continue;
            }
            QString text = QString::fromLatin1(face.text ? face.text : "");
            if (face.key == Key::ChangeSign)
                text = minusSign;
            else if (face.key == Key::Decimal)
                text = separator;
            key->setText(text);
            key->setObjectName(QStringLiteral("key") + text);
            if (face.key == Key::MemoryClear || face.key == Key::MemoryRecall ||
                face.key == Key::MemoryStore || face.key == Key::MemoryPlus) {
                QPalette palette = key->palette();
                palette.setColor(QPalette::ButtonText, QColor(0x80, 0, 0));
                key->setPalette(palette);
            } else if (face.key == Key::Clear || face.key == Key::Backspace) {
                QPalette palette = key->palette();
                palette.setColor(QPalette::ButtonText, QColor(0xC0, 0, 0));
                key->setPalette(palette);
            }
            const Key pressed = face.key;
            connect(key, &QPushButton::clicked, this, [this, pressed] { press(pressed); });
            keys_[face.key] = key;
        }
    }
}

QAbstractButton* CalculatorPad::button(CalculatorEngine::Key key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : found->second;
}

void CalculatorPad::refresh() {
    display_->setText(QString::fromStdString(engine_.display()));
    memoryIndicator_->setText(engine_.memory() != 0 ? QStringLiteral("M") : QString());
}

void CalculatorPad::press(CalculatorEngine::Key key) {
    if (!engine_.press(key))
        QApplication::beep();
    refresh();
}

bool CalculatorPad::handleKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int code = event->key();
    if ((modifiers == Qt::ControlModifier && code == Qt::Key_C) ||
        (modifiers == Qt::ControlModifier && code == Qt::Key_Insert)) {
        copy();
        return true;
    }
    if ((modifiers == Qt::ControlModifier && code == Qt::Key_V) ||
        (event->modifiers() == Qt::ShiftModifier && code == Qt::Key_Insert)) {
        paste();
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;

    std::optional<Key> key;
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = Key::Equals;
        break;
    case Qt::Key_Escape:
        key = Key::Clear;
        break;
    case Qt::Key_Backspace:
        key = Key::Backspace;
        break;
    default:
        break;
    }
    const QString text = event->text();
    const QString separator = QString::fromStdString(engine_.format().decimalSeparator);
    if (!key && text.size() == 1) {
        const QChar c = text.at(0);
        if (c >= u'0' && c <= u'9')
            key = static_cast<Key>(static_cast<int>(Key::Digit0) + (c.unicode() - u'0'));
        else if (c == u'.' || c == u',' || text == separator)
            key = Key::Decimal;
        else if (c == u'+')
            key = Key::Add;
        else if (c == u'-')
            key = Key::Subtract;
        else if (c == u'*')
            key = Key::Multiply;
        else if (c == u'/')
            key = Key::Divide;
        else if (c == u'=')
            key = Key::Equals;
        else if (c == u'%')
            key = Key::Percent;
        else if (c == u'q' || c == u'Q')
            key = Key::SquareRoot;
        else if (c == u'r' || c == u'R')
            key = Key::Reciprocal;
        else if (c == u'_')
            key = Key::ChangeSign;
        else if (c == u'c' || c == u'C')
            key = Key::Clear;
    }
    if (!key)
        return false;
    // The key's button flashes, so the keyboard shows where it went.
    if (QAbstractButton* face = button(*key)) {
        face->setDown(true);
        QTimer::singleShot(100, face, [face] { face->setDown(false); });
    }
    press(*key);
    return true;
}

void CalculatorPad::copy() {
    QApplication::clipboard()->setText(display_->text());
}

void CalculatorPad::paste() {
    if (!clipboardHasText() ||
        !engine_.paste(QApplication::clipboard()->text().trimmed().toStdString()))
        QApplication::beep();
    refresh();
}

void CalculatorPad::showDisplayMenu(const QPoint& position) {
    QMenu menu(this);
    QAction* copyItem = menu.addAction(QStringLiteral("&Copy"), this, &CalculatorPad::copy);
    copyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QAction* pasteItem = menu.addAction(QStringLiteral("&Paste"), this, &CalculatorPad::paste);
    pasteItem->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    pasteItem->setEnabled(clipboardHasText());
    menu.exec(display_->mapToGlobal(position));
}

// --- The dialog ---------------------------------------------------------------------

CalculatorDialog::CalculatorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("CalculatorDialog"));
    setWindowTitle(QStringLiteral("Kalkulator"));
    pad_ = new CalculatorPad(this);
    setFixedSize(pad_->size());
    connect(pad_, &CalculatorPad::okClicked, this, [this] {
        // A calculator showing "Error" has no result to give.
        if (engine().hasError())
            QApplication::beep();
        else
            accept();
    });
    connect(pad_, &CalculatorPad::cancelClicked, this, &QDialog::reject);
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    if (!pad_->handleKey(event))
        QDialog::keyPressEvent(event);
}

void CalculatorDialog::showEvent(QShowEvent* event) {
    pad_->refresh();
    centreOnScreen(this);
    QDialog::showEvent(event);
}

// --- The component ------------------------------------------------------------------

PocketCalculator::PocketCalculator(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Kalkulator"));
}

bool PocketCalculator::execute(QWidget* parent) {
    CalculatorDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.engine().setMemory(memory);
    // A kept result shows as finished: the next digit starts a new number.
    if (value != 0)
        dialog.engine().showResult(value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    memory = dialog.engine().memory();
    if (dialog.engine().value() != value)
        value = dialog.engine().value();
    return true;
}

// --- The pop-up ---------------------------------------------------------------------

CalculatorPopup::CalculatorPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("CalculatorPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    pad_ = new CalculatorPad(this);
    pad_->move(frameWidth(), frameWidth());
    setFixedSize(pad_->width() + 2 * frameWidth(), pad_->height() + 2 * frameWidth());
    connect(pad_, &CalculatorPad::okClicked, this, &CalculatorPopup::accept);
    connect(pad_, &CalculatorPad::cancelClicked, this, &QWidget::close);
}

void CalculatorPopup::popUp(QWidget* anchor) {
    pad_->refresh();
    const QRect field(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QPoint place(field.left(), field.bottom() + 1);
    if (QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.y() + height() > area.bottom() + 1 && field.top() - height() >= area.top())
            place.setY(field.top() - height());
        place.setX(
            std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    }
    move(place);
    show();
}

void CalculatorPopup::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Enter completes the sum and hands it to the field.
        pad_->press(CalculatorEngine::Key::Equals);
        accept();
        return;
    }
    if (!pad_->handleKey(event))
        QFrame::keyPressEvent(event);
}

void CalculatorPopup::accept() {
    if (engine().hasError()) {
        QApplication::beep();
        return;
    }
    emit accepted(engine().value());
    close();
}

} // namespace norvat
