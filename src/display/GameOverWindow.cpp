// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/GameOverWindow.h"

#include <QEvent>
#include <QString>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "look/DialogLook.h"
#include "platform/FreshKeysOnly.h"

namespace quandrelo {

namespace {

// 5820 x 3315 twips at 15 twips a pixel.
constexpr int kWidth = 388;
// The window's height before ShowNotes adds rows below it.
constexpr int kHeight = 221;

// Four columns: caption, count, factor, points.
constexpr int kCaptionLeft = 6;
// The factor column ends at 300 and points start at 306; the red rule at kPointsLine (302) runs
// between them.
constexpr int kCaptionWidth = 170;
constexpr int kCountLeft = 176;
constexpr int kCountWidth = 56;
constexpr int kFactorLeft = 234;
constexpr int kFactorWidth = 66;
constexpr int kPointsLeft = 306;
constexpr int kPointsWidth = 74;
constexpr int kPointsLine = 302;

// Four rows of 26 from 44 fill to 148, between the heading rule at 38 and the bottom rule at 152;
// the total and the buttons start at 158.
constexpr int kHeadingTop = 8;
constexpr int kRowHeight = 26;
constexpr int kFirstRowTop = 44;
constexpr int kBottomTop = 158;
constexpr int kHeadingLine = 38;
constexpr int kBottomLine = 152;

// The notes below the figures.
constexpr int kNoteLineHeight = 22;
constexpr int kNoteButtonHeight = 30;
constexpr int kNoteMargin = 8;

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Row 0 starts at 44, row 3 at 44 + 3 * 26 = 122.
QRect Cell(int left, int width, int row) { return QRect(left, kFirstRowTop + row * kRowHeight, width, kRowHeight); }

QString Number(int32_t value) { return QString::number(value); }

}  // namespace

// Only the labels changed later are kept in fields; ShowFigures finds the rest by object name, so
// the names given here and there must match.
GameOverDialog::GameOverDialog(SoundEvents& sounds, QWidget* owner) : QDialog(owner), sounds_(sounds) {
    setObjectName(QStringLiteral("frmGameOver"));
    // It opens at the end of a turn the player may still be holding a key for.
    IgnoreAutoRepeatedKeys(*this);
    setWindowTitle(tr("Game Results"));
    ApplyDialogLook(*this, kWidth, kHeight);

    AddDialogLabel(*this, QStringLiteral("Label2"), tr("Game Results:"), kDarkRed,
                   QRect(kCaptionLeft, kHeadingTop, 130, 28), Qt::AlignCenter);
    // Ends 4 pixels short of the points rule: 302 - 4 - 136 = 162 wide.
    complete_ = AddDialogLabel(*this, QStringLiteral("lblComplete"), QString(), kWhite,
                               QRect(136, kHeadingTop, kPointsLine - 4 - 136, 28), kRight);
    AddDialogLabel(*this, QStringLiteral("lblScoreDef5"), tr("Points"), kDarkRed,
                   QRect(kPointsLeft, kHeadingTop, kPointsWidth, 28), kRight);

    const QString captions[4] = {tr("Blocks Cleared:"), tr("Blocks Remaining:"), tr("Complete Bonus:"),
                                 tr("Remaining One Bombs:")};
    for (int row = 0; row < 4; ++row)
        AddDialogLabel(*this, QStringLiteral("lblScoreDef%1").arg(row), captions[row], kWhite,
                       Cell(kCaptionLeft, kCaptionWidth, row), kLeft);

    AddDialogLabel(*this, QStringLiteral("lblCleared"), QString(), kWhite, Cell(kCountLeft, kCountWidth, 0), kRight);
    // Rows 0 and 1 have fixed factors; row 2's YES or NO and row 3's multiplier are written by
    // ShowFigures.
    AddDialogLabel(*this, QStringLiteral("Label1"), QStringLiteral("---->"), kGreen, Cell(kFactorLeft, kFactorWidth, 0),
                   kRight);
    AddDialogLabel(*this, QStringLiteral("lblClearedPoints"), QString(), kGreen, Cell(kPointsLeft, kPointsWidth, 0),
                   kRight);

    AddDialogLabel(*this, QStringLiteral("lblRemaining"), QString(), kWhite, Cell(kCountLeft, kCountWidth, 1), kRight);
    AddDialogLabel(*this, QStringLiteral("Label3"), QStringLiteral("X -20"), kDarkRed,
                   Cell(kFactorLeft, kFactorWidth, 1), kRight);
    AddDialogLabel(*this, QStringLiteral("lblRemainingPoints"), QString(), kDarkRed, Cell(kPointsLeft, kPointsWidth, 1),
                   kRight);

    AddDialogLabel(*this, QStringLiteral("lblWinBonusf"), QString(), kWhite, Cell(kCountLeft, kCountWidth, 2), kRight);
    winBonus_ = AddDialogLabel(*this, QStringLiteral("lblWinBonus"), QString(), kGreen,
                               Cell(kFactorLeft, kFactorWidth, 2), kRight);
    AddDialogLabel(*this, QStringLiteral("lblBonusPoints"), QString(), kGreen, Cell(kPointsLeft, kPointsWidth, 2),
                   kRight);

    AddDialogLabel(*this, QStringLiteral("lblOneBombs"), QString(), kWhite, Cell(kCountLeft, kCountWidth, 3), kRight);
    AddDialogLabel(*this, QStringLiteral("Label4"), QString(), kGreen, Cell(kFactorLeft, kFactorWidth, 3), kRight);
    AddDialogLabel(*this, QStringLiteral("lblOneBombPoints"), QString(), kGreen, Cell(kPointsLeft, kPointsWidth, 3),
                   kRight);

    AddDialogLabel(*this, QStringLiteral("lblScoreDef4"), tr("Total:"), kDarkRed,
                   QRect(kFactorLeft - 20, kBottomTop, kFactorWidth + 20, 34), kRight, 14.25);
    AddDialogLabel(*this, QStringLiteral("lblTotal"), QString(), kWhite,
                   QRect(kPointsLeft - 10, kBottomTop, kPointsWidth + 10, 34), kRight, 14.25);

    // New Game sits at (10, 170) and OK at (118, 170); OK is the default button, and ShowFigures
    // may hide New Game.
    newGameButton_ = new QPushButton(tr("&New Game"), this);
    newGameButton_->setObjectName(QStringLiteral("cmdNewGame"));
    newGameButton_->setGeometry(kCaptionLeft + 4, kBottomTop + 12, 100, 30);
    ApplyButtonLook(*newGameButton_);
    connect(newGameButton_, &QPushButton::clicked, this, &GameOverDialog::PressNewGame);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(kCaptionLeft + 112, kBottomTop + 12, 80, 30);
    ApplyButtonLook(*ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void GameOverDialog::ShowFigures(const GameResult& result) {
    // Looks each label up, at every call, by the object name the constructor gave it.
    const auto setText = [this](const char* name, const QString& text) {
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text);
    };
    setText("lblWinBonusf", Number(result.CompleteBonus));
    setText("Label4", QStringLiteral("X ") + Number(result.OneBombValue));
    // The outcome borrows the colour of the factor column's arrow (won) or penalty (lost).
    const unsigned outcome = result.Complete ? kGreen : kDarkRed;
    complete_->setText(result.Complete ? tr("Quandrelo Complete!") : tr("Quandrelo Incomplete!"));
    winBonus_->setText(result.Complete ? tr("YES") : tr("NO"));
    // Kept for the sound played when the window becomes active, which happens after this, during
    // exec.
    won_ = result.Complete;
    SetLabelColour(*complete_, outcome);
    SetLabelColour(*winBonus_, outcome);
    setText("lblBonusPoints", Number(result.BonusPoints));
    setText("lblOneBombPoints", Number(result.OneBombPoints));
    setText("lblCleared", Number(result.BlocksCleared));
    setText("lblRemaining", Number(result.Remaining));
    setText("lblOneBombs", Number(result.OneBombs));
    setText("lblClearedPoints", Number(result.ClearedPoints));
    setText("lblRemainingPoints", Number(result.RemainingPoints));
    setText("lblTotal", Number(result.Total));
    newGameButton_->setVisible(result.NewGameOffered);
}

// Grows the window downward from the figures' height; `top` is where the next row goes. Example:
// an assisted game with a best total puts its lines at 221 and 243 and the buttons at 269, making
// the window 307 high; with neither line the buttons sit at 225 and the window is 263 high.
void GameOverDialog::ShowNotes(const GameResult& result, const ResultsNotes& notes) {
    int top = kHeight;
    const auto addNote = [this, &top](const char* name, const QString& text) {
        AddDialogLabel(*this, QString::fromLatin1(name), text, kWhite,
                       QRect(kCaptionLeft, top, kWidth - 2 * kCaptionLeft, kNoteLineHeight), kLeft, 10);
        top += kNoteLineHeight;
    };
    // A watched game's line takes the place of an assisted one's; at most one of the two is shown.
    if (result.Watched)
        addNote("lblHelped", tr("A watched game: it scores nothing and counts nothing."));
    else if (result.Assisted)
        addNote("lblHelped", tr("Assisted: it enters no high-score table and is not sent."));
    // Watched games get no best line; the praise needs a total strictly above the best.
    if (notes.BestTotal && !result.Watched)
        addNote("lblBestLine", (result.Total > *notes.BestTotal ? tr("Best line found: %1. You beat it!")
                                                                 : tr("Best line found: %1"))
                                   .arg(*notes.BestTotal));
    top += kNoteMargin / 2;

    auto* copy = new QPushButton(tr("&Copy Game Record"), this);
    copy->setObjectName(QStringLiteral("cmdCopyRecord"));
    copy->setGeometry(kCaptionLeft + 4, top, 150, kNoteButtonHeight);
    ApplyButtonLook(*copy);
    // Without this, focus on the button would make it the one Enter presses instead of OK.
    copy->setAutoDefault(false);
    // A copy shows nothing of itself: a word beside the button says it was made, then goes.
    auto* copied = AddDialogLabel(*this, QStringLiteral("lblCopied"), QString(), kWhite,
                                  QRect(kCaptionLeft + 306, top, kWidth - kCaptionLeft - 310, kNoteButtonHeight), kLeft,
                                  10);
    // The record is captured by value when the notes are shown, so every click copies the same
    // text.
    connect(copy, &QPushButton::clicked, this, [this, copied, record = notes.Record] {
        emit CopyRecordRequested(record);
        copied->setText(tr("Copied."));
        // The timer is tied to the label, so it does nothing once the dialog and its label are
        // gone.
        QTimer::singleShot(kConfirmationMs, copied, [copied] { copied->clear(); });
    });

    // The watch button appears only when a best line exists, and pressing it also closes the
    // window as accepted.
    if (notes.BestTotal) {
        auto* watch = new QPushButton(tr("&Watch Best Line"), this);
        watch->setObjectName(QStringLiteral("cmdWatchBest"));
        watch->setGeometry(kCaptionLeft + 162, top, 140, kNoteButtonHeight);
        ApplyButtonLook(*watch);
        watch->setAutoDefault(false);
        connect(watch, &QPushButton::clicked, this, [this] {
            emit WatchBestLineRequested();
            accept();
        });
    }
    // Sizing again repaints the backdrop to the new height and centres the taller window anew.
    ApplyDialogLook(*this, kWidth, top + kNoteButtonHeight + kNoteMargin);
}

// Plays on every activation, so coming back to this window from another one plays the sound again.
bool GameOverDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        sounds_.PlaySoundEvent(won_ ? "win" : "lose");
    return QDialog::event(event);
}

// The rules go over the base painting: a red upright at 302 from 8 to 188 and two dark-red lines
// the full width at 38 and 152, all above the notes.
void GameOverDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(FromBgr(kRed));
    painter.drawLine(kPointsLine, kHeadingTop, kPointsLine, kBottomTop + 30);
    painter.setPen(FromBgr(kDarkRed));
    painter.drawLine(0, kHeadingLine, width(), kHeadingLine);
    painter.drawLine(0, kBottomLine, width(), kBottomLine);
}

void GameOverDialog::PressNewGame() {
    // The next game is already running when the window closes: the rest of the
    // game's end works on it.
    emit NewGameRequested();
    accept();
}

// Each finished game gets a fresh dialog on the stack; its signals are forwarded as this object's
// own, and exec blocks until it closes. A destroyed owner leaves the pointer null, so the dialog
// then centres on the primary screen.
void GameOverWindow::ShowResults(const GameResult& result) {
    GameOverDialog dialog(sounds_, owner_);
    connect(&dialog, &GameOverDialog::NewGameRequested, this, &GameOverWindow::NewGameRequested);
    connect(&dialog, &GameOverDialog::CopyRecordRequested, this, &GameOverWindow::CopyRecordRequested);
    connect(&dialog, &GameOverDialog::WatchBestLineRequested, this, &GameOverWindow::WatchBestLineRequested);
    dialog.ShowFigures(result);
    dialog.ShowNotes(result, notes_.NotesForResults());
    dialog.exec();
}

}  // namespace quandrelo
