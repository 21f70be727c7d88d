#pragma once

// upilihan: the options dialog TfrmOptions ("Pilihan...").

#include "calc/calendar/hijri_date.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace norvat {

class ColourBox;
class CurrencyEdit;
class FloatEdit;
class OptionsTarget;

// What a screen reader is told when the options changed the open calculation's gold
// price or weight (the texts of its fields before and after); empty when neither changed.
QString goldChangeNotice(const QString& priceBefore, const QString& priceAfter,
                         const QString& weightBefore, const QString& weightAfter);

// The options dialog "Pilihan...": the default gold price and weight, the two colours of
// the section headers, the Hijri calendar and the interface language, read from the
// settings file at every opening, applied to the target (the main window) by "Terapkan"
// and "OK", and written back by "OK" only; the language is applied at the next start.
// Escape does nothing and Enter never closes it: it closes through its buttons or its
// close box.
class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    TfrmOptions(QWidget* parent, OptionsTarget* target);

    // Fills the fields from the settings file; a bad colour text shows the error box and
    // leaves both colour lists at black.
    void FormShow();
    // "Awal" of the gold values: price 0, weight 94.
    void btnDefaultClick();
    // Button3Click: "Awal" of the colours: sky blue background, black text.
    void Button3Click();
    // "Terapkan": the four values go to the target; nothing is written.
    void btnTerapkanClick();
    // Button1Click: "OK": apply, write the four keys, close. A failed write keeps the
    // dialog open.
    void Button1Click();
    // Button2Click: "Cancel": close; nothing is written or undone.
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    // "Bahasa": the interface language kept in the settings, used from the next start on.
    void createLanguageChoice();
    void arrangeTabOrder();
    void connectButtons();
    void centreOnScreen();
    HijriCalendar chosenHijriCalendar() const;

    OptionsTarget* target_;

    QLabel* JvGroupHeader1 = nullptr;
    QLabel* Label1 = nullptr; // caption "Harga emas murni" of PureGoldPriceX
    CurrencyEdit* PureGoldPriceX = nullptr;
    QLabel* Label6 = nullptr; // unit "per gram" after the gold price
    QLabel* Label2 = nullptr; // caption "Berat minimum emas murni" of goldweightX
    FloatEdit* goldweightX = nullptr;
    QLabel* Label3 = nullptr; // unit "gram" after the gold weight
    QPushButton* btnDefault = nullptr;
    QLabel* JvGroupHeader2 = nullptr;
    QLabel* Label4 = nullptr;      // caption "Latar belakang" of colorbx1
    ColourBox* colorbx1 = nullptr; // background colour of the section headers
    QLabel* Label5 = nullptr;      // caption "Huruf" of ColorBx2, the headers' text colour
    ColourBox* ColorBx2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* JvGroupHeader3 = nullptr;
    QComboBox* HijriCalendarX = nullptr;
    QLabel* JvGroupHeader4 = nullptr;
    QComboBox* LanguageX = nullptr;
    QLabel* LanguageNote = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btnTerapkan = nullptr;
    QPushButton* Button2 = nullptr;
};

} // namespace norvat
