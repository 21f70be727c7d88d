#pragma once

class QFileDialog;

namespace norvat {

// Keeps the texts of Qt's own file dialog whole however long their translation: the dialog
// starts roomier than Qt makes it, and each time it is shown the name column takes the room
// that the size, type and date columns leave once they fit their texts, and the side bar
// is at least as wide as its places. Closed, the columns are the user's to resize again.
// A desktop's own dialog is left as it is.
void fitFileDialogTexts(QFileDialog* dialog);

// Qt's own dialog leaves the name box's list of completions on screen when Enter accepts
// a name while the list is open; that list then takes every key (Tab, digits) meant for
// the window below until Escape. Here the list closes with the dialog.
void closeCompletionWithDialog(QFileDialog* dialog);

} // namespace norvat
