#pragma once

#include "calc/calculator/calculator_engine.h"

#include <QDialog>
#include <QFrame>
#include <QObject>
#include <QString>
#include <map>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace norvat {

class CalculatorKey;
struct KeyFace;

// The face of the pocket calculator: the display with its copy and paste menu, the memory
// indicator and the 28 keys, all driving one engine. The window around it decides what
// OK and Cancel do. The display takes the focus first; Tab goes on through every key, row
// by row, and Space presses the key that has it. Each key is named for a listener in words
// ("akar kuadrat"), and each change of the display is spoken as a notification.
class CalculatorPad : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorPad(QWidget* parent = nullptr);

    CalculatorEngine& engine() { return engine_; }
    // Shows the engine's state again (after it was changed from outside).
    void refresh();

    // Presses a key as its button does, with a beep when the engine refuses it.
    void press(CalculatorEngine::Key key);
    // The keyboard: true when the key was one of the calculator's.
    bool handleKey(QKeyEvent* event);
    void copy();
    void paste();

    QLineEdit* display() const { return display_; }
    QLabel* memoryIndicator() const { return memoryIndicator_; }
    QAbstractButton* button(CalculatorEngine::Key key) const;
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

signals:
    void okClicked();
    void cancelClicked();
    // The pad took a new size for a new font.
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CalculatorKey* makeKey(const KeyFace& face);
    CalculatorKey* makeClosingKey(bool ok);
    void buildKeys();
    // Sizes the keys for their texts in the pad's font, and the pad around them.
    void layOut();
    void showDisplayMenu(const QPoint& position);
    // Tells a screen reader the display's new text.
    void announceDisplay();
    // Up and Down on the display or a key; true when the key was taken.
    bool moveFocusUpOrDown(QObject* from, const QKeyEvent* event);

    CalculatorEngine engine_;
    QLineEdit* display_ = nullptr;
    QLabel* memoryIndicator_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::map<CalculatorEngine::Key, QAbstractButton*> keys_;
    // The keys as they stand, row by row.
    CalculatorKey* grid_[4][7] = {};
};

// The calculator dialog: fixed size, only a close box, centred on the screen. Enter is
// "=" and Escape clears, as on the keypad; only the OK key accepts.
class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget* parent = nullptr);

    CalculatorPad* pad() const { return pad_; }
    CalculatorEngine& engine() { return pad_->engine(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CalculatorPad* pad_ = nullptr;
};

// The calculator component of the main window: it runs the dialog and keeps the last
// accepted result and the memory for the run of the program.
class PocketCalculator : public QObject {
    Q_OBJECT
public:
    explicit PocketCalculator(QObject* parent = nullptr);

    QString title; // "Kalkulator" in the interface's language
    double value = 0;
    double memory = 0;

    // Shows the dialog modally; true when it closed with OK, which takes its display and
    // memory. Cancel and the close box leave both as they were.
    bool execute(QWidget* parent);
};

// The calculator that drops down under a calculator field. OK and Enter take the result;
// Escape, Cancel and a click elsewhere close it without one.
class CalculatorPopup : public QFrame {
    Q_OBJECT
public:
    explicit CalculatorPopup(QWidget* parent = nullptr);

    CalculatorPad* pad() const { return pad_; }
    CalculatorEngine& engine() { return pad_->engine(); }

    // Places it under `anchor` (above when the screen has no room below) and shows it.
    void popUp(QWidget* anchor);

signals:
    void accepted(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void accept();

    CalculatorPad* pad_ = nullptr;
};

} // namespace norvat
