// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the files the program ships beside itself: the nine sounds of the
// default set and the twelve pictures of the six built-in sets, staged as the
// first run expects them. Everything is computed from fixed seeds, so a rerun
// writes the same bytes.
//
//   make-assets <assets folder> [<contact sheet.png>]

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>

#include "ContactSheet.h"
#include "SetPictures.h"
#include "Sounds.h"
#include "Wave.h"

namespace {

struct BuiltInSet {
    QString name;
    QString stagedPrefix;  // "alt" gives "altback.jpg" and "altblock.bmp"
    std::function<assets::SetPictures()> draw;
};

const std::vector<BuiltInSet>& BuiltInSets() {
    static const std::vector<BuiltInSet> sets{
        {QStringLiteral("Alternative"), QStringLiteral("alt"), assets::DrawAlternative},
        {QStringLiteral("Balls"), QStringLiteral("bal"), assets::DrawBalls},
        {QStringLiteral("Bing"), QStringLiteral("bng"), assets::DrawBing},
        {QStringLiteral("LineUp"), QStringLiteral("lin"), assets::DrawLineUp},
        {QStringLiteral("Stars"), QStringLiteral("str"), assets::DrawStars},
        {QStringLiteral("Triangles"), QStringLiteral("tri"), assets::DrawTriangles},
    };
    return sets;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2 && argc != 3) {
        err << "usage: make-assets <assets folder> [<contact sheet.png>]\n";
        return 2;
    }
    const QDir assetsFolder(QString::fromLocal8Bit(argv[1]));
    const QString soundFolder = assetsFolder.filePath(QStringLiteral("plimsets/default"));
    const QString stagingFolder = assetsFolder.filePath(QStringLiteral("ttemp"));
    if (!QDir().mkpath(soundFolder) || !QDir().mkpath(stagingFolder)) {
        err << "cannot create the folders in " << assetsFolder.path() << "\n";
        return 1;
    }

    bool written = true;
    for (const assets::NamedSound& sound : assets::DefaultSounds()) {
        const QString path = soundFolder + '/' + QString::fromStdString(sound.fileName);
        if (!assets::WriteWave(path.toStdString(), sound.samples)) {
            err << "cannot write " << path << "\n";
            written = false;
        }
    }

    std::vector<assets::NamedPictures> sheet{
        {QStringLiteral("Default"), QImage(assetsFolder.filePath(QStringLiteral("default-background.jpg"))),
         QImage(assetsFolder.filePath(QStringLiteral("default-blocks.bmp")))}};
    for (const BuiltInSet& set : BuiltInSets()) {
        const assets::SetPictures pictures = set.draw();
        const QString background = stagingFolder + '/' + set.stagedPrefix + QStringLiteral("back.jpg");
        const QString strip = stagingFolder + '/' + set.stagedPrefix + QStringLiteral("block.bmp");
        if (!pictures.background.save(background, "JPG", 90)) {
            err << "cannot write " << background << "\n";
            written = false;
        }
        // Strips are 24-bit bitmaps, so the key colour is stored exactly.
        if (!pictures.strip.convertToFormat(QImage::Format_RGB888).save(strip, "BMP")) {
            err << "cannot write " << strip << "\n";
            written = false;
        }
        sheet.push_back({set.name, pictures.background, pictures.strip});
    }

    if (argc == 3) {
        const QString sheetPath = QString::fromLocal8Bit(argv[2]);
        if (!assets::ContactSheet(sheet).save(sheetPath, "PNG")) {
            err << "cannot write " << sheetPath << "\n";
            written = false;
        }
    }
    return written ? 0 : 1;
}
