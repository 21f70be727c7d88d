#include "controls/calculator_dialog.h"

#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/calculator_key.h"
#include "controls/help_context.h"
#include "controls/pictures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace norvat {

// One key of the keypad: its face, the name a screen reader says, and the key of the
// keyboard that presses it where there is one. No text for those whose face is made
// elsewhere. Names and keyboard hints are marked for translation and translated where the
// key is made; the faces of letters stay as they are, in every language.
struct KeyFace {
    CalculatorEngine::Key key;
    const char* text;
    const char* name;
    const char* keyboard = nullptr;
};

namespace {

using Key = CalculatorEngine::Key;

// At the usual desktop font the pad is 242 × 159 pixels with keys of 30 × 27; a larger
// font makes the keys, and with them the pad, as large as their texts need.
constexpr int margin = 7;
constexpr int gap = 3;
constexpr int smallestKeyWidth = 30;
constexpr int smallestKeyHeight = 27;
constexpr int smallestDisplayHeight = 23;
constexpr int displayGap = 5;
// Room between a key's text and its edge, besides the style's frame.
constexpr int textPadding = 2;
constexpr int displayPadding = 6;
constexpr int columns = 7;
constexpr int rows = 4;
// The help topic of the calculator, for F1 in the dialog and the pop-up.
constexpr int calculatorHelpContext = 15;

const KeyFace digitFaces[10] = {
    {Key::Digit0, "0", QT_TRANSLATE_NOOP("CalculatorKeys", "nol")},
    {Key::Digit1, "1", QT_TRANSLATE_NOOP("CalculatorKeys", "satu")},
    {Key::Digit2, "2", QT_TRANSLATE_NOOP("CalculatorKeys", "dua")},
    {Key::Digit3, "3", QT_TRANSLATE_NOOP("CalculatorKeys", "tiga")},
    {Key::Digit4, "4", QT_TRANSLATE_NOOP("CalculatorKeys", "empat")},
    {Key::Digit5, "5", QT_TRANSLATE_NOOP("CalculatorKeys", "lima")},
    {Key::Digit6, "6", QT_TRANSLATE_NOOP("CalculatorKeys", "enam")},
    {Key::Digit7, "7", QT_TRANSLATE_NOOP("CalculatorKeys", "tujuh")},
    {Key::Digit8, "8", QT_TRANSLATE_NOOP("CalculatorKeys", "delapan")},
    {Key::Digit9, "9", QT_TRANSLATE_NOOP("CalculatorKeys", "sembilan")},
};

// Seven keys a row: memory, digits, operators, the one-number functions, then the keys
// that clear and close (OK and Cancel fill the last column's lower rows).
const KeyFace keypad[rows][columns - 1] = {
    {{Key::MemoryClear, "MC", QT_TRANSLATE_NOOP("CalculatorKeys", "hapus memori")},
     digitFaces[7],
     digitFaces[8],
     digitFaces[9],
     {Key::Divide, "/", QT_TRANSLATE_NOOP("CalculatorKeys", "bagi"), "/"},
     {Key::SquareRoot, "sqrt", QT_TRANSLATE_NOOP("CalculatorKeys", "akar kuadrat"), "Q"}},
    {{Key::MemoryRecall, "MR", QT_TRANSLATE_NOOP("CalculatorKeys", "panggil memori")},
     digitFaces[4],
     digitFaces[5],
     digitFaces[6],
     {Key::Multiply, "*", QT_TRANSLATE_NOOP("CalculatorKeys", "kali"), "*"},
     {Key::Percent, "%", QT_TRANSLATE_NOOP("CalculatorKeys", "persen"), "%"}},
    {{Key::MemoryStore, "MS", QT_TRANSLATE_NOOP("CalculatorKeys", "simpan ke memori")},
     digitFaces[1],
     digitFaces[2],
     digitFaces[3],
     {Key::Subtract, "-", QT_TRANSLATE_NOOP("CalculatorKeys", "kurang"), "-"},
     {Key::Reciprocal, "1/x", QT_TRANSLATE_NOOP("CalculatorKeys", "satu per x"), "R"}},
    {{Key::MemoryPlus, "MP", QT_TRANSLATE_NOOP("CalculatorKeys", "tambah ke memori")},
     digitFaces[0],
     {Key::ChangeSign, nullptr, QT_TRANSLATE_NOOP("CalculatorKeys", "ganti tanda"), "_"},
     {Key::Decimal, nullptr, nullptr, QT_TRANSLATE_NOOP("CalculatorKeys", ", atau .")},
     {Key::Add, "+", QT_TRANSLATE_NOOP("CalculatorKeys", "tambah"), "+"},
     {Key::Equals, "=", QT_TRANSLATE_NOOP("CalculatorKeys", "sama dengan"),
      QT_TRANSLATE_NOOP("CalculatorKeys", "= atau Enter")}},
};
const KeyFace backspaceFace{Key::Backspace, "<-",
                            QT_TRANSLATE_NOOP("CalculatorKeys", "hapus satu angka"),
                            QT_TRANSLATE_NOOP("CalculatorKeys", "Backspace")};
// Escape clears too, but only in the dialog: the pop-up closes on it.
const KeyFace clearFace{Key::Clear, "C", QT_TRANSLATE_NOOP("CalculatorKeys", "hapus"), "C"};

// The memory keys and the clearing keys stand out in dark red and red on a light scheme.
const QColor memoryKeyColour(0x80, 0, 0);
const QColor clearKeyColour(0xC0, 0, 0);

bool isMemoryKey(Key key) {
    return key == Key::MemoryClear || key == Key::MemoryRecall || key == Key::MemoryStore ||
           key == Key::MemoryPlus;
}

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QString keyText(const char* source) {
    return source ? QCoreApplication::translate("CalculatorKeys", source) : QString();
}

QIcon keyPicture(const char* themeName, const char* ownName) {
    return themedPicture(QString::fromLatin1(themeName), QString::fromLatin1(ownName));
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

// Keys the display leaves to the window: moving the focus and asking for help.
bool isNavigationKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F1:
        return true;
    default:
        return false;
    }
}

} // namespace

