// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a set's blocks.bmp or background.jpg: reading must never crash
// or allocate without bound (run with -rss_limit_mb), and whatever it accepts
// must be an RGB32 picture within the sizes a set may use.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "sets/BoundedPicture.h"

namespace {

std::unique_ptr<QTemporaryDir> folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);  // picture plugins need an application
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quandrelo;
    for (const char* name : {"blocks.bmp", "background.jpg"}) {
        const QString path = folder->filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        file.close();

        const QSize minimum = QByteArray(name) == "blocks.bmp" ? kSmallestStrip : QSize(1, 1);
        const QImage picture = ReadBoundedPicture(path, minimum);
        if (picture.isNull()) continue;
        if (picture.format() != QImage::Format_RGB32) std::abort();
        if (picture.width() < minimum.width() || picture.height() < minimum.height()) std::abort();
        if (picture.width() > kLargestSetPicture.width() || picture.height() > kLargestSetPicture.height()) std::abort();
    }
    return 0;
}
