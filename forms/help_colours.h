#pragma once

#include <QPalette>
#include <QString>

namespace norvat {

// The help document is written for a white page. Under a dark colour scheme the viewer's
// page takes the scheme's base colour, so the colours fixed in the document's style sheet
// are adapted as the pages adapt theirs: text colours keep their hue and are lightened as
// far as reading needs, backgrounds are darkened as far as the scheme's text needs, and
// links get a readable shade of the scheme's link colour. Under a light scheme the
// document stays exactly as written.
QString htmlForScheme(const QString& html, const QPalette& scheme);

} // namespace norvat
