#include "controls/calc_edit.h"

#include "calc/text/number_text.h"
#include "controls/active_locale.h"
#include "controls/calculator_dialog.h"
#include "controls/desktop_scale.h"
#include "controls/number_field.h"
#include "controls/pictures.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

namespace norvat {

namespace {

constexpr int maxDecimals = 2;

QString decimalSeparator() {
    return QString::fromStdString(activeLocaleFormat().decimalSeparator);
}

QString thousandSeparator() {
    return QString::fromStdString(activeLocaleFormat().thousandSeparator);
}

TypingRules calcTypingRules() {
    return TypingRules{decimalSeparator(), maxDecimals, false, true};
}

// The value with at most two decimals, trailing zeros dropped, and nothing for zero.
QString calcText(long double value) {
    QString text = QString::fromStdString(fixedText(value, activeLocaleFormat()));
    const QString separator = decimalSeparator();
    const qsizetype separatorAt = separator.isEmpty() ? -1 : text.lastIndexOf(separator);
    if (separatorAt >= 0) {
        const qsizetype fractionStart = separatorAt + separator.size();
        while (text.size() > fractionStart && text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.size() == fractionStart) {
            text.truncate(separatorAt);
        }
    }
    if (text == u"0" || text == u"-0") {
        return {};
    }
    return text;
}

// The picture of the calculator command, so field and menu show the same one.
constexpr int calculatorPicture = 8;

} // namespace

CalcEdit::CalcEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new TypingValidator(calcTypingRules, TypingValidator::Refusal::Beep, this));

    calculatorButton_ = new QToolButton(this);
    calculatorButton_->setObjectName(QStringLiteral("calculatorButton"));
    calculatorButton_->setFocusPolicy(Qt::NoFocus);
    calculatorButton_->setCursor(Qt::ArrowCursor);
    const QIcon icon = commandPicture(calculatorPicture);
    if (icon.isNull()) {
        calculatorButton_->setText(QStringLiteral("…"));
    } else {
        calculatorButton_->setIcon(icon);
    }
    connect(calculatorButton_, &QToolButton::clicked, this, &CalcEdit::openCalculator);

    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!rewriting_) {
            emit changed();
        }
    });
}

long double CalcEdit::value() const {
    QString number = text();
    const QString thousands = thousandSeparator();
    if (!thousands.isEmpty()) {
        number.remove(thousands);
    }
    if (number.isEmpty() || number == u"-") {
        return 0;
    }
    return readNumber(number.toStdString(), activeLocaleFormat()).value_or(0);
}

void CalcEdit::setValue(long double value) {
    committedValue_ = value;
    rewriteText(calcText(value));
    emit changed();
}

void CalcEdit::describeCalculatorButton() {
    //: The name of a field's calculator button; %1 is the field's caption.
    calculatorButton_->setAccessibleName(tr("Kalkulator untuk %1").arg(accessibleName()));
    calculatorButton_->setToolTip(calculatorButton_->accessibleName());
    const QString opening = tr("Alt+Panah Bawah membuka kalkulator.");
    QString description = accessibleDescription();
    if (description.contains(opening))
        return;
    if (!description.isEmpty())
        description += description.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ");
    setAccessibleDescription(description + opening);
}

void CalcEdit::openCalculator() {
    if (isReadOnly() || !isEnabled())
        return;
    auto* popup = new CalculatorPopup(this);
    // A screen reader names the window the focus enters: the field it calculates for.
    popup->setAccessibleName(calculatorButton_->accessibleName());
    // One memory serves the pop-ups of all fields for the run, so a sum stored under one
    // field can be recalled under another; as in the dialog, only OK keeps it.
    static double popupMemory = 0;
    popup->engine().setMemory(popupMemory);
    const double start = static_cast<double>(value());
    if (start != 0)
        popup->engine().showResult(start);
    connect(popup, &CalculatorPopup::accepted, this, [this, popup](double result) {
        popupMemory = popup->engine().memory();
        if (static_cast<long double>(result) != value())
            setValue(result);
    });
    popup->popUp(this);
    emit calculatorRequested();
}

void CalcEdit::keyPressEvent(QKeyEvent* event) {
    // The usual key for a drop-down.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
        openCalculator();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        const QString committedText = calcText(committedValue_);
        if (text() != committedText) {
            rewriteText(committedText);
            event->accept();
            return;
        }
    }
    // Either key on the number pad or the main block gives the locale's decimal separator,
    // unless it is the locale's thousands separator (which no typed number may contain).
    const QString typed = event->text();
    const QString separator = decimalSeparator();
    if ((typed == u"." || typed == u",") && typed != separator && typed != thousandSeparator()) {
        QKeyEvent asSeparator(event->type(), event->key(), event->modifiers(), separator,
                              event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&asSeparator);
        event->setAccepted(asSeparator.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CalcEdit::focusOutEvent(QFocusEvent* event) {
    QFocusEvent out = lineEditFocusOut(*event);
    QLineEdit::focusOutEvent(&out);
    if (!leavesField(*event)) {
        return;
    }
    emit exited();
    committedValue_ = value();
    rewriteText(calcText(committedValue_));
}

void CalcEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // 21 pixels as drawn, growing with the desktop font as the field does.
    const int buttonWidth = scaledToDesktop(21);
    setTextMargins(0, 0, buttonWidth, 0);
    calculatorButton_->setGeometry(width() - frame - buttonWidth, frame, buttonWidth,
                                   height() - 2 * frame);
}

void CalcEdit::rewriteText(const QString& text) {
    const QScopedValueRollback guard(rewriting_, true);
    setText(text);
}

} // namespace norvat
