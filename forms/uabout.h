#pragma once

// uabout: the about box TfrmAbout ("Tentang...").

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace norvat {

class LinkLabel;
class ScrollingText;

// The about box "Tentang Norvat": the program's name and version, the logged-on user, the
// links to the home page, e-mail and messenger, and the scrolling verse. Each opening is a
// new box. "OK" has the focus when it opens, so Enter closes it; Tab reaches the three
// links, where Enter or Space follows the link. Escape does nothing.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // Reads the user's name and starts the verse from the bottom.
    void FormCreate();
    bool FormCloseQuery() { return true; }
    // Stops the verse; the box is destroyed by whoever opened it.
    void FormClose();
    void JvFooterBtn1Click();

    // The verse, line by line.
    static QStringList verseLines();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void createControls();
    void createFooter();

public:
    QFrame* Bevel2 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Image8 = nullptr;
    ScrollingText* sctZakat = nullptr;
    QLabel* Label1 = nullptr; // the program's name, "Kalkulator Zakat Gaji"
    QLabel* Label6 = nullptr; // the version, "Versi" and the full version number
    QLabel* Label2 = nullptr; // the note above the user's name
    QLabel* NamaUser = nullptr;
    QLabel* Label4 = nullptr;        // caption "Homepage" of JvHotLink1
    LinkLabel* JvHotLink1 = nullptr; // link to the home page
    QLabel* Label3 = nullptr;        // caption "E-mail" of JvHotLink2
    LinkLabel* JvHotLink2 = nullptr; // link to the author's e-mail address
    QLabel* Label7 = nullptr;        // caption "Yahoo Messenger" of JvHotLink3
    LinkLabel* JvHotLink3 = nullptr; // link to the messenger profile
    QFrame* Bevel1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* JvFooter1 = nullptr;
    QPushButton* JvFooterBtn1 = nullptr;
};

} // namespace norvat
