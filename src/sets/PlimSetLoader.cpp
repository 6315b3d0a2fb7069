#include "sets/PlimSetLoader.h"

#include "look/DefaultPictures.h"
#include "display/WorkSurfaces.h"
#include "game/GameState.h"
#include "sets/PlimSetMenu.h"

namespace quandrelo {

namespace {

constexpr int32_t kWhite = 16777215;

}  // namespace

PlimSetLoader::PlimSetLoader(QString appPath, Options& options, WorkSurfaces& surfaces, PlimSetMenuMarks& marks,
                             std::function<QSize()> boardOuterSize)
    : appPath_(std::move(appPath)),
      options_(options),
      surfaces_(surfaces),
      marks_(marks),
      boardOuterSize_(std::move(boardOuterSize)) {}

void PlimSetLoader::LoadPlimSet() {
    marks_.CheckPlimSetEntry(EntryForSetName(options_.PlimSetName));
    surfaces_.picThemeBlock = DefaultBlockStrip();
    surfaces_.picBG = DefaultBackground();
    surfaces_.TextColor = kWhite;
    surfaces_.CutBlockStrip();
    const QSize board = boardOuterSize_ ? boardOuterSize_() : QSize();
    surfaces_.ScaleBackground(board.width(), board.height());
}

}  // namespace quandrelo
