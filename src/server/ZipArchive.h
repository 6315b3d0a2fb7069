// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace quandrelo::server {

// A ZIP archive made in memory with libzip, each file deflated, named as
// given (UTF-8, "/" between folders). Nothing with *error when libzip fails.
std::optional<QByteArray> MakeZip(const std::vector<std::pair<QString, QByteArray>>& files, QString* error);

// The same archive written to the file `path`, each entry read from its file
// as it is packed, so that memory stays small however large the files are.
// `files` pairs the name in the archive with the file to read. False with
// *error, and no file at `path`, when it cannot be made.
bool WriteZipFile(const QString& path, const std::vector<std::pair<QString, QString>>& files, QString* error);

}  // namespace quandrelo::server
