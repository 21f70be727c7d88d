/*
 * Connects the Help actions and the F1 key to the main window, which is the parent of what they
 * open; the about box runs as a modal dialog on the stack.
 */
#include "forms/uutama.h"

#include "controls/address_opener.h"
#include "forms/help_key.h"
#include "forms/help_viewer.h"
#include "forms/program_links.h"
#include "forms/uabout.h"

#include <QAction>

namespace norvat {

// The Help menu's commands and the F1 key.

void TfrmUtama::buildHelp() {
    new HelpKey(this);
    connect(HelpContents1, &QAction::triggered, this, [this] { showHelpContents(this); });
    connect(BrowseURL1, &QAction::triggered, this,
            [this] { openAddress(homePageAddress(), this); });
    // Without an address the action stays disabled.
    BrowseURL1->setEnabled(!homePageAddress().isEmpty());
}

void TfrmUtama::HelpAboutClick() {
    TfrmAbout box(this);
    box.exec();
}

} // namespace norvat
