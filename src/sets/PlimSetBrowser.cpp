// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/PlimSetBrowser.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "game/GameState.h"
#include "look/DefaultPictures.h"
#include "look/DialogLook.h"
#include "platform/Surface.h"
#include "platform/TransBlt.h"
#include "sets/PlimSetPreview.h"
#include "sets/SetFiles.h"
#include "sets/SetFolders.h"

namespace quandrelo {

namespace {

// The layout in pixels (twips / 15).
constexpr int kWidth = 471;
// The window's own size in pixels, passed to ApplyDialogLook together with kWidth.
constexpr int kHeight = 345;
// The list and the two preview boxes; the strip preview image is made the size of kStripPlace, and
// the frame drawn around the background uses kBackgroundPlace too.
const QRect kListPlace(8, 24, 137, 251);
const QRect kStripPlace(248, 8, 209, 33);
const QRect kBackgroundPlace(160, 48, 300, 225);
constexpr int kStripPreviewWidth = 210;  // the seven blocks
// One block row of the strip; with kStripPreviewWidth the preview shows seven 30-pixel blocks.
constexpr int kSpriteHeight = 30;

constexpr unsigned kBlack = 0x00000000;

// Marked with QT_TRANSLATE_NOOP under the browser's context so tr() at the point of use finds the
// translation; SetsFolderListed and Fill show the same words.
const char* const kMissingFolderMessage = QT_TRANSLATE_NOOP(
    "quandrelo::PlimSetBrowser",
    "Your PlimSets directory is missing, you will need to re-install quandrelo to use different plimsets!");
const char* const kDownloadQuestion = QT_TRANSLATE_NOOP(
    "quandrelo::PlimSetBrowser",
    "You must be connected to the internet to download new Plim Sets, would you like to proceed?");

// The window was laid out for a narrow face: a regular sans at 9.75 points
// shows only about 31 of the author line's 40 characters, and a bold
// "Author:" runs into the name. A condensed sans at 8.25 points fits both.
QFont BrowserFont(bool bold) {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // Where the condensed face is not installed, the style hint lets Qt fall back to another sans
    // serif.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// Like AddDialogLabel, with the browser's narrow font set after whatever look that gives the
// label.
QLabel* AddBrowserLabel(QDialog& dialog, const QString& name, const QString& text, unsigned bgr, QRect place,
                        bool bold) {
    QLabel* label = AddDialogLabel(dialog, name, text, bgr, place);
    label->setFont(BrowserFont(bold));
    return label;
}

// Buttons are placed absolutely and never become the auto default, so a focused button does not
// take Enter; Enter in the list goes through eventFilter instead.
QPushButton* AddButton(QDialog& dialog, const QString& name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(name);
    ApplyButtonLook(*button);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

// QLabel shows pixmaps, so each preview image is converted just before it is set.
QPixmap Shown(const QImage& image) { return QPixmap::fromImage(image); }

// A list whose selection, once made, only moves to another entry. Qt's
// single-selection list clears it on Ctrl+click or Ctrl+Space, which would
// leave the preview of a set that OK no longer chooses.
class SetList final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Qt asks this for each click or key that would change the selection. A command carrying
    // Deselect becomes NoUpdate so the selection stays put, while a command that only clears and
    // selects, as a click on another row gives, passes through unchanged.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : command;
    }
};

}  // namespace

// Builds every widget at fixed places, then fills the list. The selection signal is connected only
// after Fill, so preselecting the current set there does not trigger Preview; the one Preview call
// at the end draws it once.
PlimSetBrowser::PlimSetBrowser(QString dataPath, const Options& options, const SetFiles& files, MessageBoxes& messages,
                               QWidget* owner)
    : QDialog(owner), dataPath_(std::move(dataPath)), options_(options), files_(files), messages_(messages) {
    setObjectName(QStringLiteral("frmLoadPlim"));
    setWindowTitle(tr("Load a Custom Plim Set"));
    ApplyDialogLook(*this, kWidth, kHeight);
    // This window alone has no backdrop picture: plain black.
    QPalette black = palette();
    black.setBrush(QPalette::Window, Qt::black);
    setPalette(black);

    AddBrowserLabel(*this, QStringLiteral("Label1"), tr("Available Plim Sets:"), kDarkRed,
                    QRect(8, 6, 152, 17), true);
    list_ = new SetList(this);
    list_->setObjectName(QStringLiteral("lstCustomSets"));
    list_->setGeometry(kListPlace);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets eventFilter see the list's key presses before the list handles them.
    list_->installEventFilter(this);

    AddBrowserLabel(*this, QStringLiteral("Label2_0"), tr("Preview:"), kDarkRed, QRect(168, 16, 70, 17),
                    true);
    // Top-left alignment on black keeps the strip where the box starts, with black showing
    // wherever the image does not reach.
    strip_ = new QLabel(this);
    strip_->setObjectName(QStringLiteral("picBlocks"));
    strip_->setGeometry(kStripPlace);
    strip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    strip_->setStyleSheet(QStringLiteral("background-color: black;"));

    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("picBack"));
    background_->setGeometry(kBackgroundPlace);
    // Stretches any background, whatever its size, to the 300 by 225 box.
    background_->setScaledContents(true);
    // Lies over the picture in the same rectangle; the transparent fill and pass-through mouse
    // events make it a border only.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(kBackgroundPlace);
    frame->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;").arg(FromBgr(kDarkRed).name()));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    AddBrowserLabel(*this, QStringLiteral("Label2_1"), tr("Author:"), kDarkRed, QRect(160, 280, 56, 17),
                    true);
    // Translated under the PlimSetPreview context, so these first texts match the ones Preview
    // later takes from PlimSetPreview.
    author_ = AddBrowserLabel(*this, QStringLiteral("lblAuthor"), QCoreApplication::translate("PlimSetPreview", "Anonymous"), kDarkRed,
                              QRect(216, 280, 241, 17), false);
    status_ = AddBrowserLabel(*this, QStringLiteral("lblStatus"), QCoreApplication::translate("PlimSetPreview", "All Plim Set Files Present!"),
                              kLightBlue, QRect(160, 312, 297, 17), false);
    // Shown only when some folder could not be listed, as a second status line.
    skipped_ = AddBrowserLabel(*this, QStringLiteral("lblSkipped"), QString(), kLightBlue, QRect(160, 329, 297, 15),
                               false);
    skipped_->hide();

    auto* getMore = AddButton(*this, QStringLiteral("cmdGetMore"), tr("&Get More!"), QRect(8, 280, 137, 25));
    auto* ok = AddButton(*this, QStringLiteral("cmdOK"), tr("&OK"), QRect(8, 312, 65, 25));
    auto* cancel = AddButton(*this, QStringLiteral("cmdCancel"), tr("&Cancel"), QRect(80, 312, 65, 25));
    connect(getMore, &QPushButton::clicked, this, &PlimSetBrowser::OfferDownloads);
    connect(ok, &QPushButton::clicked, this, &PlimSetBrowser::ChooseSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Made once at the strip box's size and redrawn on each Preview.
    stripPreview_ = MakeSurface(kStripPlace.width(), kStripPlace.height());
    Fill();
    connect(list_, &QListWidget::itemSelectionChanged, this, &PlimSetBrowser::Preview);
    // Only when Fill found and selected the current set; otherwise the boxes keep their first
    // texts and no pictures.
    if (SelectedItem()) Preview();
}

