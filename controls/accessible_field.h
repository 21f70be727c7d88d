#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace norvat {

// Gives a field its caption and hint the way a screen reader asks for them: the caption
// label becomes its buddy and its accessible name, the hint its tooltip and accessible
// description. Set outright, since a combo box would otherwise be named by its current
// item.
void describeField(QLabel* caption, QWidget* field, const QString& hint);

} // namespace norvat
