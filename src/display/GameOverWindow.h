// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "game/GameResult.h"
#include "game/Ports.h"

class QLabel;
class QPushButton;

namespace quandrelo {

// What the results window says below the game's figures.
struct ResultsNotes {
    QString Record;                    // the game's record, for Copy Game Record
    std::optional<int32_t> BestTotal;  // the best line found on the game's board
};

// Where the notes come from when a game ends.
class ResultsNotesSource {
public:
    virtual ~ResultsNotesSource() = default;
    virtual ResultsNotes NotesForResults() = 0;
};

// frmGameOver: the figures of the game just finished, over the dialogs' backdrop.
class GameOverDialog final : public QDialog {
    Q_OBJECT
public:
    explicit GameOverDialog(SoundEvents& sounds, QWidget* owner = nullptr);

    // Writes every figure of `result` into the labels and hides New Game when
    // the total will enter the high scores.
    void ShowFigures(const GameResult& result);
    // Below the figures, which stay where they are: a line for a game that was
    // helped or watched, the best line found, and the buttons that copy the
    // game's record and watch the best line.
    void ShowNotes(const GameResult& result, const ResultsNotes& notes);

signals:
    // New Game was pressed; the next game starts before the window closes.
    void NewGameRequested();
    void CopyRecordRequested(QString record);
    // Watch Best Line was pressed; the window closes.
    void WatchBestLineRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PressNewGame();

    SoundEvents& sounds_;
    QLabel* complete_ = nullptr;
    QLabel* winBonus_ = nullptr;
    bool won_ = false;
    QPushButton* newGameButton_ = nullptr;
};

// The results window as the rules see it: a fresh dialog for each finished
// game, shown modally over the main window.
class GameOverWindow final : public QObject, public ResultsWindow {
    Q_OBJECT
public:
    GameOverWindow(SoundEvents& sounds, ResultsNotesSource& notes, QWidget* owner)
        : sounds_(sounds), notes_(notes), owner_(owner) {}

    void ShowResults(const GameResult& result) override;

signals:
    void NewGameRequested();
    void CopyRecordRequested(QString record);
    void WatchBestLineRequested();

private:
    SoundEvents& sounds_;
    ResultsNotesSource& notes_;
    QPointer<QWidget> owner_;
};

}  // namespace quandrelo