// Lists the folder only to learn whether it can be listed; the names themselves are thrown away.
bool PlimSetBrowser::SetsFolderListed(const QString& dataPath, const SetFiles& files, MessageBoxes& messages) {
    if (files.ListSetFolders(SetsRootOf(dataPath))) return true;
    messages.ShowMessage(tr(kMissingFolderMessage).toStdString(), "", MessageButtons::Ok);
    return false;
}

void PlimSetBrowser::Fill() {
    // On failure filled_ stays false, which Filled reports so the caller does not show the window,
    // and the list stays empty.
    const std::optional<SetFolderList> folders = files_.ListSetFolders(SetsRootOf(dataPath_));
    if (!folders) {
        messages_.ShowMessage(tr(kMissingFolderMessage).toStdString(), "", MessageButtons::Ok);
        return;
    }
    filled_ = true;
    // Already in the list's order: alphabetical without regard to case.
    list_->addItems(folders->names);
    // Names that are not UTF-8 are counted, not listed: a count of 3 shows "3 folders left out:
    // their names are not UTF-8".
    if (folders->namesNotText > 0) {
        skipped_->setText(folders->namesNotText == 1
                              ? tr("1 folder left out: its name is not UTF-8")
                              : tr("%n folders left out: their names are not UTF-8", nullptr,
                                   folders->namesNotText));
        skipped_->show();
    }
    // Matched without regard to case on both sides, so "Balls" in the options selects a folder
    // listed as "balls"; the first match wins.
    const QString current = QString::fromStdString(options_.PlimSetName).toLower();
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->text().toLower() == current) {
            list_->setCurrentRow(row);
            break;
        }
}

// Reads the folder again on every selection change, through files_, so nothing carries over from
// the entry shown before.
void PlimSetBrowser::Preview() {
    const QListWidgetItem* item = SelectedItem();
    if (!item) return;
    // The folder path ends in "/", as PreviewPlimSet requires.
    const QString folder = SetsRootOf(dataPath_) + item->text() + u'/';
    const PlimSetPreview preview = PreviewPlimSet(files_, folder);

    author_->setText(preview.Author);
    // A missing or unreadable background shows the built-in one instead.
    background_->setPixmap(Shown(preview.Background.isNull() ? DefaultBackground() : preview.Background));

    // The strip is drawn over black, as StripPreview promises; without the fill, the last set's
    // pixels could stay wherever the new drawing does not cover.
    FillBlack(stripPreview_, stripPreview_.rect());
    // A null strip, missing or unreadable, shows the built-in strip copied into the whole box.
    if (!preview.Strip.isNull())
        TransBlt(stripPreview_, 0, 0, kStripPreviewWidth, kSpriteHeight, preview.Strip);
    else
        CopyRect(stripPreview_, 0, 0, stripPreview_.width(), stripPreview_.height(), DefaultBlockStrip(), 0, 0);
    strip_->setPixmap(Shown(stripPreview_));

    status_->setText(preview.Status());
}

// The name is lowercased, so "Stars" arrives as "stars"; emit comes before accept(), so listeners
// run while the dialog is still open.
void PlimSetBrowser::ChooseSelected() {
    // With nothing selected the preview shows no set, so there is none to choose.
    if (const QListWidgetItem* item = SelectedItem()) emit SetChosen(item->text().toLower());
    accept();
}

// Any answer but Yes does nothing, and the dialog stays open either way.
void PlimSetBrowser::OfferDownloads() {
    if (messages_.ShowMessage(tr(kDownloadQuestion).toStdString(), "", MessageButtons::YesNo) != MessageAnswer::Yes) return;
    emit DownloadSiteRequested();
}

// Under single selection at most one item is selected, so the first is the only one.
QListWidgetItem* PlimSetBrowser::SelectedItem() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

// Enter in the list chooses as OK does; every other event, and any event for another object, goes
// on to QDialog's filter.
bool PlimSetBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseSelected();
            return true;  // the list never sees it
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quandrelo
