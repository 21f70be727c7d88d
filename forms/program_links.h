#pragma once

#include <QString>
#include <QUrl>

namespace norvat {

// The program's own addresses and the about box's extra line. They are fixed here, in one
// place, so a release can change them without touching the windows. None of them is
// contacted unless the user asks for it.

// The home page, opened by "Homepage Norvat" and by the about box.
QUrl homePageAddress();
// The author's e-mail address as shown, and the "mailto:" address it opens.
QString authorEmail();
QUrl authorEmailAddress();
// The author's messenger id as shown, and the public profile page it opens.
QString messengerId();
QUrl messengerProfileAddress();
// The line under the version in the about box.
QString aboutNote();

} // namespace norvat
