#pragma once

#include <QIcon>
#include <QString>

namespace norvat {

// The 15 pictures of the menus and toolbars by their index (0 new, 1 save, 2 cut, 3 copy,
// 4 paste, 6 delete all, 8 calculator, 9 calendar, 10 help, 11 back, 12 calculate,
// 13 open, 14 print): the desktop theme's icon where it has one, else our own drawing.
QIcon commandPicture(int index);

// Our own drawings by name (":/pictures/<name>.svg"), e.g. "title", "section-month".
QIcon picture(const QString& name);

// The desktop theme's icon of that name where the desktop has a theme with it, else our
// own drawing.
QIcon themedPicture(const QString& themeName, const QString& ownName);

// The program's name and subtitle. The subtitle is drawn into the picture, so each language
// has a drawing of its own, which its catalogue names.
QIcon titlePicture();

} // namespace norvat
