// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HighScoresWindow.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "look/DialogLook.h"
#include "platform/FreshKeysOnly.h"

namespace quandrelo {

namespace {

// These are the window layout constants. Rank r's row starts at y = kFirstRowY + (r - 1) *
// kRowHeight, so rank 4 sits at 92 + 3 * 28 = 176.
constexpr int kWidth = 450;
constexpr int kFirstRowY = 92;
constexpr int kRowHeight = 28;

// This array is indexed by size option. Only indices 1..kSizes are ever read. QT_TRANSLATE_NOOP
// only marks the text for translation, and tr() translates it where it is used.
const char* const kSizeButtonNames[] = {
    "",
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Small"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Medium"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Large"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Huge"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Gigantic!"),
};
// The title names the size as the size table does.
const char* const kSizeTitles[] = {
    "",
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Quandrelo High Scores! -- Small"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Quandrelo High Scores! -- Medium"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Quandrelo High Scores! -- Large"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Quandrelo High Scores! -- Huge"),
    QT_TRANSLATE_NOOP("quandrelo::HighScoresWindow", "Quandrelo High Scores! -- GIGANTIC!"),
};

// autoDefault is off, so a focused button does not become the one that Return presses. Only Close
// is made default, further down.
QPushButton* AddButton(QWidget* parent, const QString& objectName, const QString& text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    ApplyButtonLook(*button);
    button->setAutoDefault(false);
    button->setGeometry(place);
    return button;
}

}  // namespace

