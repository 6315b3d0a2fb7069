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

}  // namespace quandrelo::server
