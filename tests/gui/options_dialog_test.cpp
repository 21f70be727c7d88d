// The options dialog: what it reads from the settings file, applies and writes back.

#include "gui_test_support.h"

#include "calc/calendar/hijri_date.h"
#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "calc/text/interface_language.h"
#include "controls/active_locale.h"
#include "controls/colour_box.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "forms/options_target.h"
#include "forms/upilihan.h"

#include <QAccessible>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

using norvat::Colour;
using norvat::CurrencyAmount;

namespace {

// Holds the arguments of one applyOptions call, so a test can check what reached the main window
// apart from what reached the file.
struct Applied {
    CurrencyAmount goldPrice;
    long double goldWeight;
    Colour labelBg;
    Colour fontCl;
};

// Takes the main window's place behind the OptionsTarget interface. Calls are appended in order,
// so a test can check how often the dialog applied its values as well as which values it passed
// on.
class FakeMainWindow : public norvat::OptionsTarget {
public:
    std::vector<Applied> applied;
    void applyOptions(CurrencyAmount goldPrice, long double goldWeight, Colour labelBg,
                      Colour fontCl) override {
        applied.push_back({goldPrice, goldWeight, labelBg, fontCl});
    }
};

// One opening of the dialog, shown without a nested event loop.
struct OpenedDialog {
    // Must stay declared before the dialog. Members are built in this order and destroyed in
    // reverse, so the address given to the dialog is valid for the dialog's whole life.
    FakeMainWindow target;
    norvat::TfrmOptions dialog{nullptr, &target};

    // Returns at once, unlike exec(), so the test can go on to click buttons and read result()
    // itself. A settings file with a bad colour raises its error box before this constructor has
    // finished.
    OpenedDialog() { dialog.show(); }

