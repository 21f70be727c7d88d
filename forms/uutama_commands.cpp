/*
 * Builds the window's commands as QAction objects and keeps their enabled and visible state in
 * step with what is being edited. A menu item and the toolbar button for the same task are
 * separate actions: some run a window handler through guarded, others forward to a shared standard
 * action and mirror its enabled state. buildActions has to run first, because buildMenus and
 * buildToolbars hand its actions to linkToAction, which reads them at once. Later, updateActions
 * recomputes the standard actions from the edited field and the clipboard, and the linked items
 * follow by signal. updateSeparators has to run again whenever an item is shown or hidden.
 */
#include "forms/uutama.h"

#include "controls/accessibility_call.h"
#include "controls/help_context.h"
#include "controls/pictures.h"
#include "forms/command_guard.h"
#include "forms/menu_keys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>

namespace norvat {

// The menu bar, the two toolbars, the standard edit actions and the shortcuts.

namespace {

// One number serves the menus, their menu bar entries and all that makeCommand creates; the
// standard actions are not given it.
constexpr int commandHelpContext = 14;

// The single-line text field that the focus is on, if any. A spin field counts with its
// text part; the month box never does.
QLineEdit* textFieldOf(QWidget* focus) {
    // No focus gives a null field, which the callers take as nothing to edit.
    if (!focus)
        return nullptr;
    // A spin box holds the focus itself on behalf of its inner line edit, and Qt keeps its
    // lineEdit() protected, so the text part is found as a child widget.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
        return spin->findChild<QLineEdit*>();
    // The line edit of an editable combo box is a direct child of that box, so the parent tells it
    // from a plain field. Focus on the combo box itself fails the first cast and gives null as
    // well.
    auto* edit = qobject_cast<QLineEdit*>(focus);
    if (!edit || qobject_cast<QComboBox*>(edit->parentWidget()))
        return nullptr;
    return edit;
}

// The clipboard may hand out no data object at all, hence the null test before hasText.
bool clipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

// Creates an action owned by the window but neither connects it nor puts it in a menu or toolbar;
// that is left to the caller. A negative picture means no icon, and an empty key sequence means no
// shortcut.
QAction* TfrmUtama::makeCommand(const char* name, const QString& text, int picture,
                                const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (picture >= 0)
        action->setIcon(commandPicture(picture));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // Shown in the menu only: the window offers every key to the items itself.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    setHelpContext(action, commandHelpContext);
    return action;
}

// Wraps a handler for connecting to triggered. The order of the two layers matters: runCommand
// sits inside the postponed part, so it surrounds the handler while that really runs. The other
// way round, runCommand could be over before a postponed handler had started.
std::function<void()> TfrmUtama::guarded(void (TfrmUtama::*handler)()) {
    // A command chosen through the accessibility bus runs after the call has returned, so
    // that a dialog it opens does not hold up the caller's reply.
    return [this, handler] {
        runOutsideAccessibilityCall(
            this, [this, handler] { runCommand(this, [this, handler] { (this->*handler)(); }); });
    };
}

// Makes item a front for target: triggering item triggers target, and enabling or disabling target
// does the same to item. The enabled state flows one way only, so it has to be changed on the
// target; a value set on item is overwritten at the target's next change.
void TfrmUtama::linkToAction(QAction* item, QAction* target) {
    // The changed signal reports later changes only, so the present state is copied once here.
    item->setEnabled(target->isEnabled());
    connect(item, &QAction::triggered, target, &QAction::trigger);
    connect(target, &QAction::changed, item,
            [item, target] { item->setEnabled(target->isEnabled()); });
}

// Creates the shared targets that the linked menu items and buttons forward to. The closures read
// menuKeys_ when they run, not when they are connected, so it has to be set before the first
// trigger or clipboard change.
void TfrmUtama::buildActions() {
    // The standard actions; the items that link to them keep their own texts and pictures.
    const auto standard = [this](const char* name) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    EditCut1 = standard("EditCut1");
    EditCopy1 = standard("EditCopy1");
    EditPaste1 = standard("EditPaste1");
    EditUndo1 = standard("EditUndo1");
    HelpContents1 = standard("HelpContents1");
    BrowseURL1 = standard("BrowseURL1");
    HelpContents1->setEnabled(false); // enabled at its first update
    // Takes a QLineEdit member function and returns a slot that applies it. The field is looked up
    // at each trigger, so one connection serves whichever field is being edited then; with no such
    // field the trigger does nothing.
    const auto onFocusedField = [this](auto edit) {
        return [this, edit] {
            if (QLineEdit* field = textFieldOf(menuKeys_->editingFocus()))
                (field->*edit)();
        };
    };
    connect(EditCut1, &QAction::triggered, this, onFocusedField(&QLineEdit::cut));
    connect(EditCopy1, &QAction::triggered, this, onFocusedField(&QLineEdit::copy));
    connect(EditPaste1, &QAction::triggered, this, onFocusedField(&QLineEdit::paste));
    connect(EditUndo1, &QAction::triggered, this, onFocusedField(&QLineEdit::undo));
    // Paste depends on the clipboard, which can change while no menu is opened; without this the
    // Paste button would keep an outdated state.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { updateActions(); });
}

// Fills the four menus and keeps each action in a member, since other methods enable, show or hide
// them later. It leaves the separators untidied; buildToolbars does that for the menus too when it
// ends.
void TfrmUtama::buildMenus() {
    const auto command = [this](const char* name, const QString& text, int picture,
                                const QKeySequence& shortcut, void (TfrmUtama::*handler)()) {
        QAction* action = makeCommand(name, text, picture, shortcut);
        // A null handler leaves the action unconnected. FileExit uses this, because close()
        // returns a bool and does not fit the handler type, so it gets its own connection.
        if (handler)
            connect(action, &QAction::triggered, this, guarded(handler));
        return action;
    };
    const auto linked = [this](const char* name, const QString& text, int picture,
                               const QKeySequence& shortcut, QAction* target) {
        QAction* action = makeCommand(name, text, picture, shortcut);
        linkToAction(action, target);
        return action;
    };
    const auto submenu = [this](const char* name, const QString& title) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        // The menu bar shows the menu's action, not the menu, so the name and the help context are
        // set on both objects.
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        setHelpContext(menu, commandHelpContext);
        setHelpContext(menu->menuAction(), commandHelpContext);
        // Refreshed just before the menu appears, so that Cut, Copy and Undo match the selection
        // and undo history the field has at that moment.
        connect(menu, &QMenu::aboutToShow, this, [this] { updateActions(); });
        return menu;
    };
    menuBar()->setObjectName(QStringLiteral("TBToolbar1"));

