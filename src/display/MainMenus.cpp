// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/MainMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "game/SizeTable.h"

namespace quandrelo {

namespace {

QAction* AddEntry(QMenu& menu, const char* name, const QString& caption, QKeySequence shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

void AddSeparator(QMenu& menu, const char* name) { menu.addSeparator()->setObjectName(QString::fromLatin1(name)); }

QMenu* AddMenu(QWidget& parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Radio entries: one mark at a time. The handlers put the mark where the
// option says, so a refused choice can leave it where it was.
QAction* AddRadio(QMenu& menu, QActionGroup& group, const QString& name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    group.addAction(action);
    return action;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar& bar) {
    MainMenus menus;
    QWidget& owner = *bar.parentWidget();

    menus.file = AddMenu(owner, "mnuFile", QStringLiteral("&File"));
    menus.newGame = AddEntry(*menus.file, "mnuNewGame", QStringLiteral("&New Game"), Qt::Key_F2);
    menus.multiplayer = AddEntry(*menus.file, "mnuMultiplayer", QStringLiteral("&Multiplayer"));
    menus.multiplayer->setVisible(false);
    AddSeparator(*menus.file, "mnus144");
    menus.copyCode = AddEntry(*menus.file, "mnuCopyCode", QStringLiteral("&Copy Board Code"), QKeySequence::Copy);
    menus.playBoard = AddEntry(*menus.file, "mnuPlayBoard", QStringLiteral("&Play Board..."), Qt::CTRL | Qt::Key_B);
    menus.replayBoard =
        AddEntry(*menus.file, "mnuReplayBoard", QStringLiteral("&Replay This Board"), Qt::CTRL | Qt::Key_R);
    menus.todaysBoard = AddEntry(*menus.file, "mnuTodaysBoard", QStringLiteral("&Today's Board"), Qt::CTRL | Qt::Key_T);
    AddSeparator(*menus.file, "mnusCodes");
    menus.undo = AddEntry(*menus.file, "mnuUndo", QStringLiteral("&Undo"), Qt::CTRL | Qt::Key_Z);
    menus.redo = AddEntry(*menus.file, "mnuRedo", QStringLiteral("Re&do"), Qt::CTRL | Qt::Key_Y);
    menus.hint = AddEntry(*menus.file, "mnuHint", QStringLiteral("H&int"), Qt::Key_H);
    menus.watchGame = AddEntry(*menus.file, "mnuWatchGame", QStringLiteral("Watch a &Game..."));
    AddSeparator(*menus.file, "mnusHelp");
    menus.viewHigh = AddEntry(*menus.file, "mnuViewHigh", QStringLiteral("&High Scores"), Qt::Key_F6);
    menus.top50 = AddEntry(*menus.file, "mnuTop50", QStringLiteral("&World Top 50"));
    menus.todaysTop50 = AddEntry(*menus.file, "mnuTodaysTop50", QStringLiteral("Today's Top &50"));
    menus.statistics = AddEntry(*menus.file, "mnuStatistics", QStringLiteral("&Statistics"));
    AddSeparator(*menus.file, "mnus2");
    menus.exit = AddEntry(*menus.file, "mnuExit", QStringLiteral("E&xit"));

    menus.options = AddMenu(owner, "mnuOptions", QStringLiteral("&Options"));
    QMenu* blockMenu = AddMenu(owner, "mnuBlock", QStringLiteral("&Blocks"));
    auto* blockGroup = new QActionGroup(&owner);
    const char* blockCaptions[5] = {"&3 Types", "&4 Types (Default)", "&5 Types", "&6 Types", "&7 Types"};
    for (int types = 3; types <= 7; ++types)
        menus.blocks[types - 3] = AddRadio(*blockMenu, *blockGroup, QStringLiteral("mnuBlocks%1").arg(types),
                                           QString::fromLatin1(blockCaptions[types - 3]));
    menus.options->addMenu(blockMenu);

    QMenu* sizeMenu = AddMenu(owner, "mnuSize", QStringLiteral("&Size"));
    auto* sizeGroup = new QActionGroup(&owner);
    const char* sizeCaptions[5] = {"&Small -- 12x8", "&Medium -- 18x12 (Default)", "&Large -- 24x16",
                                   "&Huge -- 33X22", "&GIGANTIC! -- 42X28"};
    for (int option = 1; option <= 5; ++option)
        menus.sizes[option - 1] = AddRadio(*sizeMenu, *sizeGroup, QStringLiteral("mnuSizes%1").arg(option),
                                           QString::fromLatin1(sizeCaptions[option - 1]));
    menus.options->addMenu(sizeMenu);
    AddSeparator(*menus.options, "mnufsdio");

    menus.animate = AddEntry(*menus.options, "mnuAnimate", QStringLiteral("&Animate"));
    menus.animate->setCheckable(true);
    menus.groupPreview = AddEntry(*menus.options, "mnuGroupPreview", QStringLiteral("&Group Preview"));
    menus.groupPreview->setCheckable(true);

    QMenu* soundMenu = AddMenu(owner, "mnuSound", QStringLiteral("&Sound"));
    auto* soundGroup = new QActionGroup(&owner);
    menus.sound = {AddRadio(*soundMenu, *soundGroup, QStringLiteral("mnuAllSound"), QStringLiteral("&All Sound")),
                   AddRadio(*soundMenu, *soundGroup, QStringLiteral("mnuSpecialSound"),
                            QStringLiteral("&Special Sounds Only")),
                   AddRadio(*soundMenu, *soundGroup, QStringLiteral("mnuNoSound"), QStringLiteral("&None"))};
    menus.options->addMenu(soundMenu);

    menus.themes = AddMenu(owner, "mnuThemes", QStringLiteral("&Plim Sets"));
    auto* themeGroup = new QActionGroup(&owner);
    const char* themeNames[8] = {"mnuThemeDefault", "mnuPlimAltern",  "mnuThemeBalls",    "mnuThemeBing",
                                 "mnuThemeLineUp",  "mnuThemeStars", "mnuThemeTriangle", "mnuThemeCustom"};
    const char* themeCaptions[8] = {"ABCD Blocks (&Default)", "&Alternative", "&Balls",     "&Bing",
                                    "&LineUp",                "&Stars",       "&Triangles", "&Custom..."};
    for (int entry = 0; entry < 8; ++entry)
        menus.plimSets[entry] = AddRadio(*menus.themes, *themeGroup, QString::fromLatin1(themeNames[entry]),
                                         QString::fromLatin1(themeCaptions[entry]));
    menus.options->addMenu(menus.themes);
    AddSeparator(*menus.options, "mnudfa");

    menus.compete = AddEntry(*menus.options, "mnuCompete", QStringLiteral("Compete Online"));
    menus.compete->setCheckable(true);
    menus.compSetup = AddEntry(*menus.options, "mnuCompSetup", QStringLiteral("Competition Setup..."));

    menus.help = AddMenu(owner, "mnuHelp", QStringLiteral("&Help"));
    menus.howToPlay = AddEntry(*menus.help, "mnuHowToPlay", QStringLiteral("&How to Play"), Qt::Key_F1);
    AddSeparator(*menus.help, "mnus1");
    menus.about = AddEntry(*menus.help, "mnuAbout", QStringLiteral("&About"), Qt::Key_F12);

    bar.addMenu(menus.file);
    bar.addMenu(menus.options);
    bar.addMenu(menus.help);
    return menus;
}

}  // namespace quandrelo
