#pragma once

#include <QSize>
#include <QString>

#include <functional>

namespace quandrelo {

struct Options;
class WorkSurfaces;
class PlimSetMenuMarks;

// LoadPlimSet: makes the set named by Options::PlimSetName the current one.
// For now every name gets the built-in pictures and white text; reading a
// set's own folder below AppPath comes next.
class PlimSetLoader {
public:
    // `boardOuterSize` gives the board surface's current outer size in pixels.
    PlimSetLoader(QString appPath, Options& options, WorkSurfaces& surfaces, PlimSetMenuMarks& marks,
                  std::function<QSize()> boardOuterSize);

    // Marks the set in the Plim Sets menu, loads its strip and background into
    // the work surfaces, cuts the sprites, sets TextColor and stretches the
    // background to the board. Does not redraw the board.
    void LoadPlimSet();

private:
    QString appPath_;
    Options& options_;
    WorkSurfaces& surfaces_;
    PlimSetMenuMarks& marks_;
    std::function<QSize()> boardOuterSize_;
};

}  // namespace quandrelo
