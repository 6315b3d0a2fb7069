// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopOpener.h"

#include <QDesktopServices>

namespace quandrelo {

// Invalid or empty addresses return false without reaching QDesktopServices, just as a refusal
// would.
bool QtDesktopOpener::Open(const QUrl& address) {
    if (!address.isValid() || address.isEmpty()) return false;
    return QDesktopServices::openUrl(address);
}

}  // namespace quandrelo
