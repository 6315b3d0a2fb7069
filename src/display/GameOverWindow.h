#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "game/GameResult.h"
#include "game/Ports.h"

class QLabel;
class QPushButton;

namespace quandrelo {

// frmGameOver: the figures of the game just finished, over the dialogs' backdrop.
class GameOverDialog final : public QDialog {
    Q_OBJECT
public:
    explicit GameOverDialog(SoundEvents& sounds, QWidget* owner = nullptr);

    // Writes every figure of `result` into the labels and hides New Game when
    // the total will enter the high scores.
    void ShowFigures(const GameResult& result);

signals:
    // New Game was pressed; the next game starts before the window closes.
    void NewGameRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PressNewGame();

    SoundEvents& sounds_;
    QLabel* complete_ = nullptr;
    QLabel* winBonus_ = nullptr;
    QPushButton* newGameButton_ = nullptr;
};

// The results window as the rules see it: a fresh dialog for each finished
// game, shown modally over the main window.
class GameOverWindow final : public QObject, public ResultsWindow {
    Q_OBJECT
public:
    GameOverWindow(SoundEvents& sounds, QWidget* owner) : sounds_(sounds), owner_(owner) {}

    void ShowResults(const GameResult& result) override;

signals:
    void NewGameRequested();

private:
    SoundEvents& sounds_;
    QPointer<QWidget> owner_;
};

}  // namespace quandrelo
