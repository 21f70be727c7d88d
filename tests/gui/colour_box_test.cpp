// The colour list of the options dialog and the colours it paints.

#include "gui_test_support.h"

#include "controls/colour_box.h"
#include "controls/colour_role.h"

#include <QColorDialog>
#include <QPalette>
#include <QtTest>

using norvat::Colour;
using norvat::ColourBox;

namespace {

// Checks the colour list against fixed tables of texts, stored numbers and painted pixels. A
// stored colour keeps red in its lowest byte, so 0x00563412 has to paint as QColor(0x12, 0x34,
// 0x56). Slots ending in _data fill a table, and the slot of the same name then runs once per row
// with a fresh box. The two dialog tests hand their callback to whenModalShown before the key
// press, because a modal dialog holds up the caller until something closes it.
QColor swatchCentre(const ColourBox& box, int index) {
    const QImage image = box.itemIcon(index).pixmap(box.iconSize()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Chooses "Custom..." with the keyboard, as a user stepping up from the first named colour.
void chooseCustomEntry(ColourBox& box) {
    // Index 1 lies just below the custom entry, so a single Up reaches index 0. A combo box
    // reports a key press as the user's choice, which a call to setCurrentIndex(0) would not be.
    box.setCurrentIndex(1);
    QTest::keyClick(&box, Qt::Key_Up);
}

} // namespace

class ColourBoxTest : public QObject {
    Q_OBJECT

private slots:
    void listsCustomThenTheNamedColours_data();
    void listsCustomThenTheNamedColours();
    void swatchesShowTheColours_data();
    void swatchesShowTheColours();
    void setValueSelectsTheEntry_data();
    void setValueSelectsTheEntry();
    void blackAfterACustomColourSelectsBlack();
    void choosingCustomOpensTheColourDialog();
    void cancellingTheColourDialogKeepsTheCustomColour();
    void storedColoursBecomePaintedColours_data();
    void storedColoursBecomePaintedColours();
};

void ColourBoxTest::listsCustomThenTheNamedColours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("first named") << 1 << "Black" << Colour(0x00000000);
    QTest::newRow("last standard") << 16 << "White" << Colour(0x00FFFFFF);
    QTest::newRow("extended") << 17 << "Money Green" << Colour(0x00C0DCC0);
    // The bytes run blue F0, green CA, red A6; the swatch table below expects the same entry as
    // QColor(0xA6, 0xCA, 0xF0).
    QTest::newRow("sky blue") << 18 << "Sky Blue" << Colour(0x00F0CAA6);
    QTest::newRow("default") << 30 << "Default" << Colour(0x20000000);
    QTest::newRow("digit and capitals") << 48 << "3 D Dk Shadow" << Colour(0x80000015);
    QTest::newRow("last") << 52 << "Window Text" << Colour(0x80000008);
}

void ColourBoxTest::listsCustomThenTheNamedColours() {
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(Colour, colour);
    ColourBox box;
    QCOMPARE(box.count(), 53);
    QCOMPARE(box.itemText(0), QString("Custom..."));
    QCOMPARE(box.itemText(index), text);
    box.setCurrentIndex(index);
    QCOMPARE(box.value(), colour);
}

void ColourBoxTest::swatchesShowTheColours_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("rgb") << "Sky Blue" << QColor(0xA6, 0xCA, 0xF0);
    QTest::newRow("none is white") << "None" << QColor(Qt::white);
    QTest::newRow("default is black") << "Default" << QColor(Qt::black);
    // The system entry has no fixed colour, so the expected one is read from the palette in force
    // when the table is filled.
    QTest::newRow("system") << "Highlight" << QApplication::palette().color(QPalette::Highlight);
}

void ColourBoxTest::swatchesShowTheColours() {
    QFETCH(QString, entry);
    QFETCH(QColor, expected);
    ColourBox box;
    const int index = box.findText(entry);
    // findText gives -1 for a missing text and 0 is the custom entry; the check rules out both.
    QVERIFY(index > 0);
    QCOMPARE(swatchCentre(box, index), expected);
}

void ColourBoxTest::setValueSelectsTheEntry_data() {
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("entry");
    QTest::newRow("black is a name, not custom") << Colour(0x00000000) << "Black";
    QTest::newRow("named rgb") << Colour(0x0000FF00) << "Lime";
    QTest::newRow("system colour") << Colour(0x80000008) << "Window Text";
    QTest::newRow("none") << Colour(0x1FFFFFFF) << "None";
    QTest::newRow("unnamed rgb") << Colour(0x00563412) << "Custom...";
    QTest::newRow("unnamed system colour") << Colour(0x80000019) << "Custom...";
}

