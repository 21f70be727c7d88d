#pragma once

class QComboBox;

namespace norvat {

// Gives every drop-down list that cannot be typed into (Norvat's and Qt's own, in its
// dialogs too) an accessible interface that a screen reader takes its value from: the
// caption as its name and the chosen item as its text. The toolkit's own offers the item
// only through a selection that the reader cannot reach, so the reader said the caption
// and no value. Installed once.
void installAccessibleChoices();

// Speaks the newly chosen item of `box` as it changes while the list is closed (an arrow
// key on the box), which a reader would otherwise pass over in silence.
void speakChoiceChanges(QComboBox* box);

} // namespace norvat
