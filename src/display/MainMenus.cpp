// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/MainMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "game/SizeTable.h"

namespace quandrelo {

namespace {

// Builds the File, Options and Help menus onto a menu bar and hands back a MainMenus record that
// points at every menu and entry it made. Every menu, entry and separator gets its name as
// objectName, so MainWindow::MenuEntry and tests can find it with findChild. Captions kept in
// arrays are only marked with QT_TRANSLATE_NOOP, and Caption translates them in the same
// "MainMenus" context when the entries are built. The block, size, sound and plim set entries are
// checkable and sit in one QActionGroup per submenu, which keeps a single mark per group. All
// menus and groups are owned by the bar's parent widget.
QString Caption(const char* english) { return QCoreApplication::translate("MainMenus", english); }

// Adds a named entry to `menu`; the default empty key sequence means the entry gets no shortcut at
// all.
QAction* AddEntry(QMenu& menu, const char* name, const QString& caption, QKeySequence shortcut = {}) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// Separators are actions too, so naming them lets findChild reach them like any other entry.
void AddSeparator(QMenu& menu, const char* name) { menu.addSeparator()->setObjectName(QString::fromLatin1(name)); }

// The menu and its menuAction share one name, so a lookup of QAction by that name (for example
// "mnuThemes") finds the submenu's entry. The menu's owner is the window widget rather than the
// bar.
QMenu* AddMenu(QWidget& parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Radio entries: one mark at a time. The handlers put the mark where the
// option says, so a refused choice can leave it where it was.
QAction* AddRadio(QMenu& menu, QActionGroup& group, const QString& name, const QString& caption) {
    // The mark stays single only through the QActionGroup, which is exclusive by default; the
    // action itself is just made checkable.
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    group.addAction(action);
    return action;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar& bar) {
    MainMenus menus;
    // The bar must already have a parent widget (as QMainWindow::menuBar() gives), since it is
    // dereferenced without a check; every menu and group is created under that widget.
    QWidget& owner = *bar.parentWidget();

    menus.file = AddMenu(owner, "mnuFile", QCoreApplication::translate("MainMenus", "&File"));
    menus.newGame = AddEntry(*menus.file, "mnuNewGame", QCoreApplication::translate("MainMenus", "&New Game"),
                             Qt::Key_F2);
    menus.multiplayer = AddEntry(*menus.file, "mnuMultiplayer",
        QCoreApplication::translate("MainMenus", "&Multiplayer"));
    // Multiplayer is built but hidden, so it still exists under its name for code that looks it
    // up.
    menus.multiplayer->setVisible(false);
    AddSeparator(*menus.file, "mnus144");
    menus.copyCode = AddEntry(*menus.file, "mnuCopyCode",
        QCoreApplication::translate("MainMenus", "&Copy Board Code"), QKeySequence::Copy);
    menus.playBoard = AddEntry(*menus.file, "mnuPlayBoard",
        QCoreApplication::translate("MainMenus", "&Play Board..."), Qt::CTRL | Qt::Key_B);
    menus.replayBoard =
        AddEntry(*menus.file, "mnuReplayBoard", QCoreApplication::translate("MainMenus", "&Replay This Board"),
                 Qt::CTRL | Qt::Key_R);
    menus.todaysBoard = AddEntry(*menus.file, "mnuTodaysBoard",
        QCoreApplication::translate("MainMenus", "&Today's Board"), Qt::CTRL | Qt::Key_T);
    AddSeparator(*menus.file, "mnusCodes");
    menus.undo = AddEntry(*menus.file, "mnuUndo", QCoreApplication::translate("MainMenus", "&Undo"),
                          Qt::CTRL | Qt::Key_Z);
    menus.redo = AddEntry(*menus.file, "mnuRedo", QCoreApplication::translate("MainMenus", "Re&do"),
                          Qt::CTRL | Qt::Key_Y);
    menus.hint = AddEntry(*menus.file, "mnuHint", QCoreApplication::translate("MainMenus", "H&int"), Qt::Key_H);
    menus.watchGame = AddEntry(*menus.file, "mnuWatchGame",
        QCoreApplication::translate("MainMenus", "Watch a &Game..."));
    AddSeparator(*menus.file, "mnusHelp");
    menus.viewHigh = AddEntry(*menus.file, "mnuViewHigh", QCoreApplication::translate("MainMenus", "&High Scores"),
                              Qt::Key_F6);
    menus.top50 = AddEntry(*menus.file, "mnuTop50", QCoreApplication::translate("MainMenus", "&World Top 50"));
    menus.todaysTop50 = AddEntry(*menus.file, "mnuTodaysTop50",
        QCoreApplication::translate("MainMenus", "Today's Top &50"));
    menus.statistics = AddEntry(*menus.file, "mnuStatistics", QCoreApplication::translate("MainMenus", "&Statistics"));
    AddSeparator(*menus.file, "mnus2");
    menus.exit = AddEntry(*menus.file, "mnuExit", QCoreApplication::translate("MainMenus", "E&xit"));

    menus.options = AddMenu(owner, "mnuOptions", QCoreApplication::translate("MainMenus", "&Options"));
    QMenu* blockMenu = AddMenu(owner, "mnuBlock", QCoreApplication::translate("MainMenus", "&Blocks"));
    auto* blockGroup = new QActionGroup(&owner);
    // These five captions follow the loop below: index types - 3, so 3 types is caption 0 and 7
    // types is caption 4.
    const char* blockCaptions[5] = {
        QT_TRANSLATE_NOOP("MainMenus", "&3 Types"), QT_TRANSLATE_NOOP("MainMenus", "&4 Types (Default)"),
        QT_TRANSLATE_NOOP("MainMenus", "&5 Types"), QT_TRANSLATE_NOOP("MainMenus", "&6 Types"),
        QT_TRANSLATE_NOOP("MainMenus", "&7 Types")};
    // For types = 5, the entry goes to blocks[2], is named "mnuBlocks5" and shows the translated
    // "&5 Types". MainWindow relies on the same types - 3 indexing.
    for (int types = 3; types <= 7; ++types)
        menus.blocks[types - 3] = AddRadio(*blockMenu, *blockGroup, QStringLiteral("mnuBlocks%1").arg(types),
                                           Caption(blockCaptions[types - 3]));
    menus.options->addMenu(blockMenu);

    QMenu* sizeMenu = AddMenu(owner, "mnuSize", QCoreApplication::translate("MainMenus", "&Size"));
    auto* sizeGroup = new QActionGroup(&owner);
    const char* sizeCaptions[5] = {
        QT_TRANSLATE_NOOP("MainMenus", "&Small -- 12x8"), QT_TRANSLATE_NOOP("MainMenus", "&Medium -- 18x12 (Default)"),
        QT_TRANSLATE_NOOP("MainMenus", "&Large -- 24x16"), QT_TRANSLATE_NOOP("MainMenus", "&Huge -- 33X22"),
        QT_TRANSLATE_NOOP("MainMenus", "&GIGANTIC! -- 42X28")};
    // Options 1 to 5 fill sizes[0] to sizes[4] and are named "mnuSizes1" to "mnuSizes5"; option 2
    // is the caption marked as default.
    for (int option = 1; option <= 5; ++option)
        menus.sizes[option - 1] = AddRadio(*sizeMenu, *sizeGroup, QStringLiteral("mnuSizes%1").arg(option),
                                           Caption(sizeCaptions[option - 1]));
    menus.options->addMenu(sizeMenu);
    AddSeparator(*menus.options, "mnufsdio");

    menus.animate = AddEntry(*menus.options, "mnuAnimate", QCoreApplication::translate("MainMenus", "&Animate"));
    // Animate and Group Preview are independent toggles outside any group, so each carries its own
    // check state.
    menus.animate->setCheckable(true);
    menus.groupPreview = AddEntry(*menus.options, "mnuGroupPreview",
        QCoreApplication::translate("MainMenus", "&Group Preview"));
    menus.groupPreview->setCheckable(true);

    QMenu* soundMenu = AddMenu(owner, "mnuSound", QCoreApplication::translate("MainMenus", "&Sound"));
    auto* soundGroup = new QActionGroup(&owner);
    // The order fixes the indexes: sound[0] is All Sound, sound[1] Special Sounds Only and
    // sound[2] None. MainWindow maps a mode m to sound[m - 1].
    menus.sound = {AddRadio(*soundMenu, *soundGroup, QStringLiteral("mnuAllSound"),
                            QCoreApplication::translate("MainMenus", "&All Sound")),
                   AddRadio(*soundMenu, *soundGroup, QStringLiteral("mnuSpecialSound"),
                            QCoreApplication::translate("MainMenus", "&Special Sounds Only")),
                   AddRadio(*soundMenu, *soundGroup, QStringLiteral("mnuNoSound"),
                            QCoreApplication::translate("MainMenus", "&None"))};
    menus.options->addMenu(soundMenu);

    menus.themes = AddMenu(owner, "mnuThemes", QCoreApplication::translate("MainMenus", "&Plim Sets"));
    auto* themeGroup = new QActionGroup(&owner);
    // Object names go with the captions below by index, so the two arrays must stay in step.
    // MainWindow casts each index to PlimSetEntry, which ties this order to that enum, with Custom
    // as entry 7.
    const char* themeNames[8] = {"mnuThemeDefault", "mnuPlimAltern",  "mnuThemeBalls",    "mnuThemeBing",
                                 "mnuThemeLineUp",  "mnuThemeStars", "mnuThemeTriangle", "mnuThemeCustom"};
    // The built-in sets' names stay as they are in every language; a
    // translation may move their access keys, so each menu keeps its own.
    const char* themeCaptions[8] = {
        QT_TRANSLATE_NOOP("MainMenus", "ABCD Blocks (&Default)"), QT_TRANSLATE_NOOP("MainMenus", "&Alternative"),
        QT_TRANSLATE_NOOP("MainMenus", "&Balls"),                 QT_TRANSLATE_NOOP("MainMenus", "&Bing"),
        QT_TRANSLATE_NOOP("MainMenus", "&LineUp"),                QT_TRANSLATE_NOOP("MainMenus", "&Stars"),
        QT_TRANSLATE_NOOP("MainMenus", "&Triangles"),             QT_TRANSLATE_NOOP("MainMenus", "&Custom...")};
    // Entry i takes name themeNames[i] and the translation of themeCaptions[i]; all eight share
    // one group.
    for (int entry = 0; entry < 8; ++entry)
        menus.plimSets[entry] = AddRadio(*menus.themes, *themeGroup, QString::fromLatin1(themeNames[entry]),
                                         Caption(themeCaptions[entry]));
    // The themes menu is kept in the record as well as nested here, so the same QMenu can also pop
    // up on its own.
    menus.options->addMenu(menus.themes);
    AddSeparator(*menus.options, "mnudfa");

    // Compete Online is a plain checkable entry, while Competition Setup below only triggers.
    menus.compete = AddEntry(*menus.options, "mnuCompete", QCoreApplication::translate("MainMenus", "Compete Online"));
    menus.compete->setCheckable(true);
    menus.compSetup = AddEntry(*menus.options, "mnuCompSetup",
        QCoreApplication::translate("MainMenus", "Competition Setup..."));

    menus.help = AddMenu(owner, "mnuHelp", QCoreApplication::translate("MainMenus", "&Help"));
    menus.howToPlay = AddEntry(*menus.help, "mnuHowToPlay", QCoreApplication::translate("MainMenus", "&How to Play"),
                               Qt::Key_F1);
    AddSeparator(*menus.help, "mnus1");
    menus.about = AddEntry(*menus.help, "mnuAbout", QCoreApplication::translate("MainMenus", "&About"), Qt::Key_F12);

    // Only the three top menus go on the bar; the Blocks, Size, Sound and Plim Sets submenus reach
    // it through Options.
    bar.addMenu(menus.file);
    bar.addMenu(menus.options);
    bar.addMenu(menus.help);
    // The record holds only pointers; the menus and actions stay owned by the window widget.
    return menus;
}

}  // namespace quandrelo
