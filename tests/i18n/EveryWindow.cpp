// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/EveryWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

#include "display/BlockCountWindow.h"
#include "display/CodeEntryWindow.h"
#include "display/GameOverWindow.h"
#include "display/MainWindow.h"
#include "game/GameRecord.h"
#include "game/GameResult.h"
#include "look/DefaultPictures.h"
#include "online/AboutWindow.h"
#include "online/CompeteSetupWindow.h"
#include "records/HighScoreEntryWindow.h"
#include "records/HighScoresWindow.h"
#include "records/StatisticsWindow.h"
#include "sets/PlimSetBrowser.h"

namespace quandrelo::testing {

namespace {

// A finished game with every figure at its widest.
GameResult WidestResult(bool complete) {
    // The second figure is 0 for a complete game and 1176 otherwise; every other figure is the
    // same in both results windows.
    GameResult result = ComputeResult(complete, complete ? 0 : 1176, 5, 7, 42, 28, 1000000, 7);
    // Set after ComputeResult, so both results windows also get the assisted case.
    result.Assisted = true;
    return result;
}

// The figures and the notes come from one result, figures first; the notes get a sample game
// record and a figure one below the result's total.
std::unique_ptr<QWidget> Results(SoundEvents& sounds, bool complete) {
    auto dialog = std::make_unique<GameOverDialog>(sounds);
    const GameResult result = WidestResult(complete);
    dialog->ShowFigures(result);
    dialog->ShowNotes(result, ResultsNotes{QStringLiteral("M4-7XK2-91Q2:5B5A"), result.Total - 1});
    return dialog;
}

}  // namespace

// These members outlive each call of Make, and every window Make builds reads or writes them, so
// they must stay alive as long as the windows do.
EveryWindow::EveryWindow() {
    state_.SizeOption = 5;
    // A keen player's years of games: the figures' boxes hold eight digits,
    // in every language alike.
    counters_.GamesStarted = 123456;
    counters_.GamesCompleted = 120000;
    counters_.GamesWon = 100000;
    counters_.BlocksCleared = 98765432;
    counters_.ClearTimes = 9876543;
    counters_.LongestStreak = 1176;
    counters_.BlocksLeft = 1234567;
    counters_.TotalGameScore = 87654321;
    // Ranks and sizes count from 1; every entry of every table gets a fifteen-letter name and an
    // eight-digit score, so every row of the high scores window is as wide as it can be.
    for (int size = 1; size <= HighScoreTable::kSizes; ++size)
        for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank)
            highScores_.At(rank, size) = {std::string(15, 'W'), 99999999};
    // The temporary data folder gets a default plim set with an empty author file, so the set
    // browser made over this folder has a set to list.
    QDir(data_.path()).mkpath(QStringLiteral("plimsets/default"));
    QFile author(data_.path() + QStringLiteral("/plimsets/default/author.txt"));
    author.open(QIODevice::WriteOnly);
}

// Each call makes new widgets, in whatever language is installed at that moment, and hands them to
// the caller; none is ever shown.
std::vector<EveryWindow::Window> EveryWindow::Make() {
    std::vector<Window> windows;
    // Polishing applies style and fonts before the window is stored, so sizes measured later match
    // what a player would see.
    const auto add = [&windows](const char* name, std::unique_ptr<QWidget> widget) {
        widget->ensurePolished();
        windows.push_back({QString::fromLatin1(name), std::move(widget)});
    };
    add("frmMain", std::make_unique<MainWindow>(state_, options_));
    add("frmGameOver(complete)", Results(fake_, true));
    add("frmGameOver(incomplete)", Results(fake_, false));
    add("frmStatistics", std::make_unique<StatisticsWindow>(counters_, fake_));
    add("frmHighScores", std::make_unique<HighScoresWindow>(state_, highScores_));
    add("frmHighScore", std::make_unique<HighScoreEntryWindow>(options_, fake_));
    add("frmCompeteSetup", std::make_unique<CompeteSetupWindow>(options_));
    add("frmAbout", std::make_unique<AboutWindow>(QStringLiteral("http://localhost:5580"), QUrl(), QUrl()));
    add("frmLoadPlim",
        std::make_unique<PlimSetBrowser>(data_.path() + u'/', options_, files_, static_cast<MessageBoxes&>(fake_)));
    // All seven block pictures point at the one default strip.
    std::array<const QImage*, 7> sprites{};
    sprites.fill(&DefaultBlockStrip());
    add("frmBlockCount", std::make_unique<BlockCountWindow>(sprites, BlockCounts{}));
    // The game's commands word these two; the windows only show the words.
    const auto takeAll = [](const QString&) { return QString(); };
    // A one-line box; the window's name and its two texts come from here, not from the window.
    add("frmPlayBoard", std::make_unique<CodeEntryWindow>(
                            QStringLiteral("frmPlayBoard"), QCoreApplication::translate("quandrelo::GameCommands", "Play Board"),
                            QCoreApplication::translate("quandrelo::GameCommands", "Type or paste a board code:"),
                            CodeEntryWindow::Box::OneLine, takeAll, nullptr));
    // A box of several lines, given the longest record text the game accepts.
    add("frmWatchGame", std::make_unique<CodeEntryWindow>(
                            QStringLiteral("frmWatchGame"), QCoreApplication::translate("quandrelo::GameCommands", "Watch a Game"),
                            QCoreApplication::translate("quandrelo::GameCommands", "Paste a game record:"),
                            CodeEntryWindow::Box::Several, takeAll, nullptr, kLongestGameRecordText));
    // The message boxes' buttons are Qt's own, in Qt's translation.
    auto question = std::make_unique<QMessageBox>();
    question->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    add("msgYesNoCancel", std::move(question));
    return windows;
}

// The window's title comes first, then every label and every button in the order findChildren
// gives, then the menus; labels and buttons without text are left out.
std::vector<QString> TextsOf(const QString& window, QWidget& widget) {
    std::vector<QString> texts{window + QStringLiteral(": ") + widget.windowTitle()};
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.push_back(window + u'/' + label->objectName() + QStringLiteral(": ") + label->text());
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.push_back(window + u'/' + button->objectName() + QStringLiteral(": ") + button->text());
    // Only the first menu bar found is read.
    if (const QMenuBar* bar = widget.findChild<QMenuBar*>()) {
        std::vector<std::pair<QString, const QMenu*>> menus;
        for (const QAction* top : bar->actions())
            if (top->menu()) menus.emplace_back(window, top->menu());
        // The menus are visited as a queue, so every menu on one level is listed before the
        // submenus found in it. Each entry's path joins its parent menu's path and object name,
        // e.g. "frmMain/<menu>/<entry>".
        while (!menus.empty()) {
            const auto [path, menu] = menus.front();
            menus.erase(menus.begin());
            const QString here = path + u'/' + menu->objectName();
            texts.push_back(here + QStringLiteral(": ") + menu->title());
            for (const QAction* action : menu->actions()) {
                // Separators have no text to list.
                if (action->isSeparator()) continue;
                // A submenu is queued, not listed here; its title and entries are written when it
                // comes off the queue.
                if (action->menu()) {
                    menus.emplace_back(here, action->menu());
                    continue;
                }
                texts.push_back(here + u'/' + action->objectName() + QStringLiteral(": ") + action->text());
            }
        }
    }
    return texts;
}

}  // namespace quandrelo::testing
