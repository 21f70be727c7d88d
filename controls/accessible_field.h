#pragma once

#include <QFocusEvent>
#include <QLabel>
#include <QString>

#include <functional>

class QWidget;

namespace norvat {

// Gives a field its caption and hint the way a screen reader asks for them: the caption
// label becomes its buddy and its accessible name, the hint its tooltip and accessible
// description. Set outright, since a combo box would otherwise be named by its current
// item.
void describeField(QLabel* caption, QWidget* field, const QString& hint);

// True when a line edit entered this way selects its whole text (Tab, Shift+Tab, a
// mnemonic).
bool selectsOnEntry(const QFocusEvent& event);

// Runs `change`, a field's own rewriting or selecting of its text as it gains the focus,
// at once; or, while a screen reader listens, once the focus has been reported to it. A
// reader takes the first caret move of a newly focused field as the move of the focus
// itself: it would go there silently and speak only the selection, never the caption.
void afterFocusReported(QWidget* field, std::function<void()> change);

// Makes `value` a label read with its caption: the caption is reported as the label of
// the value (a labelled-by relation), so a screen reader can say which number it reads.
void captionValue(QLabel* caption, QLabel* value);

// A message that a screen reader speaks as soon as it appears: reported with the
// notification role and named by its accessible name.
class MessageLabel : public QLabel {
    Q_OBJECT
public:
    MessageLabel(const QString& text, QWidget* parent);
};

// Says `text` to a screen reader at once, as a notification shown in `window`: for a
// change the focus does not move to (a calculator's display, values set by a dialog, a
// wait). Nothing shows on the screen.
void announce(QWidget* window, const QString& text);

// A check's message beside `field`. While it shows, the field carries the message as its
// accessible description, and the message is reported as a notification, which a screen
// reader speaks as soon as it appears; hidden, the field has the description it had before
// (its hint, and whatever else it tells, such as the key of its calculator).
class FieldError {
public:
    FieldError(MessageLabel* message, QWidget* field);

    void show();
    void hide();
    bool isShown() const;
    // The message without the arrow that points at the field on screen.
    QString spokenText() const;

private:
    MessageLabel* message_;
    QWidget* field_;
    QString standingDescription_;
};

} // namespace norvat
