#pragma once

namespace norvat {

// Gives every table, list and tree that gets the keyboard focus (Norvat's and those of
// Qt's dialogs) a current item, the first where it has none, and tells a screen reader
// which one it is once the view's own focus has been reported. The toolkit makes the
// first item current without a word: a reader heard no row, and the first Down went on to
// the second. Installed once, for the whole application.
void installCurrentRowOnFocus();

} // namespace norvat