// --- The pad ------------------------------------------------------------------------

CalculatorPad::CalculatorPad(QWidget* parent) : QWidget(parent), engine_(activeLocaleFormat()) {
    memoryIndicator_ = new QLabel(this);
    memoryIndicator_->setObjectName(QStringLiteral("memoryIndicator"));
    memoryIndicator_->setFrameShape(QFrame::Panel);
    memoryIndicator_->setFrameShadow(QFrame::Sunken);
    memoryIndicator_->setAlignment(Qt::AlignCenter);

    // A read-only line rather than a label: screen readers read it, are told each change
    // of its text, and it takes the focus first, so typing works from the start.
    display_ = new QLineEdit(this);
    display_->setObjectName(QStringLiteral("display"));
    display_->setReadOnly(true);
    display_->setFocusPolicy(Qt::StrongFocus);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setAccessibleName(tr("Tampilan kalkulator"));
    QFont displayFont = display_->font();
    displayFont.setBold(true);
    display_->setFont(displayFont);
    display_->setContextMenuPolicy(Qt::CustomContextMenu);
    display_->installEventFilter(this);
    connect(display_, &QWidget::customContextMenuRequested, this, &CalculatorPad::showDisplayMenu);

    buildKeys();
    layOut();
    refresh();
}

CalculatorKey* CalculatorPad::makeKey(const KeyFace& face) {
    auto* key = new CalculatorKey(this);
    QString text = QString::fromLatin1(face.text ? face.text : "");
    QString name = keyText(face.name);
    if (face.key == Key::ChangeSign) {
        text = QStringLiteral("\u00B1");
    } else if (face.key == Key::Decimal) {
        text = QString::fromStdString(engine_.format().decimalSeparator);
        name = text == u"," ? keyText(QT_TRANSLATE_NOOP("CalculatorKeys", "koma"))
                            : keyText(QT_TRANSLATE_NOOP("CalculatorKeys", "titik desimal"));
    }
    key->setText(text);
    key->setObjectName(QStringLiteral("key") + text);
    key->setAccessibleName(name);
    QString tip = name;
    if (face.keyboard) {
        const QString keyboard = keyText(face.keyboard);
        key->setAccessibleDescription(tr("Tombol %1").arg(keyboard));
        //: A key's hint: its name, then the keyboard key that presses it.
        tip = tr("%1 (%2)").arg(name, keyboard);
    }
    key->setToolTip(tip);
    if (isMemoryKey(face.key))
        key->setTextColour(memoryKeyColour);
    else if (face.key == Key::Clear || face.key == Key::Backspace)
        key->setTextColour(clearKeyColour);
    const Key pressed = face.key;
    connect(key, &QPushButton::clicked, this, [this, pressed] { press(pressed); });
    keys_[face.key] = key;
    return key;
}

