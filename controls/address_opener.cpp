#include "controls/address_opener.h"

#include <QDesktopServices>

namespace norvat {

namespace {
std::function<void(const QUrl&)>& customOpener() {
    static std::function<void(const QUrl&)> opener;
    return opener;
}
} // namespace

void openAddress(const QUrl& address) {
    if (!address.isValid() || address.isEmpty())
        return;
    if (customOpener()) {
        customOpener()(address);
        return;
    }
    QDesktopServices::openUrl(address);
}

void setAddressOpener(std::function<void(const QUrl&)> opener) {
    customOpener() = std::move(opener);
}

} // namespace norvat
