#include "forms/uutama.h"

#include "calc/files/calculation_file.h"
#include "calc/files/program_files.h"
#include "controls/accessible_field.h"
#include "controls/calculator_dialog.h"
#include "controls/desktop_scale.h"
#include "controls/enter_as_tab.h"
#include "controls/file_dialog_fit.h"
#include "controls/focus_ring.h"
#include "controls/page_colours.h"
#include "controls/pictures.h"
#include "controls/start_trace.h"
#include "forms/command_guard.h"
#include "forms/menu_keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvat {

// The window's frame, its life from creation to closing, and the keyboard and idle hooks
// that the menus rely on. The pages, commands and document handling live in the other
// uutama_*.cpp files.

namespace {

// The window's own font; menus and toolbars keep the desktop's menu font.
QFont windowFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(scaledToDesktop(11));
    return font;
}

QFrame* raisedLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    line->setFixedHeight(3);
    return line;
}

} // namespace

TfrmUtama::TfrmUtama(QWidget* parent)
    : QMainWindow(parent), clock_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("frmUtama"));
    setWindowTitle(applicationTitle());
    buildFrame();
    menuKeys_ = new MenuKeys(
        this, [this] { return static_cast<QScrollArea*>(nbZakat->currentWidget())->widget(); });
    buildInputPage();
    traceStart("input page built");
    buildResultPage();
    traceStart("result page built");
    buildActions();
    buildMenus();
    buildToolbars();
    buildHelp();
    traceStart("commands built");
    Kalkulator = new PocketCalculator(this);
    new EnterAsTab(this);
    new FocusRing(this);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateActions(); });
    FormCreate();
}

TfrmUtama::~TfrmUtama() {
    qApp->removeEventFilter(this);
    // Children that lose the focus while they are destroyed must not reach the actions,
    // which may be gone already.
    disconnect(qApp, nullptr, this, nullptr);
}

void TfrmUtama::buildFrame() {
    // Restored, the window is 808 × 580 with its frame (a client area of 800 × 553) in the
    // middle of the screen; it starts maximised.
    resize(800, 553);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    central->setFont(windowFont());
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QFrame* bevel4 = raisedLine(central);
    bevel4->setObjectName(QStringLiteral("Bevel4"));
    layout->addWidget(bevel4);

    nbZakat = new QStackedWidget(central);
    nbZakat->setObjectName(QStringLiteral("nbZakat"));
    layout->addWidget(nbZakat, 1);
    for (const char* name : {"ScrollBox1", "ScrollBox2"}) {
        auto* box = new QScrollArea(nbZakat);
        box->setObjectName(QString::fromLatin1(name));
        box->setWidgetResizable(true);
        box->setFrameShape(QFrame::NoFrame);
        // White pages (the scheme's base under a dark scheme); the labels on them keep the
        // window-text colour role, so the colours set on a label are the ones painted.
        keepPageColours(box);
        box->setAutoFillBackground(true);
        // The fields on the page take the focus; the page itself is no Tab stop, for it
        // would show no focus (and a screen reader would find an unnamed stop).
        box->setFocusPolicy(Qt::NoFocus);
        nbZakat->addWidget(box);
    }
    ScrollBox1 = static_cast<QScrollArea*>(nbZakat->widget(0));
    ScrollBox2 = static_cast<QScrollArea*>(nbZakat->widget(1));
    ScrollBox1->setAccessibleName(tr("Halaman masukan"));
    ScrollBox2->setAccessibleName(tr("Halaman hasil"));
    // A screen reader names the pages' holder when the focus comes back from a dialog;
    // unnamed it would be a bare "layered pane".
    const auto nameByPage = [this] {
        nbZakat->setAccessibleName(nbZakat->currentWidget()->accessibleName());
    };
    nameByPage();
    connect(nbZakat, &QStackedWidget::currentChanged, this, nameByPage);

    QFrame* bevel3 = raisedLine(central);
    bevel3->setObjectName(QStringLiteral("Bevel3"));
    layout->addWidget(bevel3);
    setCentralWidget(central);
}

// The shared file dialogs are built when first used: building one reads the MIME database
// and lists a folder, which would slow down every start.
QFileDialog* TfrmUtama::saveDialog() {
    if (!SaveDlg) {
        SaveDlg = new QFileDialog(this);
        SaveDlg->setObjectName(QStringLiteral("SaveDlg"));
        SaveDlg->setAcceptMode(QFileDialog::AcceptSave);
        SaveDlg->setFileMode(QFileDialog::AnyFile);
        SaveDlg->setSizeGripEnabled(true);
        fitFileDialogTexts(SaveDlg);
        closeCompletionWithDialog(SaveDlg);
    }
    return SaveDlg;
}

QFileDialog* TfrmUtama::openDialog() {
    if (!opendlg) {
        opendlg = new QFileDialog(this);
        opendlg->setObjectName(QStringLiteral("opendlg"));
        opendlg->setAcceptMode(QFileDialog::AcceptOpen);
        // The chosen name need not exist: opening a missing file is allowed.
        opendlg->setFileMode(QFileDialog::AnyFile);
        opendlg->setSizeGripEnabled(true);
        fitFileDialogTexts(opendlg);
        closeCompletionWithDialog(opendlg);
    }
    return opendlg;
}

void TfrmUtama::FormCreate() {
    // The help file lies among the program's own files and bears its base name.
    const QString program = QCoreApplication::applicationFilePath();
    if (!program.isEmpty()) {
        const QFileInfo info(program);
        qApp->setProperty("helpFile", dataDirectoryOf(info.absolutePath()) + QLatin1Char('/') +
                                          info.completeBaseName() + QStringLiteral(".HLP"));
    }
    runCommand(this, [this] { LoadRecentFiles(); });
}

void TfrmUtama::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void TfrmUtama::FormShow() {
    ResetCalculation();
    // A bad colour in the settings shows its error; the window is shown all the same.
    runCommand(this, [this] { LoadSettings(); });
    traceStart("settings read");
}

void TfrmUtama::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
        return;
    }
    event->ignore();
}

bool TfrmUtama::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this || QApplication::activePopupWidget())
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Every key is first offered to the menu items: the first whose shortcut matches
        // runs when it is enabled and shown, and takes the key; else the field gets it.
        updateActions();
        for (QMenu* menu : {fileMenu, editMenu, toolsMenu, helpMenu}) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->shortcut().isEmpty() ||
                    action->shortcut() != pressed)
                    continue;
                if (!action->isEnabled() || !action->isVisible())
                    return false;
                action->trigger();
                return true;
            }
        }
        break;
    }
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        // Once the toolbar has laid its buttons out again.
        if (watched == TBToolbar2 || watched == TBToolbar3) {
            auto* bar = static_cast<QToolBar*>(watched);
            QTimer::singleShot(0, bar, [this, bar] { hideIdleChevron(bar); });
        }
        break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        // The program becomes idle once this input is handled: look at the edit actions then.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this)
            QTimer::singleShot(0, this, [this] { updateActions(); });
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmUtama::hideIdleChevron(QToolBar* bar) {
    // The toolbar hides its chevron once every button fits again, but after the standard
    // toolbar has grown (its print button shown) the chevron can stay marked visible
    // though hidden, under the buttons, where a screen reader still finds it.
    auto* chevron = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (chevron && chevron->isHidden() && chevron->isVisible())
        chevron->setAttribute(Qt::WA_WState_Visible, false);
}

} // namespace norvat
