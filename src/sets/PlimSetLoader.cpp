// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/PlimSetLoader.h"

#include "game/GameState.h"
#include "look/DefaultPictures.h"
#include "sets/BoundedPicture.h"
#include "sets/PlimSetMenu.h"
#include "sets/SetFiles.h"
#include "sets/SetFolders.h"
#include "sets/TextLines.h"

namespace quandrelo {

namespace {

// A background needs only one pixel, while the strip must reach kSmallestStrip.
constexpr QSize kSmallestBackground{1, 1};

// Falls back to builtIn at each step: no folder, no present file, or a null picture from
// ReadBoundedPicture, such as a strip smaller than the minimum.
QImage PictureOr(const SetFiles& files, const QString& folder, const QString& fileName, QSize minimum,
                 const QImage& builtIn) {
    if (folder.isEmpty()) return builtIn;
    const QString path = files.FindPresentFile(folder, fileName);
    if (path.isEmpty()) return builtIn;
    QImage picture = ReadBoundedPicture(path, minimum);
    return picture.isNull() ? builtIn : picture;
}

// White unless the author file is present and readable; TextColorFromAuthorLines then decides from
// its lines.
int32_t TextColorOf(const SetFiles& files, const QString& folder) {
    if (folder.isEmpty()) return kWhiteTextColor;
    const QString path = files.FindPresentFile(folder, kAuthorFileName);
    if (path.isEmpty()) return kWhiteTextColor;
    const std::optional<QStringList> lines = files.ReadTextLines(path);
    return lines ? TextColorFromAuthorLines(*lines) : kWhiteTextColor;
}

}  // namespace

PlimSetLoader::PlimSetLoader(QString dataPath, Options& options, PlimSetMenuMarks& marks, const SetFiles& files)
    : dataPath_(std::move(dataPath)), options_(options), marks_(marks), files_(files) {}

LoadedPlimSet PlimSetLoader::LoadPlimSet() {
    // When the named set's folder is not found, the option itself is rewritten to the default
    // name, so the menu mark below names the set actually loaded.
    QString folder = FindPlimSetFolder(files_, dataPath_, QString::fromStdString(options_.PlimSetName));
    if (folder.isEmpty()) {
        options_.PlimSetName = kDefaultSetName.toStdString();
        // The default set needs no folder: without one the built-in pictures stand in.
        folder = FindPlimSetFolder(files_, dataPath_, kDefaultSetName);
    }
    marks_.CheckPlimSetEntry(EntryForSetName(options_.PlimSetName));

    LoadedPlimSet set;
    set.Strip = PictureOr(files_, folder, kBlocksFileName, kSmallestStrip, DefaultBlockStrip());
    set.Background = PictureOr(files_, folder, kBackgroundFileName, kSmallestBackground, DefaultBackground());
    set.TextColor = TextColorOf(files_, folder);
    return set;
}

}  // namespace quandrelo
