// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "support/TestApplication.h"

namespace quandrelo::testing {

// A data folder of our own in a real temporary folder: DataPath() ends in "/"
// and the Plim Sets live below DataPath() + "plimsets/".
class SetFolderFixture : public ::testing::Test {
protected:
    SetFolderFixture() {
        TestApplication();  // picture plug-ins and the built-in pictures
        QDir(root.path()).mkpath(QStringLiteral("plimsets"));
    }

    QString DataPath() const { return root.path() + u'/'; }
    QString SetsRoot() const { return DataPath() + QStringLiteral("plimsets/"); }
    QString At(const QString& relative) const { return DataPath() + relative; }

    // Writes a file (making its folders) below DataPath(); returns its path.
    QString Write(const QString& relative, const QByteArray& bytes) {
        const QString path = At(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    QString WritePicture(const QString& relative, const QImage& picture, const char* format) {
        const QString path = At(relative);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(picture.save(path, format)) << path.toStdString();
        return path;
    }

    void MakeFolder(const QString& relative) { QDir().mkpath(At(relative)); }

    // A folder (S_IFDIR) or an empty file (S_IFREG) in the sets root whose
    // name is the bytes `name`, UTF-8 or not.
    void MakeRawEntry(const QByteArray& name, mode_t type) {
        const QByteArray path = QFile::encodeName(SetsRoot()) + name;
        if (type == S_IFDIR)
            ASSERT_EQ(::mkdir(path.constData(), 0700), 0) << name.toHex().toStdString();
        else
            ASSERT_EQ(::mknod(path.constData(), S_IFREG | 0600, 0), 0) << name.toHex().toStdString();
    }

    void MakeFifo(const QString& relative) {
        QDir().mkpath(QFileInfo(At(relative)).path());
        ASSERT_EQ(::mkfifo(QFile::encodeName(At(relative)).constData(), 0600), 0);
    }

    void MakeLink(const QString& relative, const QString& target) {
        QDir().mkpath(QFileInfo(At(relative)).path());
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(At(relative)).constData()), 0);
    }

    QTemporaryDir root;
};

// A picture whose every pixel is `colour`.
inline QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace quandrelo::testing
