#pragma once

namespace norvat {

// Gives the number fields (currency, decimal and calculator fields) an accessible text
// interface of their own, installed once. It reports the field as the toolkit's line edit
// does, except that the run of text attributes at an offset covers the whole text: the
// toolkit reports an empty run at every offset, and a screen reader that joins the runs
// into the line to speak then drops the last character ("9" for "94").
void installAccessibleNumberFields();

} // namespace norvat