void ColourBoxTest::setValueSelectsTheEntry() {
    QFETCH(Colour, colour);
    QFETCH(QString, entry);
    ColourBox box;
    // Starting from Sky Blue means each row has to move the selection. A fresh box might already
    // stand on the expected entry.
    box.setValue(norvat::clSkyBlue);
    box.setValue(colour);
    QCOMPARE(box.currentText(), entry);
    QCOMPARE(box.value(), colour);
}

// Black is stored as the number 0. A box that took zero to mean no colour would stay on the custom
// entry here.
void ColourBoxTest::blackAfterACustomColourSelectsBlack() {
    ColourBox box;
    box.setValue(0x00563412);
    box.setValue(norvat::clBlack);
    QCOMPARE(box.currentText(), QString("Black"));
    // The custom entry keeps its colour and its swatch.
    box.setCurrentIndex(0);
    QCOMPARE(box.value(), Colour(0x00563412));
    QCOMPARE(swatchCentre(box, 0), QColor(0x12, 0x34, 0x56));
}

void ColourBoxTest::choosingCustomOpensTheColourDialog() {
    ColourBox box;
    // This colour is set as a custom one, and its low byte 0x33 is the red that the dialog must be
    // preset with.
    box.setValue(0x00112233);
    QColor preset;
    testing_support::whenModalShown("ColorDialog", [&preset](QWidget* widget) {
        auto* dialog = qobject_cast<QColorDialog*>(widget);
        QVERIFY(dialog);
        preset = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    chooseCustomEntry(box);
    // Had no dialog opened, preset would still be an invalid colour and this comparison would
    // fail.
    QCOMPARE(preset, QColor(0x33, 0x22, 0x11));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.value(), Colour(0x00563412));
    QCOMPARE(swatchCentre(box, 0), QColor(0x12, 0x34, 0x56));
}

void ColourBoxTest::cancellingTheColourDialogKeepsTheCustomColour() {
    ColourBox box;
    box.setValue(0x00112233);
    testing_support::whenModalShown("ColorDialog", [](QWidget* widget) {
        auto* dialog = qobject_cast<QColorDialog*>(widget);
        QVERIFY(dialog);
        // Red would be stored as 0x000000FF; once the dialog is rejected, none of it may reach the
        // box.
        dialog->setCurrentColor(Qt::red);
        dialog->reject();
    });
    chooseCustomEntry(box);
    // The helper had moved the box to Black first, so cancelling must leave the custom entry
    // selected and not return there.
    QCOMPARE(box.currentText(), QString("Custom..."));
    QCOMPARE(box.value(), Colour(0x00112233));
}

void ColourBoxTest::storedColoursBecomePaintedColours_data() {
    const QPalette palette = QApplication::palette();
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red in the low byte") << Colour(0x00563412) << QColor(0x12, 0x34, 0x56);
    QTest::newRow("window") << Colour(0x80000005) << palette.color(QPalette::Base);
    QTest::newRow("window text") << Colour(0x80000008) << palette.color(QPalette::WindowText);
    QTest::newRow("button face") << Colour(0x8000000F) << palette.color(QPalette::Button);
    QTest::newRow("highlight") << Colour(0x8000000D) << palette.color(QPalette::Highlight);
    QTest::newRow("grey text") << Colour(0x80000011)
                               << palette.color(QPalette::Disabled, QPalette::Text);
    QTest::newRow("info background") << Colour(0x80000018) << palette.color(QPalette::ToolTipBase);
    // An invalid QColor means there is no colour to paint with, and it does not compare equal to
    // black. The swatches differ: they show None as white and Default as black.
    QTest::newRow("none") << Colour(0x1FFFFFFF) << QColor();
    QTest::newRow("default") << Colour(0x20000000) << QColor();
}

void ColourBoxTest::storedColoursBecomePaintedColours() {
    QFETCH(Colour, colour);
    QFETCH(QColor, expected);
    QCOMPARE(norvat::toQColor(colour), expected);
}

QTEST_MAIN(ColourBoxTest)
#include "colour_box_test.moc"