    // The lookups go by C++ type and object name together, and findChild returns null if either
    // differs. The mixed spelling, such as "colorbx1" beside "ColorBx2", therefore has to match
    // the dialog exactly.
    norvat::CurrencyEdit* price() {
        return dialog.findChild<norvat::CurrencyEdit*>("PureGoldPriceX");
    }
    norvat::FloatEdit* weight() { return dialog.findChild<norvat::FloatEdit*>("goldweightX"); }
    norvat::ColourBox* background() { return dialog.findChild<norvat::ColourBox*>("colorbx1"); }
    norvat::ColourBox* text() { return dialog.findChild<norvat::ColourBox*>("ColorBx2"); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    QWidget* control(const char* name) { return dialog.findChild<QWidget*>(name); }
};

// Turns the text in a data row into a locale format. Any name other than "indonesian" gives the
// English one.
norvat::LocaleFormat formatNamed(const QString& name) {
    return name == "indonesian" ? testing_support::indonesianFormat()
                                : testing_support::englishFormat();
}

// Remembers the text of the standard error box and presses its OK.
void answerErrorBox(QString* message) {
    // Has to be set up before the step that raises the box, because a modal box holds the caller
    // until it is answered. The lambda keeps only the pointer, so the caller's string must still
    // exist when the box appears.
    testing_support::whenModalShown("ErrorBox", [message](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        *message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row. init() and cleanup() are run
// around each of those rows, not once for the whole class.
class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutSettingsFileShowsTheDefaultsAndCreatesNoFile();
    void showsTheFileAndOkWritesItBack_data();
    void showsTheFileAndOkWritesItBack();
    void customColourIsWrittenAsHexadecimal();
    void applyGivesTheExactValuesAndCancelWritesNothing();
    void defaultButtonsChangeOnlyTheirFields();
    void badColourTextShowsTheErrorAndBlack_data();
    void badColourTextShowsTheErrorAndBlack();
    void failedWriteKeepsTheDialogOpen();
    void escapeAndEnterNeverCloseTheDialog();
    void tabOrder();
    void hijriCalendarChoiceIsAppliedAndWritten();
    void languageChoiceIsWrittenForTheNextStart_data();
    void languageChoiceIsWrittenForTheNextStart();
    void languageNoteFitsBesideTheChoice();
    void controlsCarryTheirCaptionsHintsAndPlaces_data();
    void controlsCarryTheirCaptionsHintsAndPlaces();

private:
    // Must name the same folder that init() gives to setProgramDirectory(), because the dialog
    // finds its file through the program directory while the tests read it through this path.
    QString settingsPath() const { return folder_->filePath("Norvat.ini"); }
    void writeSettingsFile(const QStringList& norvatKeys);
    QByteArray settingsBytes() const;
    std::string storedKey(const char* key) const;

    // Kept by pointer so that init() can make a new folder for each run and cleanup() can drop it.
    std::unique_ptr<QTemporaryDir> folder_;
};

// Gives each run an empty folder, so no settings file exists until a test writes one. The locale
// format is global and one data row switches it to Indonesian, so it is set back to English here.
// The active Hijri calendar is global too but is not touched here; the test that checks it sets
// its own starting value.
void OptionsDialogTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    norvat::setProgramDirectory(folder_->path());
    norvat::setActiveLocaleFormat(testing_support::englishFormat());
}

void OptionsDialogTest::cleanup() {
    // Destroying the QTemporaryDir deletes the folder with whatever the dialog wrote into it.
    folder_.reset();
}

// The section "Norvat" with the given lines, after a recent-files section that must survive.
void OptionsDialogTest::writeSettingsFile(const QStringList& norvatKeys) {
    // Opened without the Text flag, so the CR LF pairs reach the disk as written on every platform
    // and can be compared byte for byte later. The file is closed when this local goes out of
    // scope, which must happen before a dialog reads it.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[MRUList]\r\nItem0=C:\\zakat.nvt\r\n[Norvat]\r\n");
    for (const QString& line : norvatKeys)
        file.write((line + "\r\n").toUtf8());
}

// Reads the whole file, so that comparing two snapshots catches a change in any section, not just
// in known keys. A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray OptionsDialogTest::settingsBytes() const {
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string OptionsDialogTest::storedKey(const char* key) const {
    return norvat::ProfileFile(settingsPath().toStdString()).readString("Norvat", key, "<none>");
}

void OptionsDialogTest::withoutSettingsFileShowsTheDefaultsAndCreatesNoFile() {
    OpenedDialog opened;
    QCOMPARE(opened.price()->value(), CurrencyAmount(0));
    QCOMPARE(double(opened.weight()->value()), 94.0);
    QCOMPARE(opened.background()->currentText(), QString("Sky Blue"));
    QCOMPARE(opened.text()->currentText(), QString("Black"));
    // Asks the dialog for its own focus child instead of asking QApplication, so the check does
    // not depend on the window having become active.
    QCOMPARE(opened.dialog.focusWidget(), static_cast<QWidget*>(opened.price()));

    opened.button("btnTerapkan")->click();
    // Cancel comes after Apply on purpose: one entry in the target and no file on disk together
    // show that applying reaches the main window without saving.
    opened.button("Button2")->click();
    QVERIFY(!opened.dialog.isVisible());
    // Rejected is also the result a new dialog starts with, so it is the visibility check above
    // that shows the button closed the dialog.
    QCOMPARE(opened.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(opened.target.applied.size(), std::size_t(1));
    QVERIFY(!QFile::exists(settingsPath()));
}

void OptionsDialogTest::showsTheFileAndOkWritesItBack_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("storedPrice");
    QTest::addColumn<QString>("storedWeight");
    QTest::addColumn<QString>("storedBackground");
    QTest::addColumn<CurrencyAmount>("price");
    QTest::addColumn<QString>("backgroundEntry");
    QTest::addColumn<QString>("writtenBackground");
    // Colours are stored with blue in the high byte, then green, then red. In $0000FF00 only the
    // green byte is set, which is the named colour Lime, so it is written back as clLime and not
    // as a number.
    QTest::newRow("hexadecimal lime") << "english"
                                      << "150000.25"
                                      << "85.5"
                                      << "$0000FF00" << CurrencyAmount(1500002500) << "Lime"
                                      << "clLime";
    // The active format decides the decimal sign both ways: "150000,25" is read as 150000.25 and
    // written with the comma again. Amounts count ten-thousandths, so the expected value is
    // 150000.25 * 10000 = 1500002500. The colour name is matched whatever its case and comes back
    // in its usual spelling.
    QTest::newRow("decimal comma, name in capitals")
        << "indonesian"
        << "150000,25"
        << "85,5"
        << "CLRED" << CurrencyAmount(1500002500) << "Red"
        << "clRed";
    // 16711680 is $FF0000, so only the high, blue byte is set and the name written back is clBlue.
    QTest::newRow("decimal integer colour") << "english"
                                            << "0"
                                            << "94"
                                            << "16711680" << CurrencyAmount(0) << "Blue"
                                            << "clBlue";
}

void OptionsDialogTest::showsTheFileAndOkWritesItBack() {
    QFETCH(QString, format);
    QFETCH(QString, storedPrice);
    QFETCH(QString, storedWeight);
    QFETCH(QString, storedBackground);
    QFETCH(CurrencyAmount, price);
    QFETCH(QString, backgroundEntry);
    QFETCH(QString, writtenBackground);
    // Set before the file is read, because the dialog parses the stored numbers with the format
    // active at that time.
    norvat::setActiveLocaleFormat(formatNamed(format));
    writeSettingsFile({"GoldPrice=" + storedPrice, "GoldWeight=" + storedWeight,
                       "LabelBg=" + storedBackground, "FontCl=clWhite"});

    OpenedDialog opened;
    QCOMPARE(opened.price()->value(), price);
    QCOMPARE(opened.background()->currentText(), backgroundEntry);
    QCOMPARE(opened.text()->currentText(), QString("White"));

    opened.button("Button1")->click();
    QVERIFY(!opened.dialog.isVisible());
    QCOMPARE(opened.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(opened.target.applied.size(), std::size_t(1));
    QCOMPARE(opened.target.applied[0].goldPrice, price);
    // Price and weight must come back in exactly the text they were read from, so the stored
    // columns serve as the expected ones too. The background needs a column of its own because its
    // notation can change, as from 16711680 to clBlue.
    QCOMPARE(storedKey("GoldPrice"), storedPrice.toStdString());
    QCOMPARE(storedKey("GoldWeight"), storedWeight.toStdString());
    QCOMPARE(storedKey("LabelBg"), writtenBackground.toStdString());
    QCOMPARE(storedKey("FontCl"), std::string("clWhite"));
    // Saving must replace keys inside its own section only; the recent-files section ahead of it
    // has to keep its bytes and its place.
    QVERIFY(settingsBytes().startsWith("[MRUList]\r\nItem0=C:\\zakat.nvt\r\n"));
}

void OptionsDialogTest::customColourIsWrittenAsHexadecimal() {
    OpenedDialog opened;
    // Set up before the key press below, since choosing the custom entry opens the colour dialog
    // and the press does not return until that dialog is closed.
    testing_support::whenModalShown("ColorDialog", [](QWidget* widget) {
        auto* dialog = qobject_cast<QColorDialog*>(widget);
        QVERIFY(dialog);
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    opened.background()->setFocus();
    // Home jumps to the first entry of the list, "Custom...", which is the one that asks for a
    // colour.
    QTest::keyClick(opened.background(), Qt::Key_Home);
    QCOMPARE(opened.background()->currentText(), QString("Custom..."));

    opened.button("Button1")->click();
    // Red 12, green 34 and blue 56 are written with blue first, giving 563412 after the leading
    // 00. This colour has no name, so it stays a number, while the untouched text colour is still
    // saved as clBlack. No file existed before, so OK also had to create it with all the keys.
    QCOMPARE(storedKey("LabelBg"), std::string("$00563412"));
    QCOMPARE(storedKey("FontCl"), std::string("clBlack"));
    QCOMPARE(storedKey("GoldPrice"), std::string("0"));
    QCOMPARE(storedKey("GoldWeight"), std::string("94"));
}

void OptionsDialogTest::applyGivesTheExactValuesAndCancelWritesNothing() {
    // Four decimals: more than the money text shows, so only the amount itself is exact.
    writeSettingsFile({"GoldPrice=1.2345", "GoldWeight=85", "LabelBg=clRed", "FontCl=clWhite"});
    const QByteArray before = settingsBytes();
    {
        // The inner scope destroys this dialog before the next one is opened, so the second can
        // get its values only from the file.
        OpenedDialog opened;
        opened.button("btnTerapkan")->click();
        QVERIFY(opened.dialog.isVisible());
        QCOMPARE(opened.target.applied.size(), std::size_t(1));
        // A reference into the vector, good only until the next Apply: another push_back may move
        // the elements. The later check indexes the vector again for that reason.
        const Applied& applied = opened.target.applied[0];
        // 1.2345 in ten-thousandths is 12345. Had the value passed through a money text with two
        // decimals, the last digits would be gone.
        QCOMPARE(applied.goldPrice, CurrencyAmount(12345));
        QCOMPARE(double(applied.goldWeight), 85.0);
        QCOMPARE(applied.labelBg, norvat::clRed);
        QCOMPARE(applied.fontCl, norvat::clWhite);

        testing_support::retype(opened.weight(), "90.5");
        opened.button("btnTerapkan")->click();
        QCOMPARE(opened.target.applied.size(), std::size_t(2));
        QCOMPARE(double(opened.target.applied[1].goldWeight), 90.5);
        QCOMPARE(settingsBytes(), before);

        opened.button("Button2")->click();
        QVERIFY(!opened.dialog.isVisible());
        QCOMPARE(settingsBytes(), before);
    }
    OpenedDialog reopened;
    // 90.5 was applied but never saved, so the weight is again the 85 from the file.
    QCOMPARE(double(reopened.weight()->value()), 85.0);
}

// The file holds a non-default value for each field checked. Pressing one default button must
// therefore leave the other group visibly unchanged, and the empty target at the end shows that
// resetting fields does not apply them.
void OptionsDialogTest::defaultButtonsChangeOnlyTheirFields() {
    writeSettingsFile({"GoldPrice=150000.25", "GoldWeight=85", "LabelBg=clRed", "FontCl=clWhite"});
    const QByteArray before = settingsBytes();
    OpenedDialog opened;

    opened.button("btnDefault")->click();
    QCOMPARE(opened.price()->value(), CurrencyAmount(0));
    QCOMPARE(double(opened.weight()->value()), 94.0);
    QCOMPARE(opened.background()->currentText(), QString("Red"));
    QCOMPARE(opened.text()->currentText(), QString("White"));

    opened.button("Button3")->click();
    QCOMPARE(opened.background()->value(), norvat::clSkyBlue);
    QCOMPARE(opened.text()->currentText(), QString("Black"));

    opened.button("Button2")->click();
    QVERIFY(opened.target.applied.empty());
    QCOMPARE(settingsBytes(), before);
}

void OptionsDialogTest::badColourTextShowsTheErrorAndBlack_data() {
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad background") << "clNotAColour"
                                    << "clWhite"
                                    << "'clNotAColour' is not a valid integer value";
    // Here the background is valid and only the text colour is bad, yet the test expects Black for
    // both: one unreadable colour discards the pair.
    QTest::newRow("good background, bad text") << "clRed"
                                               << "12abc"
                                               << "'12abc' is not a valid integer value";
    QTest::newRow("empty background") << ""
                                      << "clWhite"
                                      << "'' is not a valid integer value";
}

void OptionsDialogTest::badColourTextShowsTheErrorAndBlack() {
    QFETCH(QString, background);
    QFETCH(QString, text);
    QFETCH(QString, message);
    writeSettingsFile(
        {"GoldPrice=150000.25", "GoldWeight=85", "LabelBg=" + background, "FontCl=" + text});
    QString shown;
    // Comes before the dialog is made, because the box appears while the dialog is being opened
    // and would otherwise wait for an answer.
    answerErrorBox(&shown);

    OpenedDialog opened;
    QCOMPARE(shown, message);
    QVERIFY(opened.dialog.isVisible());
    QCOMPARE(opened.background()->currentText(), QString("Black"));
    QCOMPARE(opened.text()->currentText(), QString("Black"));
    // The numbers survive a bad colour: price and weight still show what the file holds, not their
    // defaults of 0 and 94.
    QCOMPARE(opened.price()->value(), CurrencyAmount(1500002500));
    QCOMPARE(double(opened.weight()->value()), 85.0);
}

void OptionsDialogTest::failedWriteKeepsTheDialogOpen() {
    // A folder inside the temporary one that is never created, so opening the settings file for
    // writing is bound to fail.
    const QString missing = folder_->filePath("missing");
    norvat::setProgramDirectory(missing);
    OpenedDialog opened;
    QString shown;
    answerErrorBox(&shown);

    opened.button("Button1")->click();
    QCOMPARE(shown, "Unable to write to " + missing + "/Norvat.ini");
    QVERIFY(opened.dialog.isVisible());
    // The values reach the main window even though saving fails, so a failed OK acts like Apply
    // with an error message. The last check shows that saving does not create the missing folder
    // either.
    QCOMPARE(opened.target.applied.size(), std::size_t(1));
    QVERIFY(!QFile::exists(missing));
}

void OptionsDialogTest::escapeAndEnterNeverCloseTheDialog() {
    OpenedDialog opened;
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&opened.dialog));
    // A default button would be clicked by Enter from another control in the dialog, so none may
    // be one.
    for (const QPushButton* pushButton : opened.dialog.findChildren<QPushButton*>())
        QVERIFY2(!pushButton->isDefault(), qPrintable(pushButton->objectName()));
    for (const char* name : {"PureGoldPriceX", "goldweightX", "colorbx1", "Button1"}) {
        QWidget* control = opened.control(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY2(opened.dialog.isVisible(), name);
    }

    opened.price()->setFocus();
    QTest::keyClick(opened.price(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(opened.weight()));
    // The keypad's Enter is a different key code from Return and is tried separately; both must
    // move on to the next field.
    QTest::keyClick(opened.weight(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(opened.background()));
    QTest::keyClick(opened.background(), Qt::Key_Return);
    QVERIFY(opened.dialog.isVisible());
    QVERIFY(opened.target.applied.empty());
    QVERIFY(!QFile::exists(settingsPath()));
}

void OptionsDialogTest::tabOrder() {
    OpenedDialog opened;
    QVERIFY(QTest::qWaitForWindowActive(&opened.dialog));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(opened.price()));
    QStringList visited;
    // Eleven steps visit the ten other controls and then return to the price, which proves that
    // the chain is closed. Each key goes to whatever has the focus at that moment, so one wrong
    // link shifts the names after it.
    for (int step = 0; step < 11; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"goldweightX", "colorbx1", "ColorBx2", "HijriCalendarX",
                                   "LanguageX", "Button1", "btnTerapkan", "Button2", "btnDefault",
                                   "Button3", "PureGoldPriceX"}));
}

// One row per control. Captions have a zero size because the extent of their text depends on the
// font; only their position is fixed.
void OptionsDialogTest::controlsCarryTheirCaptionsHintsAndPlaces_data() {
    const QString defaults = "Kembali ke seting standar";
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QRect>("place");
    QTest::newRow("group 1") << "JvGroupHeader1"
                             << "Nisab"
                             << "" << QRect(18, 16, 482, 17);
    QTest::newRow("price caption") << "Label1"
                                   << "Harga emas murni"
                                   << "" << QRect(29, 40, 0, 0);
    QTest::newRow("price") << "PureGoldPriceX"
                           << ""
                           << "Harga emas murni di hari pembayaran zakat" << QRect(29, 56, 121, 21);
    QTest::newRow("per gram") << "Label6"
                              << "per gram"
                              << "" << QRect(153, 60, 0, 0);
    QTest::newRow("weight caption") << "Label2"
                                    << "Berat minimum emas murni"
                                    << "" << QRect(225, 40, 0, 0);
    QTest::newRow("weight") << "goldweightX"
                            << ""
                            << "Berat minimum emas murni untuk menentukan nisab"
                            << QRect(225, 56, 121, 21);
    QTest::newRow("gram") << "Label3"
                          << "gram"
                          << "" << QRect(353, 60, 0, 0);
    QTest::newRow("gold defaults") << "btnDefault"
                                   << "Awal" << defaults << QRect(404, 55, 75, 22);
    QTest::newRow("group 2") << "JvGroupHeader2"
                             << "Warna Judul"
                             << "" << QRect(18, 104, 482, 17);
    QTest::newRow("background caption") << "Label4"
                                        << "Latar belakang"
                                        << "" << QRect(29, 128, 0, 0);
    QTest::newRow("background") << "colorbx1"
                                << ""
                                << "Warna latar belakang judul" << QRect(29, 148, 145, 22);
    QTest::newRow("text caption") << "Label5"
                                  << "Huruf"
                                  << "" << QRect(225, 128, 0, 0);
    QTest::newRow("text") << "ColorBx2"
                          << ""
                          << "Warna huruf judul" << QRect(225, 148, 145, 22);
    QTest::newRow("colour defaults") << "Button3"
                                     << "Awal" << defaults << QRect(404, 148, 75, 22);
    QTest::newRow("group 3") << "JvGroupHeader3"
                             << "Kalender Hijriah"
                             << "" << QRect(18, 192, 482, 17);
    QTest::newRow("hijri calendar")
        << "HijriCalendarX"
        << ""
        << "Cara kalender menghitung tanggal Hijriah" << QRect(29, 216, 317, 22);
    QTest::newRow("group 4") << "JvGroupHeader4"
                             << "Bahasa"
                             << "" << QRect(18, 250, 482, 17);
    QTest::newRow("language") << "LanguageX"
                              << ""
                              << "Bahasa tampilan Norvat; Otomatis mengikuti bahasa desktop"
                              << QRect(29, 274, 145, 22);
    QTest::newRow("language note") << "LanguageNote"
                                   << "Berlaku setelah Norvat dibuka kembali"
                                   << "" << QRect(186, 278, 0, 0);
    // The Hijri calendar's and the language's groups push the buttons down.
    QTest::newRow("line") << "Bevel1"
                          << ""
                          << "" << QRect(6, 196 + 2 * 58, 505, 0);
    QTest::newRow("ok") << "Button1"
                        << "OK"
                        << "" << QRect(139, 204 + 2 * 58, 75, 25);
    QTest::newRow("apply") << "btnTerapkan"
                           << "Terapkan"
                           << "" << QRect(221, 204 + 2 * 58, 75, 25);
    QTest::newRow("cancel") << "Button2"
                            << "Cancel"
                            << "" << QRect(303, 204 + 2 * 58, 75, 25);
}

// A place with no height is checked by its left and top (and width) only.
void OptionsDialogTest::controlsCarryTheirCaptionsHintsAndPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QRect, place);
    // No target is needed since nothing is applied, and the dialog is never shown: captions, hints
    // and places must be right once it is constructed.
    norvat::TfrmOptions dialog(nullptr, nullptr);
    QCOMPARE(dialog.objectName(), QString("frmOptions"));
    QCOMPARE(dialog.windowTitle(), QString("Pilihan..."));
    // The Hijri calendar's and the language's groups below the colours make it taller.
    QCOMPARE(dialog.size(), QSize(518, 235 + 2 * 58));
    // Equal limits mean that the user cannot resize the dialog, which fixed positions rely on.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    const QWidget* control = dialog.findChild<QWidget*>(name);
    QVERIFY(control);
    // Only labels and buttons have a caption to compare. For edits, lists, headers of another type
    // and the line, neither branch runs and the caption column is ignored.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else if (const auto* pushButton = qobject_cast<const QPushButton*>(control))
        QCOMPARE(pushButton->text(), caption);
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->pos(), place.topLeft());
    if (place.width() > 0)
        QCOMPARE(control->width(), place.width());
    if (place.height() > 0)
        QCOMPARE(control->height(), place.height());
}

void OptionsDialogTest::hijriCalendarChoiceIsAppliedAndWritten() {
    writeSettingsFile({"GoldPrice=1", "GoldWeight=85", "LabelBg=clRed", "FontCl=clWhite",
                       "HijriCalendar=Tabular"});
    {
        OpenedDialog opened;
        auto* choice = opened.dialog.findChild<QComboBox*>("HijriCalendarX");
        QVERIFY(choice);
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->itemText(0), QString("Hisab kriteria MABIMS (pemerintah)"));
        QCOMPARE(choice->itemText(1), QString("Aritmetika (tabular)"));
        QCOMPARE(choice->currentText(), QString("Aritmetika (tabular)"));
        // Labelled by its group's title, as screen readers find it.
        auto* title = opened.dialog.findChild<QLabel*>("JvGroupHeader3");
        QCOMPARE(title->buddy(), choice);
        QCOMPARE(choice->accessibleName(), QString("Kalender Hijriah"));

        // "Terapkan" applies the choice at once; "Cancel" writes nothing.
        norvat::setHijriCalendar(norvat::HijriCalendar::Computed);
        opened.button("btnTerapkan")->click();
        QCOMPARE(norvat::hijriCalendar(), norvat::HijriCalendar::Tabular);
        // Changes the choice before Cancel, so the Tabular still found in the file shows that the
        // new choice was dropped.
        choice->setCurrentIndex(0);
        opened.button("Button2")->click();
    }
    QCOMPARE(storedKey("HijriCalendar"), std::string("Tabular"));
    {
        OpenedDialog opened;
        opened.dialog.findChild<QComboBox*>("HijriCalendarX")->setCurrentIndex(0);
        opened.button("Button1")->click();
    }
    QCOMPARE(storedKey("HijriCalendar"), std::string("Computed"));
    // OK both stores the choice and makes it active, unlike the language, which is only stored.
    QCOMPARE(norvat::hijriCalendar(), norvat::HijriCalendar::Computed);
}

