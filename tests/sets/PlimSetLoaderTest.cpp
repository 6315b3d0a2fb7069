#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "display/WorkSurfaces.h"
#include "game/GameState.h"
#include "look/DefaultPictures.h"
#include "sets/PlimSetLoader.h"
#include "sets/PlimSetMenu.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

class RecordingMarks final : public PlimSetMenuMarks {
public:
    void CheckPlimSetEntry(PlimSetEntry entry) override { checked.push_back(entry); }
    std::vector<PlimSetEntry> checked;
};

TEST(PlimSetLoader, LoadsTheBuiltInPicturesMarksTheSetAndFitsTheBoard) {
    testing::TestApplication();
    Options options;
    options.PlimSetName = "Stars";
    WorkSurfaces surfaces;
    surfaces.TextColor = 255;
    RecordingMarks marks;
    PlimSetLoader loader(QStringLiteral("/nowhere/"), options, surfaces, marks, [] { return QSize(545, 365); });

    loader.LoadPlimSet();

    EXPECT_EQ(marks.checked, std::vector<PlimSetEntry>{PlimSetEntry::Stars});
    EXPECT_EQ(surfaces.TextColor, 16777215);
    EXPECT_EQ(surfaces.picBG, DefaultBackground());
    EXPECT_EQ(surfaces.picBlock(1), DefaultBlockStrip().copy(0, 0, 30, 30));
    EXPECT_EQ(surfaces.picSkull, DefaultBlockStrip().copy(270, 0, 30, 30));
    EXPECT_EQ(surfaces.picScaleBG.size(), QSize(545, 365));
}

}  // namespace
}  // namespace quandrelo