HighScoresWindow::HighScoresWindow(const GameState& state, const HighScoreTable& table, QWidget* parent)
    : QDialog(parent), state_(state), table_(table) {
    setObjectName(QStringLiteral("frmHighScores"));
    // At a game's end it follows the name entry, with the key perhaps still held.
    IgnoreAutoRepeatedKeys(*this);
    setWindowTitle(tr("THE HIGH SCORES!"));
    ApplyDialogLook(*this, kWidth, 462);

    // The exclusive group gives each button its size as its id, and idClicked hands that id to
    // SelectSize.
    auto* sizes = new QButtonGroup(this);
    sizes->setExclusive(true);
    for (int size = 1; size <= HighScoreTable::kSizes; ++size) {
        QPushButton* button = AddButton(this, QStringLiteral("optSize%1").arg(size),
                                        tr(kSizeButtonNames[size]),
                                        QRect(10 + (size - 1) * 87, 12, 83, 30));
        button->setCheckable(true);
        sizes->addButton(button, size);
        // Slot 0 of optSize_ stays null. Every loop that uses it runs from 1.
        optSize_[static_cast<size_t>(size)] = button;
    }
    connect(sizes, &QButtonGroup::idClicked, this, &HighScoresWindow::SelectSize);

    AddDialogLabel(*this, QStringLiteral("lblPlayer0"), tr("PLAYER"), kDarkRed, QRect(60, 52, 200, 28));
    AddDialogLabel(*this, QStringLiteral("lblPlayer1"), tr("SCORE"), kDarkRed, QRect(270, 52, 160, 28),
             Qt::AlignRight | Qt::AlignVCenter);
    AddDialogLine(*this, QRect(10, 84, kWidth - 20, 2), kDarkRed);
    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
        const int y = kFirstRowY + (rank - 1) * kRowHeight;
        AddDialogLabel(*this, QStringLiteral("lbl1%1").arg(rank - 1), QStringLiteral("%1.").arg(rank), kWhite,
                 QRect(14, y, 42, kRowHeight));
        lblUser_[static_cast<size_t>(rank)] =
            AddDialogLabel(*this, QStringLiteral("lblUser%1").arg(rank), {}, kWhite, QRect(60, y, 210, kRowHeight));
        lblScore_[static_cast<size_t>(rank)] =
            AddDialogLabel(*this, QStringLiteral("lblScore%1").arg(rank), {}, kWhite, QRect(270, y, 160, kRowHeight),
                           Qt::AlignRight | Qt::AlignVCenter);
    }
    // This is the y just below the last rank row. With ten ranks it is 92 + 10 * 28 + 4 = 376, and
    // the buttons below are placed from it.
    const int belowRows = kFirstRowY + HighScoreTable::kRanks * kRowHeight + 4;
    AddDialogLine(*this, QRect(10, belowRows, kWidth - 20, 2), kDarkRed);

    QPushButton* viewList = AddButton(this, QStringLiteral("cmdViewList"), tr("&World Top 50!"),
                                      QRect(14, belowRows + 12, 205, 30));
    QPushButton* onlineOptions = AddButton(this, QStringLiteral("cmdOnlineOptions"), tr("&Online Options"),
                                           QRect(231, belowRows + 12, 205, 30));
    QPushButton* newGame = AddButton(this, QStringLiteral("cmdNewGame"), tr("&New Game"),
                                     QRect(14, belowRows + 50, 133, 30));
    QPushButton* reset =
        AddButton(this, QStringLiteral("cmdReset"), tr("&Reset List"), QRect(158, belowRows + 50, 133, 30));
    QPushButton* close =
        AddButton(this, QStringLiteral("cmdClose"), tr("&Close"), QRect(303, belowRows + 50, 133, 30));

    // This asks for the size in the game options, not the size currently shown in this window.
    connect(viewList, &QPushButton::clicked, this, [this] { emit WorldTop50Requested(state_.SizeOption); });
    connect(onlineOptions, &QPushButton::clicked, this, [this] {
        // The window hides first so that whatever answers OnlineOptionsRequested opens while it is
        // out of sight. accept() then closes it once that handler returns.
        hide();
        emit OnlineOptionsRequested();
        accept();
    });
    connect(newGame, &QPushButton::clicked, this, [this] {
        emit NewGameRequested();
        accept();
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        // The receiver empties the table. SelectSize then re-reads the now-empty list for the size
        // already on screen.
        emit ResetListRequested();
        SelectSize(currentSize_);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Return closes the table: the focus would otherwise start on the first
    // size button, whatever size is shown, and Return would press that.
    close->setDefault(true);
    close->setFocus();

    // A size option outside 1..kSizes opens on size 2, the same value currentSize_ starts with.
    const int opening = (state_.SizeOption >= 1 && state_.SizeOption <= HighScoreTable::kSizes) ? state_.SizeOption : 2;
    SelectSize(opening);
}

void HighScoresWindow::SelectSize(int size) {
    // Out-of-range ids are ignored, which leaves the shown size, title and rows unchanged.
    if (size < 1 || size > HighScoreTable::kSizes) return;
    currentSize_ = static_cast<int16_t>(size);
    for (int other = 1; other <= HighScoreTable::kSizes; ++other)
        ApplyButtonLook(*optSize_[static_cast<size_t>(other)], other == size ? 0x00000000u : kWhite);
    optSize_[static_cast<size_t>(size)]->setChecked(true);
    // Changing size retitles the window, replacing the generic title set in the constructor.
    setWindowTitle(tr(kSizeTitles[size]));

    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
        const HighScoreEntry& entry = table_.At(rank, size);
        // Both rank and size have to match. Entry 3 of size 2 is green only while size 2 is shown.
        const bool placedLast = rank == state_.LastHighRank && currentSize_ == state_.LastHighSize;
        QLabel& name = *lblUser_[static_cast<size_t>(rank)];
        QLabel& score = *lblScore_[static_cast<size_t>(rank)];
        name.setText(QString::fromStdString(entry.Name));
        // The score is shown as a plain integer with no grouping.
        score.setText(QString::number(entry.Score));
        SetLabelColour(name, placedLast ? kGreen : kWhite);
        SetLabelColour(score, placedLast ? kGreen : kWhite);
    }
}


}  // namespace quandrelo
