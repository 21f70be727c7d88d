#pragma once

#include <QUrl>
#include <functional>

namespace norvat {

// Hands an address (a web page, a "mailto:" address) to the desktop's default program.
// A failure to open is not reported: the desktop shows its own message if it has one.
void openAddress(const QUrl& address);

// Replaces the desktop hand-over, so tests never start a real browser; an empty
// function restores it.
void setAddressOpener(std::function<void(const QUrl&)> opener);

} // namespace norvat