    fileMenu = submenu("TBSubmenuItem1", tr("&File"));
    FileNewCalc = command("FileNewCalc", tr("Kalkulasi Zakat Baru"), 0,
                          QKeySequence(Qt::CTRL | Qt::Key_B), &TfrmUtama::tlbNewCalculationClick);
    TBItem1 = command("TBItem1", tr("Buka"), 13, QKeySequence(Qt::CTRL | Qt::Key_O),
                      &TfrmUtama::tlbOpenClick);
    FileSave = command("FileSave", tr("Simpan"), 1, QKeySequence(Qt::CTRL | Qt::Key_S),
                       &TfrmUtama::tlbSimpanClick);
    FileSaveAs =
        command("FileSaveAs", tr("Simpan Sebagai..."), -1, {}, &TfrmUtama::FileSaveAsClick);
    FileEkspor =
        command("FileEkspor", tr("Ekspor Kalkulasi Zakat"), -1, {}, &TfrmUtama::FileEksporClick);
    FileCetak = command("FileCetak", tr("Cetak"), 14, QKeySequence(Qt::CTRL | Qt::Key_P),
                        &TfrmUtama::FileCetakClick);
    FileExit = command("FileExit", tr("Keluar"), -1, {}, nullptr);
    connect(FileExit, &QAction::triggered, this,
            [this] { runOutsideAccessibilityCall(this, [this] { close(); }); });
    // The recent files appear in the menu in place of this marker.
    TBMRUListItem1 = new QAction(this);
    TBMRUListItem1->setObjectName(QStringLiteral("TBMRUListItem1"));
    // The marker stays in the menu for good: rebuildRecentMenu inserts each recent file before it,
    // which keeps them in list order. Being hidden, it does not count as an item, so an empty list
    // leaves no gap between separators.
    TBMRUListItem1->setVisible(false);
    fileMenu->addAction(FileNewCalc);
    fileMenu->addSeparator();
    fileMenu->addActions({TBItem1, FileSave, FileSaveAs});
    fileMenu->addSeparator();
    fileMenu->addAction(FileEkspor);
    fileMenu->addSeparator();
    fileMenu->addAction(FileCetak);
    fileMenu->addSeparator();
    fileMenu->addAction(TBMRUListItem1);
    fileMenu->addSeparator();
    fileMenu->addAction(FileExit);
    // Hidden after being added, so the place in the menu is kept. Whoever shows or hides one of
    // these calls updateSeparators afterwards, as LoadCalculation does for FileEkspor.
    FileEkspor->setVisible(false);
    FileCetak->setVisible(false);

