// What a screen reader and a keyboard user get: every input field named by its caption
// and described by its hint, the results read caption before value, every command
// reachable from the keyboard.

#include "main_window_fixture.h"

#include "calc/files/program_files.h"
#include "controls/accessibility_call.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "forms/options_target.h"
#include "forms/upilihan.h"
#include "forms/uutama.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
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

// The child of `menu`'s accessible interface that stands for `action`.
QAccessibleInterface* menuItem(QMenu* menu, QAction* action) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (face->child(i)->object() == action)
            return face->child(i);
    return nullptr;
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
            // Found on its own (by a review cursor or a search), a value still names its caption.
            QCOMPARE(announcedCaption(value), QString(caption));
        }
    }

    void liveTotalsNameTheirCaptions() {
        openWindow();
        const std::pair<const char*, QLabel*> rows[] = {
            {"Nisab untuk 1 tahun", window->nisabyear},
            {"Nisab untuk 1 bulan", window->nisabmonth},
            {"Jumlah pengeluaran", window->TotalExpenses},
            {"Jumlah pendapatan bersih", window->TotalIncomes},
        };
        for (const auto& [caption, value] : rows)
            QCOMPARE(announcedCaption(value), QString(caption));
    }

    // The focus lands on the new-calculation button when the results appear; what the
    // reader says with it must be the outcome, not only the button.
    void resultsAreSpokenWithTheFocus() {
        openWindow();
        enter(window->netsalary, "5000000");
        QTest::keyClick(window->btnHitungZakat, Qt::Key_Return);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->btnUlangi));
        const QString spoken = accessibleText(window->btnUlangi, QAccessible::Description);
        QCOMPARE(spoken,
                 QString("Kewajiban zakat: Tidak diketahui. Besarnya zakat: Rp125.000,00."));

        // A second calculation speaks its own outcome.
        QTest::mouseClick(window->btnKembali, Qt::LeftButton);
        enter(window->netsalary, "1000");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(accessibleText(window->btnUlangi, QAccessible::Description),
                 QString("Kewajiban zakat: Tidak diketahui. Besarnya zakat: Rp25,00."));
    }

    void checkMessagesAreSpokenAndDescribeTheirField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("net salary") << "netsalary"
                                    << "NetSalaryError";
        QTest::newRow("zakat percentage") << "zakatrate"
                                          << "ZakatRateError";
    }

    void checkMessagesAreSpokenAndDescribeTheirField() {
        QFETCH(QString, field);
        QFETCH(QString, message);
        openWindow();
        auto* input = window->findChild<QWidget*>(field);
        auto* label = window->findChild<QLabel*>(message);
        QVERIFY(input && label);
        const QString standing = accessibleText(input, QAccessible::Description);
        QVERIFY(standing.startsWith(input->toolTip()));
        const QString spoken = label->text().mid(2).trimmed(); // without the arrow

        enter(input, "0");
        QVERIFY(label->isVisible());
        // Announced as it appears: a notification that becomes showing is what a screen
        // reader speaks unasked (the bus test hears it).
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(face->text(QAccessible::Name), spoken);
        // The field says what is wrong with it while the message stands.
        QCOMPARE(accessibleText(input, QAccessible::Description), spoken);

        enter(input, "5");
        QVERIFY(!label->isVisible());
        // Mended, it is described as before, the key of its calculator included.
        QCOMPARE(accessibleText(input, QAccessible::Description), standing);
    }

    // Screen readers, dictation and automation tools set a field's text through its
    // accessible text interface, with no key typed; the field must take that text as its
    // value as it does a typed one.
    void fieldsTakeTextSetThroughTheAccessibleInterface_data() {
        QTest::addColumn<bool>("inOptions");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("gold price") << false << "puregoldprice"
                                    << "1500000"
                                    << "Rp1.500.000,00";
        QTest::newRow("gold weight") << false << "goldweight"
                                     << "85"
                                     << "85";
        QTest::newRow("net salary") << false << "netsalary"
                                    << "7000000"
                                    << "7000000";
        QTest::newRow("percentage") << false << "zakatrate"
                                    << "3,5"
                                    << "3,5";
        QTest::newRow("default gold price") << true << "PureGoldPriceX"
                                            << "1500000"
                                            << "Rp1.500.000,00";
        QTest::newRow("default gold weight") << true << "goldweightX"
                                             << "85"
                                             << "85";
    }

    void fieldsTakeTextSetThroughTheAccessibleInterface() {
        QFETCH(bool, inOptions);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        IgnoredTarget target;
        std::unique_ptr<norvat::TfrmOptions> dialog;
        QWidget* host = nullptr;
        if (inOptions) {
            dialog = std::make_unique<norvat::TfrmOptions>(nullptr, &target);
            dialog->show();
            QApplication::setActiveWindow(dialog.get());
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
            host = dialog.get();
        } else {
            openWindow();
            host = window.get();
        }
        auto* edit = host->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        face->setText(QAccessible::Value, text);
        QCOMPARE(edit->text(), text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), shown);
        if (!inOptions && field == "puregoldprice")
            QCOMPARE(window->nisabyear->text(), QString("Rp141.000.000,00"));
    }

    // A screen reader joins the runs of text attributes into the line it speaks; a run that
    // misses its own character loses the last one ("9" for "94", "2," for "2,5").
    void fieldTextIsReadWhole() {
        openWindow();
        window->zakatrate->setValue(2.5);
        int fields = 0;
        for (QWidget* field : inputFields(window.get())) {
            auto* edit = qobject_cast<QLineEdit*>(field);
            if (!edit)
                continue;
            ++fields;
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(edit)->textInterface();
            QVERIFY2(text, qPrintable(field->objectName()));
            const int count = text->characterCount();
            QCOMPARE(text->text(0, count), edit->text());
            for (int offset = 0; offset < count; ++offset) {
                int start = -1;
                int end = -1;
                text->attributes(offset, &start, &end);
                QVERIFY2(start <= offset && offset < end, qPrintable(QString("%1 at %2: %3-%4")
                                                                         .arg(field->objectName())
                                                                         .arg(offset)
                                                                         .arg(start)
                                                                         .arg(end)));
            }
        }
        QVERIFY(fields > 0);
    }

    // Every stop of the Tab key shows the focus; a page's scroll area would show none.
    void tabStopsAreTheControlsOfThePage() {
        openWindow();
        const auto walk = [](QWidget* start) {
            QList<QWidget*> stops;
            start->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 60; ++i) {
                QWidget* now = QApplication::focusWidget();
                if (!now || stops.contains(now))
                    break;
                stops << now;
                QTest::keyClick(now, Qt::Key_Tab);
            }
            return stops;
        };
        const QList<QWidget*> inputStops = walk(window->Month);
        QVERIFY(inputStops.contains(window->zakatrate));
        QVERIFY(!window->btnHitungZakat->isEnabled());
        for (QWidget* stop : inputStops)
            QVERIFY2(!qobject_cast<QAbstractScrollArea*>(stop), qPrintable(stop->objectName()));
        // While calculating is not offered, the stop after the last field says why, and
        // the disabled button describes itself by it.
        auto* reason = window->findChild<QLabel*>("CalculateReason");
        QVERIFY(reason);
        QCOMPARE(inputStops.last(), static_cast<QWidget*>(reason));
        QCOMPARE(inputStops.at(inputStops.size() - 2), static_cast<QWidget*>(window->zakatrate));
        QVERIFY(reason->text().startsWith("Hitung Zakat belum dapat dipilih"));
        QCOMPARE(accessibleText(reason, QAccessible::Name), reason->text());
        QCOMPARE(accessibleText(window->btnHitungZakat, QAccessible::Description), reason->text());

        enter(window->netsalary, "5000000");
        QVERIFY(reason->isHidden());
        QVERIFY(accessibleText(window->btnHitungZakat, QAccessible::Description).isEmpty());
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        const QList<QWidget*> resultStops = walk(window->btnUlangi);
        QCOMPARE(resultStops,
                 (QList<QWidget*>{window->btnUlangi, window->btnPembayaran, window->btnKembali}));
    }

    void toolbarsAndPagesAreNamedForTheEar() {
        openWindow();
        QStringList names;
        for (QWidget* named : std::initializer_list<QWidget*>{
                 window->TBToolbar2, window->TBToolbar3, window->ScrollBox1, window->ScrollBox2}) {
            const QString name = accessibleText(named, QAccessible::Name);
            QVERIFY2(!name.isEmpty() && name != named->objectName(),
                     qPrintable(named->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
    }

    // The chevron of a toolbar is there only while some of its buttons do not fit; a
    // reader that finds it showing offers the user a button that is not on the screen.
    void toolbarChevronsShowOnlyWhenButtonsOverflow() {
        // Maximised from the start, as the program shows it.
        window = std::make_unique<norvat::TfrmUtama>();
        window->setClock([] { return QDate(2004, 3, 5); });
        window->showMaximized();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const auto chevronsShowing = [this] {
            QStringList showing;
            for (QToolBar* bar : window->findChildren<QToolBar*>()) {
                auto* chevron = bar->findChild<QWidget*>("qt_toolbar_ext_button");
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chevron);
                if (chevron && !face->state().invisible)
                    showing << bar->objectName();
            }
            return showing;
        };
        QCOMPARE(chevronsShowing(), QStringList());
        // The print button comes and goes with the result page. Once the toolbar has laid
        // it out, and what the layout queued has run, no chevron may be left.
        const auto printButtonShown = [this] {
            QWidget* button = window->TBToolbar2->widgetForAction(window->tlbCetak);
            return button && button->isVisible();
        };
        const auto settle = [] {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        };
        enter(window->netsalary, "5000000");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QTRY_VERIFY(printButtonShown());
        settle();
        QCOMPARE(chevronsShowing(), QStringList());
        QTest::mouseClick(window->btnKembali, Qt::LeftButton);
        QTRY_VERIFY(!printButtonShown());
        settle();
        QCOMPARE(chevronsShowing(), QStringList());

        // Too narrow a window: the chevron is there and holds the buttons that did not fit.
        window->showNormal();
        window->resize(200, 400);
        QTRY_VERIFY(chevronsShowing().contains("TBToolbar2"));
    }

    void monthBoxIsNamedByItsCaptionAndValuedByTheMonth() {
        openWindow();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window->Month);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QCOMPARE(face->text(QAccessible::Name), QString("Bulan"));
        QCOMPARE(face->text(QAccessible::Value), QString("Maret"));
        window->Month->setText("Desember");
        QCOMPARE(face->text(QAccessible::Name), QString("Bulan"));
        QCOMPARE(face->text(QAccessible::Value), QString("Desember"));
        // Its list still opens through the accessibility interface.
        QVERIFY(face->actionInterface());
        QVERIFY(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    void optionsButtonsAreToldApartByEar() {
        IgnoredTarget target;
        norvat::TfrmOptions dialog(nullptr, &target);
        dialog.show();
        QStringList names;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            const QString name = accessibleText(button, QAccessible::Name);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        QVERIFY(names.contains("Awal nisab"));
        QVERIFY(names.contains("Awal warna judul"));
    }

    // A drop-down list that cannot be typed into reads its caption as its name and its
    // chosen item as its text (a reader takes the value from there), and a change made
    // with an arrow key on the closed list is spoken.
    void dropDownListsSayCaptionAndValue() {
        IgnoredTarget target;
        norvat::TfrmOptions dialog(nullptr, &target);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QList<QComboBox*> boxes = dialog.findChildren<QComboBox*>();
        QVERIFY(boxes.size() >= 4);
        for (QComboBox* box : boxes) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(face->role(), QAccessible::ComboBox);
            QCOMPARE(face->text(QAccessible::Name), captionOf(box));
            QAccessibleTextInterface* text = face->textInterface();
            QVERIFY2(text, qPrintable(box->objectName()));
            QCOMPARE(text->text(0, text->characterCount()), box->currentText());
            QVERIFY2(!box->currentText().isEmpty(), qPrintable(box->objectName()));
        }
        auto* calendar = dialog.findChild<QComboBox*>("HijriCalendarX");
        calendar->setCurrentIndex(0);
        calendar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(calendar, Qt::Key_Down);
        QCOMPARE(calendar->currentIndex(), 1);
        auto* notice = dialog.findChild<QLabel*>("announcement");
        QVERIFY(notice);
        QCOMPARE(notice->accessibleName(), calendar->currentText());
    }

    // The options apply to the open calculation too; afterwards the main window tells a
    // reader which of its gold values they changed, and nothing when neither changed.
    void optionsTellWhichGoldValuesTheyChanged_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("said");
        QTest::newRow("weight") << ""
                                << "85"
                                << "Pilihan mengubah kalkulasi ini: berat minimum emas murni "
                                   "menjadi 85 gram.";
        QTest::newRow("price") << "1500000"
                               << ""
                               << "Pilihan mengubah kalkulasi ini: harga emas murni menjadi "
                                  "Rp1.500.000,00.";
        QTest::newRow("both") << "1500000"
                              << "85"
                              << "Pilihan mengubah kalkulasi ini: harga emas murni menjadi "
                                 "Rp1.500.000,00, berat minimum emas murni menjadi 85 gram.";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void optionsTellWhichGoldValuesTheyChanged() {
        QFETCH(QString, price);
        QFETCH(QString, weight);
        QFETCH(QString, said);
        openWindow();
        testing_support::whenModalShown("frmOptions", [&](QWidget* widget) {
            if (!price.isEmpty())
                testing_support::retype(widget->findChild<QWidget*>("PureGoldPriceX"), price);
            if (!weight.isEmpty())
                testing_support::retype(widget->findChild<QWidget*>("goldweightX"), weight);
            widget->findChild<QPushButton*>("Button1")->click();
        });
        window->PeralatanPilihanClick();
        auto* notice = window->findChild<QLabel*>("announcement");
        QCOMPARE(notice ? notice->accessibleName() : QString(), said);
    }

    // A screen reader presses a menu item and waits for the reply; the dialog the item
    // opens must run after the press has returned, not inside it.
    void dialogsOpenAfterTheAccessibilityActionReturns_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("calculator") << "TBSubmenuItem3"
                                    << "ToolsCaculator"
                                    << "CalculatorDialog";
        QTest::newRow("calendar") << "TBSubmenuItem3"
                                  << "ToolsCalendar"
                                  << "frmCalendar";
        QTest::newRow("options") << "TBSubmenuItem3"
                                 << "PeralatanPilihan"
                                 << "frmOptions";
        QTest::newRow("about") << "TBSubmenuItem4"
                               << "HelpAbout"
                               << "frmAbout";
    }

    void dialogsOpenAfterTheAccessibilityActionReturns() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        openWindow();
        QAccessibleInterface* face =
            menuItem(window->findChild<QMenu*>(menu), window->findChild<QAction*>(item));
        QVERIFY(face && face->actionInterface());
        bool pressing = true;
        bool shownWhilePressing = false;
        bool shown = false;
        testing_support::whenModalShown(dialog, [&](QWidget* modal) {
            shown = true;
            shownWhilePressing = pressing;
            modal->close();
        });
        {
            const norvat::AccessibilityCall call;
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            pressing = false;
        }
        QVERIFY(!shownWhilePressing);
        QTRY_VERIFY(shown);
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
