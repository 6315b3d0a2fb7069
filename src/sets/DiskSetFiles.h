// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sets/SetFiles.h"

namespace quandrelo {

// SetFiles over the real disk. Never opens anything but a regular file, so a
// FIFO named like a set's file cannot stall the game.
class DiskSetFiles final : public SetFiles {
public:
    QString FindPresentFile(const QString& folder, const QString& name) const override;
    QString FindSetFolder(const QString& parent, const QString& name) const override;
    std::optional<SetFolderList> ListSetFolders(const QString& parent) const override;
    std::optional<QStringList> ReadTextLines(const QString& path) const override;
};

}  // namespace quandrelo