CalculatorKey* CalculatorPad::makeClosingKey(bool ok) {
    auto* key = new CalculatorKey(this);
    key->setObjectName(ok ? QStringLiteral("okKey") : QStringLiteral("cancelKey"));
    key->setIcon(ok ? keyPicture("dialog-ok", "calculator-ok")
                    : keyPicture("dialog-cancel", "calculator-cancel"));
    const QString name = ok ? tr("OK") : tr("Batal");
    if (key->icon().isNull())
        //: The face of the cancelling key where the desktop has no picture for it.
        key->setText(ok ? tr("OK") : tr("X"));
    key->setToolTip(name);
    key->setAccessibleName(name);
    connect(key, &QPushButton::clicked, this,
            ok ? &CalculatorPad::okClicked : &CalculatorPad::cancelClicked);
    return key;
}

void CalculatorPad::buildKeys() {
    // Made row by row, so Tab goes through them as they are read.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns - 1; ++column)
            grid_[row][column] = makeKey(keypad[row][column]);
        switch (row) {
        case 0:
            grid_[row][columns - 1] = makeKey(backspaceFace);
            break;
        case 1:
            grid_[row][columns - 1] = makeKey(clearFace);
            break;
        case 2:
            okButton_ = grid_[row][columns - 1] = makeClosingKey(true);
            break;
        default:
            cancelButton_ = grid_[row][columns - 1] = makeClosingKey(false);
            break;
        }
        for (CalculatorKey* key : grid_[row])
            key->installEventFilter(this);
    }
}

void CalculatorPad::layOut() {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QFontMetrics keyText(font());
    int keyWidth = smallestKeyWidth;
    for (const auto& [key, face] : keys_)
        keyWidth =
            std::max(keyWidth, keyText.horizontalAdvance(face->text()) + 2 * (frame + textPadding));
    const int keyHeight = std::max(smallestKeyHeight, keyText.height() + 2 * (frame + textPadding));
    const QFontMetrics displayText(display_->font());
    const int displayHeight = std::max(smallestDisplayHeight, displayText.height() + 2 * frame + 4);
    // The display spans six keys and the gaps between them; the longest result must fit.
    const int displayWidth =
        displayText.horizontalAdvance(QStringLiteral("-8,88888888888888E-308")) +
        2 * (frame + displayPadding);
    const int displayKeys = columns - 1;
    const int keysForDisplay = displayWidth - (displayKeys - 1) * gap;
    keyWidth = std::max(keyWidth, (keysForDisplay + displayKeys - 1) / displayKeys);

    const int width = 2 * margin + columns * keyWidth + (columns - 1) * gap;
    memoryIndicator_->setGeometry(margin, margin, keyWidth, displayHeight);
    const int displayLeft = margin + keyWidth + gap;
    display_->setGeometry(displayLeft, margin, width - margin - displayLeft, displayHeight);
    const int keysTop = margin + displayHeight + displayGap;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid_[row][column]->setGeometry(margin + column * (keyWidth + gap),
                                            keysTop + row * (keyHeight + gap), keyWidth, keyHeight);
    setFixedSize(width, keysTop + rows * keyHeight + (rows - 1) * gap + margin);
    emit resized();
}

QAbstractButton* CalculatorPad::button(CalculatorEngine::Key key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : found->second;
}

void CalculatorPad::refresh() {
    display_->setText(QString::fromStdString(engine_.display()));
    const bool memoryHeld = engine_.memory() != 0;
    memoryIndicator_->setText(memoryHeld ? QStringLiteral("M") : QString());
    memoryIndicator_->setAccessibleName(memoryHeld ? tr("Memori berisi angka")
                                                   : tr("Memori kosong"));
}

