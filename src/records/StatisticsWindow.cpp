// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/StatisticsWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "look/DefaultPictures.h"
#include "look/DialogLook.h"
#include "records/StatisticsFormat.h"

namespace quandrelo {

namespace {

constexpr int kWindowWidth = 610;
constexpr int kLineHeight = 28;
// These are the x positions of the left and right columns, each with a caption and a value.
// Captions run up to their column's value x.
constexpr int kLeftCaptionX = 16, kLeftValueX = 180, kRightCaptionX = 310, kRightValueX = 500;
constexpr int kValueWidth = 94;

// The built-in strip, whatever Plim Set is in use; black where it is missing.
QPixmap BlockStripPicture() {
    // The picture is filled with black first, so any part the built-in strip does not cover stays
    // black.
    QPixmap picture(300, 30);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    const QImage& strip = DefaultBlockStrip();
    // Only the top-left 300x30 region of the strip is drawn. A null strip leaves the whole picture
    // black.
    if (!strip.isNull()) painter.drawImage(QPoint(0, 0), strip, QRect(0, 0, 300, 30));
    return picture;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const LifetimeCounters& counters, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), counters_(counters), messages_(messages) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Quandrelo Statistics"));
    ApplyDialogLook(*this, kWindowWidth, 340);

    AddDialogLabel(*this, QStringLiteral("lblSS"), tr("Quandrelo Statistics:"), kDarkRed,
                   QRect(16, 10, 260, 30));
    picBlocks_ = new QLabel(this);
    picBlocks_->setObjectName(QStringLiteral("picBlocks"));
    // The picture is right-aligned with a 16-pixel margin: 610 - 16 - 300 gives x = 294.
    picBlocks_->setGeometry(kWindowWidth - 16 - 300, 10, 300, 30);
    AddDialogLine(*this, QRect(0, 48, kWindowWidth, 2), kDarkRed);

    // index only names the caption label, as lblb<index>. value is both the value label's object
    // name and its key in values_.
    struct Row {
        int index;
        const char* caption;
        const char* value;
        int x, y;
        bool rightAligned;
    };
    // The two "Ratio:" rows are the only ones whose values are not right-aligned. Left-column rows
    // sit at 58, 86, 128, 166, 194 and 236, and right-column rows step by 28 from 58.
    const Row rows[] = {
        {4, QT_TR_NOOP("Games Started"), "lblGamesStarted", kLeftCaptionX, 58, true},
        {0, QT_TR_NOOP("Games Finished"), "lblGamesFinished", kLeftCaptionX, 58 + kLineHeight, true},
        {1, QT_TR_NOOP("Ratio:"), "lblStartFinish", kLeftCaptionX, 128, false},
        {10, QT_TR_NOOP("Games Won"), "lblGamesWon", kLeftCaptionX, 166, true},
        {11, QT_TR_NOOP("Games Lost"), "lblGamesLost", kLeftCaptionX, 166 + kLineHeight, true},
        {12, QT_TR_NOOP("Ratio:"), "lblWinLoss", kLeftCaptionX, 236, false},
        {3, QT_TR_NOOP("Total Points Scored"), "lblTotalScore", kRightCaptionX, 58, true},
        {2, QT_TR_NOOP("Average Game Score"), "lblAverageGame", kRightCaptionX, 58 + kLineHeight, true},
        {8, QT_TR_NOOP("Total Blocks Cleared"), "lblBlocksCleared", kRightCaptionX, 58 + 2 * kLineHeight, true},
        {16, QT_TR_NOOP("Total Times Cleared"), "lblTimesCleared", kRightCaptionX, 58 + 3 * kLineHeight, true},
        {7, QT_TR_NOOP("Average Streak"), "lblAverageStreak", kRightCaptionX, 58 + 4 * kLineHeight, true},
        {6, QT_TR_NOOP("Longest Streak"), "lblLongStreak", kRightCaptionX, 58 + 5 * kLineHeight, true},
        {20, QT_TR_NOOP("Total Blocks Left"), "lblBlocksLeft", kRightCaptionX, 58 + 6 * kLineHeight, true},
        {22, QT_TR_NOOP("Average Left"), "lblAverageLeft", kRightCaptionX, 58 + 7 * kLineHeight, true},
    };
    for (const Row& row : rows) {
        // A row's column is known from its caption x. The caption is 164 pixels wide on the left
        // and 190 on the right.
        const bool left = row.x == kLeftCaptionX;
        AddDialogLabel(*this, QStringLiteral("lblb%1").arg(row.index), tr(row.caption), kWhite,
                 QRect(row.x, row.y, left ? kLeftValueX - kLeftCaptionX : kRightValueX - kRightCaptionX, kLineHeight));
        AddValue(row.value, left ? kLeftValueX : kRightValueX, row.y, row.rightAligned);
    }
    // This divider sits under "Games Finished" at y = 58 + 56 + 6 = 120, above the ratio row at
    // 128. It spans 180 + 94 - 16 = 258 pixels.
    AddDialogLine(*this, QRect(kLeftCaptionX, 58 + 2 * kLineHeight + 6, kLeftValueX + kValueWidth - kLeftCaptionX, 2),
                  kDarkRed);
    // The second divider sits at y = 166 + 56 + 6 = 228, between "Games Lost" and its ratio at
    // 236.
    AddDialogLine(*this, QRect(kLeftCaptionX, 166 + 2 * kLineHeight + 6, kLeftValueX + kValueWidth - kLeftCaptionX, 2),
                  kDarkRed);