    editMenu = submenu("TBSubmenuItem2", tr("&Edit"));
    EditUndo =
        linked("EditUndo", tr("Batal Lakukan"), -1, QKeySequence(Qt::CTRL | Qt::Key_Z), EditUndo1);
    EditCut = linked("EditCut", tr("Cut"), 2, QKeySequence(Qt::CTRL | Qt::Key_X), EditCut1);
    EditCopy = linked("EditCopy", tr("Copy"), 3, QKeySequence(Qt::CTRL | Qt::Key_C), EditCopy1);
    EditPaste = linked("EditPaste", tr("Paste"), 4, QKeySequence(Qt::CTRL | Qt::Key_V), EditPaste1);
    EditResetAll = command("EditResetAll", tr("Hapus Semua"), 6, QKeySequence(Qt::CTRL | Qt::Key_H),
                           &TfrmUtama::tlbResetAllClick);
    EditKembali = command("EditKembali", tr("Kembali"), 11, {}, &TfrmUtama::btnKembaliClick);
    EditHitungZakat =
        command("EditHitungZakat", tr("Hitung Zakat"), 12, {}, &TfrmUtama::btnHitungZakatClick);
    // TlbPrevious and tlbNext on the toolbar run the same two handlers but are not linked to these
    // actions, so a change of the enabled state has to be made on both of each pair.
    EditKembali->setEnabled(false);
    EditHitungZakat->setEnabled(false);
    editMenu->addAction(EditUndo);
    editMenu->addSeparator();
    editMenu->addActions({EditCut, EditCopy, EditPaste});
    editMenu->addSeparator();
    editMenu->addAction(EditResetAll);
    editMenu->addSeparator();
    editMenu->addActions({EditKembali, EditHitungZakat});

    toolsMenu = submenu("TBSubmenuItem3", tr("&Peralatan"));
    ToolsCaculator =
        command("ToolsCaculator", tr("Kalkulator"), 8, {}, &TfrmUtama::ToolsCaculatorClick);
    ToolsCalendar = command("ToolsCalendar", tr("Kalender"), 9, {}, &TfrmUtama::ToolsCalendarClick);
    PeralatanPilihan =
        command("PeralatanPilihan", tr("Pilihan..."), -1, {}, &TfrmUtama::PeralatanPilihanClick);
    ToolsRecap =
        command("ToolsRecap", tr("&Rekap Tahunan..."), -1, {}, &TfrmUtama::ToolsRecapClick);
    ToolsPayments =
        command("ToolsPayments", tr("Pembayaran &Zakat..."), -1, {}, &TfrmUtama::PaymentsClick);
    toolsMenu->addActions({ToolsCaculator, ToolsCalendar});
    toolsMenu->addActions({ToolsPayments, ToolsRecap});
    toolsMenu->addSeparator();
    toolsMenu->addAction(PeralatanPilihan);

