#pragma once

namespace norvat {

// Gives every line edit (Norvat's number fields and Qt's own, in its dialogs too) and every
// spin box an accessible text interface of Norvat's, installed once. It reports the field
// as the toolkit does, except in two things a screen reader trips over:
// - word, sentence and paragraph queries are answered by scans that always end (the
//   toolkit's answer loops for good at the end of the text);
// - the run of text attributes at an offset covers the whole text: the toolkit reports an
//   empty run at every offset, and a reader that joins the runs into the line to speak
//   then drops the last character ("9" for "94").
// A line edit entered by key selects its text after its focus is reported
// (installSelectionAfterFocus).
void installAccessibleTextFields();

} // namespace norvat
