// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace quandrelo {

// The desktop's opener: web pages, mail links and local files go to the
// program the player's desktop has chosen for them. Nothing passes through a
// shell, so an address can never become a command.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Returns whether the desktop took the address; callers show no message
    // when it did not.
    virtual bool Open(const QUrl& address) = 0;
    bool OpenLocalFile(const QString& path) { return Open(QUrl::fromLocalFile(path)); }
};

// The real opener, over QDesktopServices.
class QtDesktopOpener final : public DesktopOpener {
public:
    bool Open(const QUrl& address) override;
};

}  // namespace quandrelo