    helpMenu = submenu("TBSubmenuItem4", tr("&Bantuan"));
    HelpContents = linked("HelpContents", tr("Bantuan Norvat"), 10, {}, HelpContents1);
    HelpHomepage = linked("HelpHomepage", tr("Homepage Norvat"), -1, {}, BrowseURL1);
    HelpAbout = command("HelpAbout", tr("Tentang..."), -1, {}, &TfrmUtama::HelpAboutClick);
    helpMenu->addAction(HelpContents);
    helpMenu->addSeparator();
    helpMenu->addAction(HelpHomepage);
    helpMenu->addSeparator();
    helpMenu->addAction(HelpAbout);
}

// Builds buttons as actions of their own, next to those of the menus. They are made without a
// shortcut, so a key such as Ctrl+S belongs to the menu item alone.
void TfrmUtama::buildToolbars() {
    const auto button = [this](const char* name, const QString& hint, int picture,
                               void (TfrmUtama::*handler)()) {
        QAction* action = makeCommand(name, hint, picture);
        action->setToolTip(hint);
        if (handler)
            connect(action, &QAction::triggered, this, guarded(handler));
        return action;
    };
    const auto linkedButton = [this](const char* name, const QString& hint, int picture,
                                     QAction* target) {
        QAction* action = makeCommand(name, hint, picture);
        action->setToolTip(hint);
        linkToAction(action, target);
        return action;
    };
    // The title is what a screen reader calls the toolbar.
    const auto toolbar = [this](const char* name, const QString& title) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setWindowTitle(title);
        // Together with the next two settings this lets the user rearrange the bars along the top
        // edge, but not dock them elsewhere or tear them off.
        bar->setAllowedAreas(Qt::TopToolBarArea);
        bar->setFloatable(false);
        bar->setMovable(true);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(16, 16));
        // The toolbars belong to the dock: no menu to hide them.
        bar->toggleViewAction()->setVisible(false);
        addToolBar(Qt::TopToolBarArea, bar);
        // The overflow button is created inside QToolBar and has no accessor, so it is found by
        // Qt's internal object name. Should that name not be found, the button merely keeps its
        // own tooltip.
        if (auto* chevron = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            chevron->setToolTip(tr("More Buttons"));
        return bar;
    };
    // By default QMainWindow answers a right click on its toolbars with a menu of their toggle
    // actions; this turns that off.
    setContextMenuPolicy(Qt::NoContextMenu);

    TBToolbar2 = toolbar("TBToolbar2", tr("Toolbar standar"));
    tlbNewCalculation = button("tlbNewCalculation", tr("Kalkulasi Zakat Baru"), 0,
                               &TfrmUtama::tlbNewCalculationClick);
    tlbOpen = button("tlbOpen", tr("Buka"), 13, &TfrmUtama::tlbOpenClick);
    tlbSimpan = button("tlbSimpan", tr("Simpan"), 1, &TfrmUtama::tlbSimpanClick);
    tlbCetak = button("tlbCetak", tr("Cetak Kalkulasi Zakat"), 14, &TfrmUtama::tlbCetakClick);
    TBItem18 = linkedButton("TBItem18", tr("Cut"), 2, EditCut1);
    TBItem19 = linkedButton("TBItem19", tr("Copy"), 3, EditCopy1);
    TBItem20 = linkedButton("TBItem20", tr("Paste"), 4, EditPaste1);
    tlbResetAll = button("tlbResetAll", tr("Hapus Semua"), 6, &TfrmUtama::tlbResetAllClick);
    tlbKalkulator = button("tlbKalkulator", tr("Kalkulator"), 8, &TfrmUtama::tlbKalkulatorClick);
    tlbKalender = button("tlbKalender", tr("Kalender"), 9, &TfrmUtama::tlbKalenderClick);
    TBItem25 = linkedButton("TBItem25", tr("Bantuan Norvat"), 10, HelpContents1);
    TBToolbar2->addAction(tlbNewCalculation);
    TBToolbar2->addSeparator();
    TBToolbar2->addActions({tlbOpen, tlbSimpan});
    TBToolbar2->addSeparator();
    TBToolbar2->addAction(tlbCetak);
    TBToolbar2->addSeparator();
    TBToolbar2->addActions({TBItem18, TBItem19, TBItem20});
    TBToolbar2->addSeparator();
    TBToolbar2->addAction(tlbResetAll);
    TBToolbar2->addSeparator();
    TBToolbar2->addActions({tlbKalkulator, tlbKalender});
    TBToolbar2->addSeparator();
    TBToolbar2->addAction(TBItem25);
    tlbCetak->setVisible(false);