bool CalculatorPad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (moveFocusUpOrDown(watched, key))
        return true;
    // The display is read-only but would still take Backspace, Ctrl+C, Ctrl+V and the
    // like for itself: every key but those that move the focus is the calculator's.
    if (watched == display_ && !isNavigationKey(key)) {
        QCoreApplication::sendEvent(window(), key);
        // Answered by the window: the pad and its parents must not see it again.
        key->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool CalculatorPad::moveFocusUpOrDown(QObject* from, const QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_Up;
    if ((!up && event->key() != Qt::Key_Down) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Left and Right go along the rows by themselves; Up and Down go along the columns,
    // and from the top row up to the display.
    if (from == display_) {
        if (!up)
            grid_[0][0]->setFocus(Qt::TabFocusReason);
        return true;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (grid_[row][column] != from)
                continue;
            const int next = up ? row - 1 : row + 1;
            if (next < 0)
                display_->setFocus(Qt::TabFocusReason);
            else if (next < rows)
                grid_[next][column]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void CalculatorPad::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The keys grow with the font.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layOut();
}

void CalculatorPad::press(CalculatorEngine::Key key) {
    const QString before = display_->text();
    if (!engine_.press(key))
        QApplication::beep();
    refresh();
    // Clearing is confirmed even when the display showed nought already.
    if (display_->text() != before || key == Key::Clear)
        announceDisplay();
}

void CalculatorPad::announceDisplay() {
    // The reader's focus stays on a key or the display, whose change it would not speak.
    announce(window(), display_->text().trimmed());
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
    const QString before = display_->text();
    if (!clipboardHasText() ||
        !engine_.paste(QApplication::clipboard()->text().trimmed().toStdString()))
        QApplication::beep();
    refresh();
    if (display_->text() != before)
        announceDisplay();
}

void CalculatorPad::showDisplayMenu(const QPoint& position) {
    QMenu menu(this);
    QAction* copyItem = menu.addAction(tr("&Copy"), this, &CalculatorPad::copy);
    copyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QAction* pasteItem = menu.addAction(tr("&Paste"), this, &CalculatorPad::paste);
    pasteItem->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    pasteItem->setEnabled(clipboardHasText());
    menu.exec(display_->mapToGlobal(position));
}

// --- The dialog ---------------------------------------------------------------------

CalculatorDialog::CalculatorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("CalculatorDialog"));
    setWindowTitle(tr("Kalkulator"));
    setHelpContext(this, calculatorHelpContext);
    pad_ = new CalculatorPad(this);
    setFixedSize(pad_->size());
    connect(pad_, &CalculatorPad::resized, this, [this] { setFixedSize(pad_->size()); });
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
    title = tr("Kalkulator");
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

namespace {

// A pop-up never becomes the active window, so a screen reader would keep the window
// under it as the one it reads, and go back there from the pop-up's display. Reported as
// a window that is active while it shows, the pop-up keeps the reader's attention.
class AccessiblePopup : public QAccessibleWidget {
public:
    explicit AccessiblePopup(QWidget* popup) : QAccessibleWidget(popup, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Not "visible": while it hides, it is no longer the pop-up in charge.
        state.active = QApplication::activePopupWidget() == widget();
        return state;
    }
};

QAccessibleInterface* popupFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("norvat::CalculatorPopup"))
        return new AccessiblePopup(static_cast<QWidget*>(object));
    return nullptr;
}

// Tells a reader that `window` became active or stopped being so, as its state says.
void reportActivation(QWidget* window) {
    QAccessible::State changed;
    changed.active = true;
    QAccessibleStateChangeEvent event(window, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

CalculatorPopup::CalculatorPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {
    static const bool accessible = [] {
        QAccessible::installFactory(popupFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("CalculatorPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHelpContext(this, calculatorHelpContext);
    pad_ = new CalculatorPad(this);
    pad_->move(frameWidth(), frameWidth());
    const auto fitPad = [this] {
        setFixedSize(pad_->width() + 2 * frameWidth(), pad_->height() + 2 * frameWidth());
    };
    fitPad();
    connect(pad_, &CalculatorPad::resized, this, fitPad);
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
    // Typed keys go to the calculator from the start, and a screen reader reads its display.
    pad_->display()->setFocus(Qt::PopupFocusReason);
    show();
    // After the toolkit's own report of the window under it, which comes with the show.
    afterFocusReported(pad_->display(), [this] {
        reportActivation(this);
        QAccessibleEvent focus(pad_->display(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

void CalculatorPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    reportActivation(this);
    // The window under it is the reader's again, with the field that has the focus.
    if (QWidget* under = parentWidget() ? parentWidget()->window() : nullptr) {
        reportActivation(under);
        if (QWidget* focus = under->focusWidget()) {
            QAccessibleEvent back(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        }
    }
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