void OptionsDialogTest::languageChoiceIsWrittenForTheNextStart_data() {
    QTest::addColumn<QString>("stored"); // empty: no key
    QTest::addColumn<QString>("shown");
    // An index into the list as the test expects it: 0 Otomatis, 1 Indonesia, 2 English, 3 Melayu.
    // These are written as Auto, id, en and ms.
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("written");
    QTest::newRow("no key, English chosen") << ""
                                            << "Otomatis" << 2 << "en";
    QTest::newRow("Malay, back to automatic") << "ms"
                                              << "Melayu" << 0 << "Auto";
    QTest::newRow("capitals, Indonesian chosen") << "EN"
                                                 << "English" << 1 << "id";
    // A code that is not recognised is shown as the automatic choice, without an error box, unlike
    // a colour that cannot be read.
    QTest::newRow("unknown, Malay chosen") << "Klingon"
                                           << "Otomatis" << 3 << "ms";
}

void OptionsDialogTest::languageChoiceIsWrittenForTheNextStart() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, choose);
    QFETCH(QString, written);
    QStringList keys = {"GoldPrice=1", "GoldWeight=85", "LabelBg=clRed", "FontCl=clWhite"};
    if (!stored.isEmpty())
        keys << "Language=" + stored;
    writeSettingsFile(keys);
    const std::string before = storedKey("Language");
    {
        OpenedDialog opened;
        auto* choice = opened.dialog.findChild<QComboBox*>("LanguageX");
        QVERIFY(choice);
        QCOMPARE(choice->count(), 4);
        const QStringList entries = {"Otomatis", "Indonesia", "English", "Melayu"};
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(choice->itemText(i), entries[i]);
        QCOMPARE(choice->currentText(), shown);
        // Labelled by its group's title, then by the note beside it: a reader says the
        // note with this choice only, not as a word on the whole dialog.
        auto* title = opened.dialog.findChild<QLabel*>("JvGroupHeader4");
        QCOMPARE(title->buddy(), choice);
        QCOMPARE(choice->accessibleName(), QString("Bahasa"));
        QStringList labels;
        // Each relation is a pair of the labelling object and the kind of relation. The names are
        // collected in the order given, and the comparison below requires the title before the
        // note.
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(choice)->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, (QStringList{"Bahasa", "Berlaku setelah Norvat dibuka kembali"}));
        // A reader says a named field's name and description, never its second label:
        // the note is heard through the choice's description.
        QCOMPARE(choice->accessibleDescription(),
                 QString("Bahasa tampilan Norvat; Otomatis mengikuti bahasa desktop. "
                         "Berlaku setelah Norvat dibuka kembali"));
        QCOMPARE(choice->toolTip(),
                 QString("Bahasa tampilan Norvat; Otomatis mengikuti bahasa desktop"));

        // "Terapkan" and "Cancel" leave the file and this run's language alone.
        choice->setCurrentIndex(choose);
        opened.button("btnTerapkan")->click();
        opened.button("Button2")->click();
    }
    QCOMPARE(storedKey("Language"), before);
    {
        OpenedDialog opened;
        opened.dialog.findChild<QComboBox*>("LanguageX")->setCurrentIndex(choose);
        opened.button("Button1")->click();
    }
    QCOMPARE(QString::fromStdString(storedKey("Language")), written);
    // The language in use stays "id" even in the rows that have just written en, ms or Auto, as
    // the note beside the choice promises.
    QCOMPARE(norvat::interfaceLanguage(), QString("id"));
    // The other keys are written as before, the recent files kept.
    QCOMPARE(storedKey("LabelBg"), std::string("clRed"));
    QVERIFY(settingsBytes().startsWith("[MRUList]\r\nItem0=C:\\zakat.nvt\r\n"));
}

// The note runs from beside the choice to within the dialog, on the choice's row, with
// the dialog's own font at the size it is made with.
void OptionsDialogTest::languageNoteFitsBesideTheChoice() {
    norvat::TfrmOptions dialog(nullptr, nullptr);
    const QWidget* choice = dialog.findChild<QWidget*>("LanguageX");
    const auto* note = dialog.findChild<QLabel*>("LanguageNote");
    QVERIFY(choice && note);
    // Measures the text itself instead of trusting the label's own size, which need not match its
    // text.
    const QRect noteText(note->pos(), note->fontMetrics().size(0, note->text()));
    // With the places checked above, the choice spans x 29 to 173 and the note starts at 186. Its
    // text must end before 518 - 6 = 512, and its top, 278, must lie between the choice's top at
    // 274 and its bottom at 295. A longer wording or a wider font fails on the right edge first.
    QVERIFY(noteText.left() > choice->geometry().right());
    QVERIFY(noteText.right() < dialog.width() - 6);
    QVERIFY(noteText.top() >= choice->y() && noteText.top() < choice->geometry().bottom());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
