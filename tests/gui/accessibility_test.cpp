// What a screen reader and a keyboard user get: every input field named by its caption
// and described by its hint, the results read caption before value, every command
// reachable from the keyboard.

#include "main_window_fixture.h"

#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/month_box.h"
#include "forms/options_target.h"
#include "calc/program_files.h"
#include "forms/upilihan.h"
#include "forms/uutama.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

namespace {

class IgnoredTarget : public norvat::OptionsTarget {
public:
    void applyOptions(norvat::CurrencyAmount, long double, norvat::Colour,
                      norvat::Colour) override {}
};

QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QString();
}

QString withoutMnemonic(QString text) {
    return text.remove(QRegularExpression("&(?!&)"));
}

// The caption whose buddy the field is.
QString captionOf(QWidget* field) {
    for (QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return withoutMnemonic(label->text());
    return {};
}

// Every field of `window` a user types into or chooses from, found by what it is rather
// than by a list, so a field added later is held to the same rule.
QList<QWidget*> inputFields(QWidget* window) {
    QList<QWidget*> fields;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->focusPolicy() == Qt::NoFocus ||
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractScrollArea*>(widget))
            continue;
        const QString className = widget->metaObject()->className();
        if (className.startsWith("norvat::"))
            fields << widget;
    }
    return fields;
}

// The caption a screen reader announces with the field: the label the field is labelled
// by (a combo box's own name is its current item on Linux), else the field's name.
QString announcedCaption(QWidget* field) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    if (!face)
        return {};
    const auto labels = face->relations(QAccessible::Label);
    if (!labels.isEmpty())
        return labels.constFirst().first->text(QAccessible::Name);
    return face->text(QAccessible::Name);
}

void checkFieldsAreNamedAndDescribed(QWidget* window) {
    const QList<QWidget*> fields = inputFields(window);
    QVERIFY(!fields.isEmpty());
    for (QWidget* field : fields) {
        const QString caption = captionOf(field);
        QVERIFY2(!caption.isEmpty(), qPrintable(field->objectName() + " has no caption"));
        QCOMPARE(announcedCaption(field), caption);
        if (!qobject_cast<QComboBox*>(field))
            QCOMPARE(accessibleText(field, QAccessible::Name), caption);
        QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->objectName()));
        // The description is the hint, and may go on to tell a key (the calculator fields).
        QVERIFY2(accessibleText(field, QAccessible::Description).startsWith(field->toolTip()),
                 qPrintable(field->objectName()));
        // The keys go to the field itself, so the reader announces what was checked above.
        field->setFocus(Qt::TabFocusReason);
        QVERIFY2(QApplication::focusWidget() == field,
                 qPrintable(field->objectName() + " does not take the focus itself"));
    }
}

} // namespace

class AccessibilityTest : public QObject, public testing_support::MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { useFreshFolders(); }

    void cleanup() { closeWindow(); }

    void inputFieldsAreNamedByTheirCaptionsAndDescribedByTheirHints() {
        openWindow();
        checkFieldsAreNamedAndDescribed(window.get());
        QCOMPARE(accessibleText(window->netsalary, QAccessible::Name), QString("Gaji bersih"));
        QCOMPARE(accessibleText(window->Month, QAccessible::Description),
                 QString("Bulan di mana zakat akan dibayarkan"));
    }

    void optionsFieldsAreNamedByTheirCaptionsAndDescribedByTheirHints() {
        IgnoredTarget target;
        norvat::TfrmOptions dialog(nullptr, &target);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        checkFieldsAreNamedAndDescribed(&dialog);
    }

    void resultsReadCaptionBeforeValue() {
        openWindow();
        QAccessibleInterface* page =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("ResultPage"));
        QVERIFY(page);
        QStringList read;
        for (int i = 0; i < page->childCount(); ++i)
            if (page->child(i)->role() == QAccessible::StaticText)
                read << page->child(i)->text(QAccessible::Name);
        const std::pair<const char*, QLabel*> rows[] = {
            {"Bulan Pembayaran Zakat", window->MonthYear},
            {"Nisab 1 bulan", window->NisabMonthResult},
            {"Persentase zakat", window->ZakatRateResult},
            {"Kewajiban zakat", window->ZakatObligation},
            {"Gaji bersih dan pendapatan bersih lainnya", window->NetSalaryResult},
            {"Kurangi pengeluaran kebutuhan dasar", window->LessTotalExpenses},
            {"Kurangi hutang", window->LessTotalLiabilities},
            {"Sisa pendapatan bersih", window->RemainingNetSalary},
            {"Besarnya zakat", window->ZakatPortionResult},
        };
        qsizetype previous = -1;
        for (const auto& [caption, value] : rows) {
            const qsizetype at = read.indexOf(caption);
            QVERIFY2(at > previous, caption);
            QVERIFY2(at + 1 < read.size() && read[at + 1] == value->text(), caption);
            previous = at + 1;
        }
    }

    void everyCommandIsReachableFromTheKeyboard() {
        openWindow();
        // Alt and a menu's letter opens it; the arrows and Enter reach every item.
        QSet<QAction*> inMenus;
        QSet<QChar> titleKeys;
        for (QAction* title : window->menuBar()->actions()) {
            const qsizetype amp = title->text().indexOf(QRegularExpression("&[^&]"));
            QVERIFY2(amp >= 0, qPrintable(title->text()));
            const QChar key = title->text().at(amp + 1).toLower();
            QVERIFY2(!titleKeys.contains(key), qPrintable(title->text()));
            titleKeys << key;
            for (QAction* item : title->menu()->actions())
                inMenus << item;
        }
        // A toolbar button stands for a menu command or has a shortcut of its own.
        for (QToolBar* bar : window->findChildren<QToolBar*>()) {
            for (QAction* button : bar->actions()) {
                if (button->isSeparator() || !button->isVisible() || inMenus.contains(button))
                    continue;
                const bool sameCommandInAMenu =
                    std::any_of(inMenus.begin(), inMenus.end(), [button](QAction* item) {
                        return withoutMnemonic(item->text()) == withoutMnemonic(button->text());
                    });
                QVERIFY2(sameCommandInAMenu || !button->shortcut().isEmpty(),
                         qPrintable(button->objectName() + " " + button->text()));
            }
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
