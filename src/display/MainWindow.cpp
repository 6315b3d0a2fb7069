#include "display/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include "display/BoardSurface.h"
#include "look/DefaultPictures.h"

namespace quandrelo {

namespace {

const QString kCaption = QStringLiteral("Quandrelo 1.5");

// The client area under the menu bar: a line along its top edge, then the board.
class ClientArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawLine(0, 0, width(), 0);
    }
};

// Four blocks of the built-in strip, two by two.
QIcon ProgramIcon() {
    const QImage& strip = DefaultBlockStrip();
    QPixmap icon(64, 64);
    icon.fill(Qt::black);
    QPainter painter(&icon);
    const int cell = 30;
    for (int type = 0; type < 4; ++type) {
        const QRect target((type % 2) * 32 + 1, (type / 2) * 32 + 1, cell, cell);
        painter.drawImage(target, strip, QRect(type * cell, 0, cell, cell));
    }
    painter.end();
    return QIcon(icon);
}

}  // namespace

MainWindow::MainWindow(GameState& state, Options& options, QWidget* parent)
    : QMainWindow(parent), state_(state), options_(options) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    endProgram = [] { QCoreApplication::exit(0); };

    menus_ = BuildMainMenus(*menuBar());
    client_ = new ClientArea(this);
    setCentralWidget(client_);
    board_ = new BoardSurface(client_);
    board_->setObjectName(QStringLiteral("picBack"));
    board_->move(kBoardMargin, kBoardMargin);
    connect(board_, &BoardSurface::ButtonReleased, this, &MainWindow::ReleasedOnBoard);
    connect(board_, &BoardSurface::CharacterTyped, this, [this](QChar character) {
        if (handleTypedKey) handleTypedKey(character);
    });
    ConnectMenus();
    FitToBoard();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::MenuEntry(const QString& name) const { return findChild<QAction*>(name); }

void MainWindow::ConnectMenus() {
    connect(menus_.newGame, &QAction::triggered, this, [this] {
        if (links_.game) links_.game->NewGame();
    });
    connect(menus_.viewHigh, &QAction::triggered, this, [this] { Call(showHighScores); });
    connect(menus_.top50, &QAction::triggered, this, [this] { Call(openWorldTop50); });
    connect(menus_.statistics, &QAction::triggered, this, [this] { Call(showStatistics); });
    connect(menus_.exit, &QAction::triggered, this, [this] { Call(endProgram); });
    for (int types = 3; types <= 7; ++types)
        connect(menus_.blocks[types - 3], &QAction::triggered, this, [this, types] { ChooseBlockTypes(types); });
    for (int option = 1; option <= 5; ++option)
        connect(menus_.sizes[option - 1], &QAction::triggered, this,
                [this, option] { ChooseSize(static_cast<int16_t>(option)); });
    for (int mode = 1; mode <= 3; ++mode)
        connect(menus_.sound[mode - 1], &QAction::triggered, this, [this, mode] { ChooseSoundMode(mode); });
    for (int entry = 0; entry < 7; ++entry)
        connect(menus_.plimSets[entry], &QAction::triggered, this,
                [this, entry] { ChoosePlimSet(static_cast<PlimSetEntry>(entry)); });
    connect(menus_.plimSets[7], &QAction::triggered, this, &MainWindow::ChooseCustomPlimSet);
    connect(menus_.animate, &QAction::triggered, this, &MainWindow::ToggleAnimate);
    connect(menus_.compete, &QAction::triggered, this, &MainWindow::ToggleCompete);
    connect(menus_.compSetup, &QAction::triggered, this, [this] { Call(showCompetitionSetup); });
    connect(menus_.howToPlay, &QAction::triggered, this, [this] { Call(openHowToPlay); });
    connect(menus_.about, &QAction::triggered, this, [this] { Call(showAbout); });
}

void MainWindow::Call(const std::function<void()>& command) {
    if (command) command();
}

