// SPDX-License-Identifier: GPL-3.0-or-later
// A full redraw of the largest board (42 x 28), against a baseline in the
// same run that draws each sprite the classic three-raster-operation way:
// build a monochrome mask of the key colour and a colour mask from it for
// every sprite, then XOR the sprite in, AND the mask, XOR the sprite again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cstring>
#include <memory>
#include <random>

#include "display/BoardSurface.h"
#include "look/DefaultPictures.h"
#include "display/QtBoardView.h"
#include "display/WorkSurfaces.h"
#include "game/GameState.h"
#include "platform/Surface.h"
#include "platform/TransBlt.h"

namespace {

using namespace quandrelo;

// Builds the QApplication once, on first call, for every benchmark in the program; argc and argv
// are static because QApplication keeps references to them for as long as it lives.
QApplication& BenchApplication() {
    // With no platform chosen and no X display, the offscreen platform is selected so the
    // benchmarks run headless; this has to happen before the QApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quandrelo-bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

// Always reports the same default time point and returns at once from SleepUntil, so a frame clock
// handed to the view never blocks the timed loop.
class NoWaitClock final : public FrameClock {
public:
    TimePoint Now() override { return {}; }
    void SleepUntil(TimePoint) override {}
};

// The largest board, full, with the built-in set, mid-game with a long streak
// so every text line is drawn.
struct FullBoard {
    // view is declared last, so state, surfaces and surface are already built when it takes them.
    FullBoard() : view(state, surfaces, surface) {
        state.SizeOption = 5;
        state.BoardWidth = 42;
        state.BoardHeight = 28;
        state.Board = BoardGrid(42, 28);
        // The fixed seed gives every run the same board, and random() % 7 + 1 yields types 1 to 7,
        // never 0, so every cell holds a block that is drawn.
        std::mt19937 random(7);
        for (int column = 1; column <= 42; ++column)
            for (int row = 1; row <= 28; ++row) state.Board.Set(column, row, static_cast<uint8_t>(random() % 7 + 1));
        state.GameInProgress = true;
        state.Score = 12345;
        state.Click.Streak = 31;
        state.OneBombs = 7;
        surfaces.picThemeBlock = DefaultBlockStrip();
        surfaces.picBG = DefaultBackground();
        surfaces.CutBlockStrip();
        // The clock, window size and scaled background are set up once here, before any timed
        // DrawBoard.
        view.SetFrameClock(clock);
        view.SizeBoardWindow();
        view.ScaleBackground();
    }

    // Declared first so the QApplication exists before any image, font or view member is built.
    QApplication& application = BenchApplication();
    GameState state;
    WorkSurfaces surfaces;
    BoardSurface surface;
    NoWaitClock clock;
    QtBoardView view;
};

// XORs a w by h block of source into dest at (x, y) and forces alpha opaque, since XOR of two
// opaque alphas gives 0: 0xFF112233 ^ 0xFF445566 = 0x00557755, stored as 0xFF557755. Nothing is
// clipped, so the rectangle must lie inside dest.
void XorInto(QImage& dest, int x, int y, const QImage& source, int w, int h) {
    for (int row = 0; row < h; ++row) {
        auto* to = reinterpret_cast<QRgb*>(dest.scanLine(y + row)) + x;
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        for (int column = 0; column < w; ++column) to[column] = (to[column] ^ from[column]) | 0xFF000000;
    }
}

// One sprite drawn through a freshly built mask, as the raster-op recipe does.
bool MaskRecipeBlt(QImage& dest, int x, int y, int w, int h, const QImage& source) {
    // Format_Mono stores the most significant bit first: column 10 is bit 0x20 of byte 1. Each row
    // is zeroed first because a new image's bits are not initialised.
    QImage mono(w, h, QImage::Format_Mono);  // set bit = key colour = transparent
    mono.setColorCount(2);
    mono.setColor(0, qRgb(0, 0, 0));
    mono.setColor(1, qRgb(255, 255, 255));
    for (int row = 0; row < h; ++row) {
        uchar* bits = mono.scanLine(row);
        std::memset(bits, 0, static_cast<size_t>(mono.bytesPerLine()));
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        for (int column = 0; column < w; ++column)
            if ((from[column] & 0x00FFFFFF) == (kTransparentKeyRgb & 0x00FFFFFF)) bits[column >> 3] |= 0x80 >> (column & 7);
    }
    // All ones where the sprite shows the key colour, opaque black elsewhere.
    QImage mask(w, h, QImage::Format_RGB32);
    for (int row = 0; row < h; ++row) {
        const uchar* bits = mono.constScanLine(row);
        auto* to = reinterpret_cast<QRgb*>(mask.scanLine(row));
        for (int column = 0; column < w; ++column)
            to[column] = (bits[column >> 3] & (0x80 >> (column & 7))) ? 0xFFFFFFFF : 0xFF000000;
    }
    // XOR, AND, XOR: a key pixel ends as D ^ S ^ S = D, the destination unchanged; any other pixel
    // is ANDed to black and then becomes the sprite, opaque.
    XorInto(dest, x, y, source, w, h);
    for (int row = 0; row < h; ++row) {
        auto* to = reinterpret_cast<QRgb*>(dest.scanLine(y + row)) + x;
        const auto* from = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
        for (int column = 0; column < w; ++column) to[column] &= from[column];
    }
    XorInto(dest, x, y, source, w, h);
    return true;
}

// Points become pixels at 96 per inch: 16 points give qRound(21.33) = 21 px. drawText takes a
// baseline, so adding the ascent makes y the top of the text.
void PrintAt(QPainter& painter, const QString& text, double points, QRgb colour, double x, double y) {
    QFont font;
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

// The same redraw as DrawBoard, step for step, with the mask recipe for every sprite.
void DrawBoardWithMasks(FullBoard& board) {
    QImage& kept = board.surface.KeptImage();
    const GameState& state = board.state;
    // The board plus a 30 px margin: 42 * 30 + 30 = 1290 by 28 * 30 + 30 = 870.
    FillBlack(kept, QRect(0, 0, state.BoardWidth * 30 + 30, state.BoardHeight * 30 + 30));
    for (int column = 1; column <= state.BoardWidth; ++column)
        for (int row = 1; row <= state.BoardHeight; ++row) {
            // Columns and rows are 1-based with 30 px cells: column 1 at x 0, column 42 at x 1230.
            const int x = (column - 1) * 30;
            const int y = (row - 1) * 30;
            // The background tile goes down first so keyed pixels of the sprite show it; an empty
            // cell keeps the tile alone.
            CopyRect(kept, x, y, 30, 30, board.surfaces.picScaleBG, x, y);
            if (const uint8_t block = state.Board.At(column, row))
                MaskRecipeBlt(kept, x, y, 30, 30, board.surfaces.picBlock(block));
        }
    const double outerWidth = board.surface.OuterSize().width();
    QPainter painter(&kept);
    QFont font;
    font.setPixelSize(21);
    const QFontMetricsF metrics(font);
    const QString score = QStringLiteral("Score: ") + QString::number(state.Score);
    // Right-aligned 7 px from the outer edge, measured with the 21 px font that PrintAt picks for
    // 16 points.
    PrintAt(painter, score, 16, qRgb(255, 255, 255), outerWidth - metrics.horizontalAdvance(score) - 7, 10);
    const QString streak = QStringLiteral("Streak: ") + QString::number(state.Click.Streak);
    PrintAt(painter, streak, 16, qRgb(255, 255, 0), outerWidth - metrics.horizontalAdvance(streak) - 7, 35);
    MaskRecipeBlt(kept, 15, 10, 30, 30, board.surfaces.picBomb);
    PrintAt(painter, NumberPrintForm(state.OneBombs), 16, qRgb(255, 255, 255), 50, 10);
    painter.end();
    board.surface.Refresh();
}

void BM_DrawBoard42x28(benchmark::State& run) {
    FullBoard board;
    for (auto _ : run) {
        board.view.DrawBoard();
        // Reading the image's bits keeps the drawn pixels observable, so the draw cannot be
        // optimised away.
        benchmark::DoNotOptimize(board.surface.KeptImage().constBits());
    }
}
BENCHMARK(BM_DrawBoard42x28)->Unit(benchmark::kMicrosecond);

// Sets whose sprites have transparent corners: every cell needs its tile and a keyed draw.
void BM_DrawBoard42x28_TransparentSprites(benchmark::State& run) {
    FullBoard board;
    // One key-coloured corner on each of the seven types' sprites.
    for (int type = 1; type <= 7; ++type) board.surfaces.picBlock(type).setPixel(0, 0, kTransparentKeyRgb);
    for (auto _ : run) {
        board.view.DrawBoard();
        benchmark::DoNotOptimize(board.surface.KeptImage().constBits());
    }
}
BENCHMARK(BM_DrawBoard42x28_TransparentSprites)->Unit(benchmark::kMicrosecond);

void BM_DrawBoard42x28_MaskPerSpriteBaseline(benchmark::State& run) {
    FullBoard board;
    for (auto _ : run) {
        // Same board and surfaces as BM_DrawBoard42x28, so the two figures differ only in how
        // sprites are drawn.
        DrawBoardWithMasks(board);
        benchmark::DoNotOptimize(board.surface.KeptImage().constBits());
    }
}
BENCHMARK(BM_DrawBoard42x28_MaskPerSpriteBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
