#include "app/GameCommands.h"

#include <memory>
#include <optional>
#include <utility>

#include "display/MainWindow.h"
#include "display/QtBoardView.h"
#include "game/Game.h"
#include "records/ComfortSettings.h"

namespace quandrelo {

void ConnectGameCommands(MainWindow& window, Game& game) {
    QObject::connect(&window, &MainWindow::NewGameRequested, &window, [&game] { game.NewGame(); });
    QObject::connect(&window, &MainWindow::CellReleased, &window,
                     [&game](int column, int row) { game.ClickCell(column, row); });
    QObject::connect(&window, &MainWindow::SizeChosen, &window,
                     [&game](int size) { game.ChooseSize(static_cast<int16_t>(size)); });
    QObject::connect(&window, &MainWindow::BlockTypesChosen, &window, [&game](int types) { game.ChooseBlockTypes(types); });
    QObject::connect(&window, &MainWindow::SoundModeChosen, &window, [&game](int mode) { game.ChooseSoundMode(mode); });
    QObject::connect(&window, &MainWindow::AnimateToggled, &window, [&game](bool on) { game.SetAnimate(on); });
    QObject::connect(&window, &MainWindow::CompeteToggled, &window, [&game](bool on) { game.SetCompeteOnline(on); });
}

std::function<void()> ConnectGroupPreview(MainWindow& window, Game& game, QtBoardView& view, ComfortSettings& comforts) {
    auto restingOn = std::make_shared<std::optional<std::pair<int, int>>>();
    auto update = [restingOn, &game, &view, &comforts] {
        const auto& cell = *restingOn;
        const auto group = cell && comforts.GroupPreview() ? game.PreviewGroup(cell->first, cell->second) : std::nullopt;
        if (group)
            view.ShowGroupPreview(*group, cell->first, cell->second);
        else
            view.HideGroupPreview();
    };
    QObject::connect(&window, &MainWindow::CellReleased, &window, [&view] { view.HideGroupPreview(); });
    QObject::connect(&window, &MainWindow::PointerOverCell, &window, [restingOn, update](int column, int row) {
        *restingOn = std::make_pair(column, row);
        update();
    });
    QObject::connect(&window, &MainWindow::PointerLeftBoard, &window, [restingOn, &view] {
        restingOn->reset();
        view.HideGroupPreview();
    });
    QObject::connect(&window, &MainWindow::GroupPreviewToggled, &window, [update, &comforts](bool on) {
        comforts.SetGroupPreview(on);
        update();
    });
    return update;
}

}  // namespace quandrelo