void MainWindow::ShowSizeChecked(int16_t sizeOption) {
    for (int option = 1; option <= 5; ++option) menus_.sizes[option - 1]->setChecked(option == sizeOption);
}

void MainWindow::FitToBoard() {
    const QSize outer = board_->OuterSize();
    const QSize client(outer.width() + 2 * kBoardMargin, outer.height() + 2 * kBoardMargin);
    client_->setFixedSize(client);
    const int menuHeight = menuBar()->heightForWidth(client.width());
    setFixedSize(client.width(), client.height() + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
}

void MainWindow::SyncSoundMenu() {
    for (int mode = 1; mode <= 3; ++mode) menus_.sound[mode - 1]->setChecked(options_.SoundMode == mode);
}

void MainWindow::SyncBlockTypesMenu() {
    for (int types = 3; types <= 7; ++types) menus_.blocks[types - 3]->setChecked(state_.BlockTypes == types);
}

void MainWindow::SetAnimateChecked(bool checked) { menus_.animate->setChecked(checked); }

void MainWindow::SetCompeteChecked(bool checked) { menus_.compete->setChecked(checked); }

void MainWindow::CheckPlimSetEntry(PlimSetEntry entry) {
    for (size_t index = 0; index < menus_.plimSets.size(); ++index)
        menus_.plimSets[index]->setChecked(static_cast<PlimSetEntry>(index) == entry);
    checkedPlimSet_ = entry;
    plimSetMarked_ = true;
}

void MainWindow::ChooseBlockTypes(int types) {
    state_.BlockTypes = static_cast<uint8_t>(types);
    SyncBlockTypesMenu();
    if (links_.game) links_.game->NewGame();
}

void MainWindow::ChooseSize(int16_t sizeOption) {
    // The menu has already moved the mark; it stays on the old size unless the screen can show the new one.
    ShowSizeChecked(state_.SizeOption);
    if (!links_.game || !links_.game->CheckResolution(sizeOption)) return;
    state_.SizeOption = sizeOption;
    links_.game->ApplySizeOption();
    links_.game->NewGame();
}

void MainWindow::ChooseSoundMode(int mode) {
    options_.SoundMode = static_cast<uint8_t>(mode);
    SyncSoundMenu();
    Save();
}

void MainWindow::ChoosePlimSet(PlimSetEntry entry) {
    options_.PlimSetName = std::string(SetNameOf(entry));
    if (links_.loadPlimSet) links_.loadPlimSet();
    if (links_.view) links_.view->DrawBoard();
}

void MainWindow::ChooseCustomPlimSet() {
    // The browser moves the mark only when a set is chosen there.
    if (plimSetMarked_)
        CheckPlimSetEntry(checkedPlimSet_);
    else
        menus_.plimSets[7]->setChecked(false);
    Call(showPlimSetBrowser);
}

void MainWindow::ToggleAnimate(bool checked) {
    options_.Animate = checked;
    Save();
}

void MainWindow::ToggleCompete(bool checked) {
    options_.CompeteOnline = checked;
    Save();
}

void MainWindow::Save() {
    if (links_.settings) links_.settings->SaveSettings();
}

void MainWindow::ReleasedOnBoard(Qt::MouseButton button, QPointF position) {
    if (button == Qt::RightButton) {
        const QPoint inside = position.toPoint() + QPoint(BoardSurface::kBorder, BoardSurface::kBorder);
        menus_.themes->popup(board_->mapToGlobal(inside));
        return;
    }
    if (links_.game) links_.game->ReleaseOnBoard(position.x(), position.y());
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Activated();
    return QMainWindow::event(event);
}

void MainWindow::Activated() {
    if (options_.ShowSetupOnActivate && showCompetitionSetup) showCompetitionSetup();
    setWindowTitle(kCaption);
    if (links_.view) links_.view->DrawBoard();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing saves; "E&xit" leaves without this.
    Save();
    event->accept();
    Call(endProgram);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = TypedCharacters(*event);
    if (text.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (handleTypedKey)
        for (const QChar character : text) handleTypedKey(character);
}

}  // namespace quandrelo
