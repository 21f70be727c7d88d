#pragma once

#include <QUrl>
#include <functional>

class QWidget;

namespace norvat {

// Hands an address (a web page, a "mailto:" address) to the desktop's default program.
// Where the desktop has no program for it (no browser at all, or none that would open
// it), a box over `asking` says so and shows the address for copying. The desktop's opener
// answers only after a moment, so the box may come a little later.
void openAddress(const QUrl& address, QWidget* asking);

// Replaces the desktop hand-over, so tests never start a real browser; it answers whether
// the address was handed over. An empty function restores it.
void setAddressOpener(std::function<bool(const QUrl&)> opener);

} // namespace norvat