    TBToolbar3 = toolbar("TBToolbar3", tr("Toolbar navigasi"));
    TlbPrevious = button("TlbPrevious", tr("Kembali"), 11, &TfrmUtama::btnKembaliClick);
    tlbNext = button("tlbNext", tr("Hitung Zakat"), 12, &TfrmUtama::btnHitungZakatClick);
    TlbPrevious->setEnabled(false);
    tlbNext->setEnabled(false);
    // Adding an action is what creates its QToolButton, so the focus loop below has to come after
    // the last addActions. A button added later would keep its default focus policy.
    TBToolbar3->addActions({TlbPrevious, tlbNext});

    // The toolbar buttons never take the focus from the field being edited.
    for (QToolBar* bar : {TBToolbar2, TBToolbar3})
        for (QToolButton* tool : bar->findChildren<QToolButton*>())
            tool->setFocusPolicy(Qt::NoFocus);
    // Covers the menus as well, so buildMenus should have run by now; otherwise their separators
    // stay untidied until the next call.
    updateSeparators();
}

// Works out the states afresh at each call, so it may be called at any time and as often as
// needed. Only the standard actions are set; their changed signals carry the result to the linked
// items and buttons.
void TfrmUtama::updateActions() {
    // A menu opened from the keyboard takes the focus to the menu bar; the field it came
    // from is still the one being edited.
    QLineEdit* edit = textFieldOf(menuKeys_->editingFocus());
    const bool selection = edit && edit->hasSelectedText();
    EditCut1->setEnabled(selection);
    EditCopy1->setEnabled(selection);
    // Without a field the clipboard is not asked at all.
    EditPaste1->setEnabled(edit && clipboardHasText());
    EditUndo1->setEnabled(edit && edit->isUndoAvailable());
    HelpContents1->setEnabled(true);
}

// Makes one pass over each list and judges by what is visible at that moment. The File menu with
// no recent files, export and print hidden has five separators after Save As and its group is
// followed only by Exit: the first becomes pending, the other four stay hidden, and Exit brings
// the first one back.
void TfrmUtama::updateSeparators() {
    // A separator shows only between two shown items: never first, last or doubled.
    const auto tidy = [](const QList<QAction*>& actions) {
        // The first separator met since the last shown item, waiting for another shown item to
        // justify it.
        QAction* pending = nullptr;
        bool itemBefore = false;
        for (QAction* action : actions) {
            if (action->isSeparator()) {
                // Hidden first in any case, which also clears what an earlier call had shown. A
                // separator before the first shown item never becomes pending, and in a run of
                // several only the first does.
                action->setVisible(false);
                if (itemBefore && !pending)
                    pending = action;
                continue;
            }
            // This is the action's own flag and does not depend on the menu being open. A hidden
            // item leaves pending as it is, so the separators on either side of it count as
            // neighbours.
            if (!action->isVisible())
                continue;
            if (pending)
                pending->setVisible(true);
            // A separator still pending when the loop ends has no shown item after it and so stays
            // hidden.
            pending = nullptr;
            itemBefore = true;
        }
    };
    for (QMenu* menu : {fileMenu, editMenu, toolsMenu, helpMenu})
        if (menu)
            tidy(menu->actions());
    for (QToolBar* bar : {TBToolbar2, TBToolbar3})
        if (bar)
            tidy(bar->actions());
}

} // namespace norvat