    auto* reset = new QPushButton(tr("&Reset"), this);
    reset->setObjectName(QStringLiteral("cmdReset"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Standard buttons, unlike the other dialogs' flat coloured ones: the
    // desktop's own look, with its focus frame and pressed state.
    for (QPushButton* button : {reset, close}) button->setAutoDefault(false);
    reset->setGeometry(16, 296, 110, 30);
    close->setGeometry(136, 296, 110, 30);
    // Reset only asks for confirmation here. The counters themselves are changed by whatever is
    // connected to ResetRequested.
    connect(reset, &QPushButton::clicked, this, &StatisticsWindow::AskToReset);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The labels are filled once when the window is built, and again after each confirmed reset.
    Fill();
}

// Fill looks each label up in values_ by this same name, so the value names in the rows table and
// in Fill have to match.
QLabel* StatisticsWindow::AddValue(const char* name, int x, int y, bool rightAligned) {
    QLabel* label = AddDialogLabel(*this, QString::fromLatin1(name), {}, kWhite, QRect(x, y, kValueWidth, kLineHeight));
    if (rightAligned) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_[QString::fromLatin1(name)] = label;
    return label;
}

// Every call recomputes the figures from counters_, so after a reset the window shows the counters
// as they now stand, with no stale copy.
void StatisticsWindow::Fill() {
    picBlocks_->setPixmap(BlockStripPicture());
    const StatisticsFigures figures = ComputeFigures(counters_);
    const std::pair<const char*, const QString*> shown[] = {
        {"lblGamesStarted", &figures.GamesStarted},   {"lblGamesFinished", &figures.GamesFinished},
        {"lblGamesWon", &figures.GamesWon},           {"lblGamesLost", &figures.GamesLost},
        {"lblBlocksCleared", &figures.BlocksCleared}, {"lblTimesCleared", &figures.TimesCleared},
        {"lblLongStreak", &figures.LongStreak},       {"lblBlocksLeft", &figures.BlocksLeft},
        {"lblTotalScore", &figures.TotalScore},       {"lblStartFinish", &figures.StartFinish},
        {"lblWinLoss", &figures.WinLoss},             {"lblAverageGame", &figures.AverageGame},
        {"lblAverageStreak", &figures.AverageStreak}, {"lblAverageLeft", &figures.AverageLeft},
    };
    // Each label gets its text from the figures through this name-to-field table.
    for (const auto& [name, text] : shown) values_.at(QString::fromLatin1(name))->setText(*text);
}

void StatisticsWindow::AskToReset() {
    const MessageAnswer answer = messages_.ShowMessage(tr("Are you sure you want to reset your statistics??").toStdString(),
                                                       tr("Reset Stats?").toStdString(), MessageButtons::YesNo);
    // Any answer other than Yes, including closing the box, leaves the counters alone.
    if (answer != MessageAnswer::Yes) return;
    // The receiver shown below lives in the same thread, so Qt calls it directly. The counters are
    // reset and saved before Fill runs on the next line.
    emit ResetRequested();
    Fill();
}

// The window is the connection's context, so the connection ends with the window. The captured
// counters, state and saver are references and have to outlive the window.
void ResetCountersOnRequest(StatisticsWindow& window, LifetimeCounters& counters, const GameState& state,
                            SettingsSaver& saver) {
    QObject::connect(&window, &StatisticsWindow::ResetRequested, &window, [&counters, &state, &saver] {
        // The current in-progress flag is passed along to ResetStatistics together with the
        // counters.
        ResetStatistics(counters, state.GameInProgress);
        saver.SaveSettings();
    });
}

// The window is built on the stack and run modally. The reset connection exists only while this
// function runs.
void ShowStatistics(LifetimeCounters& counters, const GameState& state, SettingsSaver& saver, MessageBoxes& messages,
                    QWidget* parent) {
    StatisticsWindow window(counters, messages, parent);
    ResetCountersOnRequest(window, counters, state, saver);
    window.exec();
}

}  // namespace quandrelo
