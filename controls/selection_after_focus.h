#pragma once

namespace norvat {

// While a screen reader listens, a line edit (Norvat's, an editable drop-down's, Qt's own
// in its dialogs) entered by key selects its text only once its focus has been reported.
// The toolkit selects it first: a reader then heard the selection ("2500000 selected")
// before the field's caption, and the field a second time after it. Installed once.
void installSelectionAfterFocus();

} // namespace norvat
