#include "controls/accessible_field.h"

#include "controls/accessible_choice.h"
#include "controls/accessible_text_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

namespace norvat {

namespace {

// Only the role differs from a plain label.
class AccessibleMessage : public QAccessibleWidget {
public:
    explicit AccessibleMessage(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}
};

QAccessibleInterface* messageFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("norvat::MessageLabel"))
        return new AccessibleMessage(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

void describeField(QLabel* caption, QWidget* field, const QString& hint) {
    installAccessibleTextFields();
    installAccessibleChoices();
    caption->setBuddy(field);
    // "&&" stands for an ampersand, a lone "&" marks the mnemonic.
    const QString text = caption->text();
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        name += text[i];
    }
    field->setAccessibleName(name);
    field->setToolTip(hint);
    field->setAccessibleDescription(hint);
    if (auto* box = qobject_cast<QComboBox*>(field); box && !box->isEditable())
        speakChoiceChanges(box);
}

bool selectsOnEntry(const QFocusEvent& event) {
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
           event.reason() == Qt::ShortcutFocusReason;
}

void afterFocusReported(QWidget* field, std::function<void()> change) {
    if (!QAccessible::isActive()) {
        change();
        return;
    }
    // The toolkit reports the focus right after the field's focus-in handler.
    QTimer::singleShot(0, field, [field, change = std::move(change)] {
        if (field->hasFocus())
            change();
    });
}

void captionValue(QLabel* caption, QLabel* value) {
    // The toolkit reports a label as labelling the sibling it is the buddy of.
    caption->setBuddy(value);
}

MessageLabel::MessageLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(messageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announce(QWidget* window, const QString& text) {
    static const QString current = QStringLiteral("announcement");
    // A reader drops a second appearance of the same notification as a repeat, so each
    // text comes in a notification of its own. The last few stay (hidden) for a reader
    // that is still catching up with its events; older ones go. Oldest first:
    const QList<MessageLabel*> earlier = window->findChildren<MessageLabel*>(
        QRegularExpression(QStringLiteral("^announcement")), Qt::FindDirectChildrenOnly);
    for (MessageLabel* old : earlier) {
        old->setObjectName(current + QStringLiteral("-old"));
        old->hide();
    }
    constexpr qsizetype kept = 8;
    for (qsizetype i = 0; i + kept < earlier.size(); ++i)
        earlier[i]->deleteLater();
    // Heard, not seen: the text is only its accessible name, and it shows only for the
    // moment that tells a reader it appeared.
    auto* notice = new MessageLabel(QString(), window);
    notice->setObjectName(current);
    notice->setAccessibleName(text);
    notice->setGeometry(0, 0, 0, 0);
    notice->show();
    notice->hide();
}

FieldError::FieldError(MessageLabel* message, QWidget* field) : message_(message), field_(field) {
    message_->setAccessibleName(spokenText());
}

void FieldError::show() {
    if (!isShown())
        standingDescription_ = field_->accessibleDescription();
    field_->setAccessibleDescription(spokenText());
    message_->show();
}

void FieldError::hide() {
    if (!isShown())
        return;
    message_->hide();
    field_->setAccessibleDescription(standingDescription_);
}

bool FieldError::isShown() const {
    return !message_->isHidden();
}

QString FieldError::spokenText() const {
    QString text = message_->text();
    if (text.startsWith(QLatin1String("<-")))
        text.remove(0, 2);
    return text.trimmed();
}

} // namespace norvat
