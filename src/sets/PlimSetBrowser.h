#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

#include "game/Ports.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace quandrelo {

struct Options;
class SetFiles;

// What choosing a set, or asking for more, leads to outside the browser.
struct PlimSetBrowserActions {
    std::function<void()> loadPlimSet;       // LoadPlimSet with Options::PlimSetName as set
    std::function<void()> drawBoard;
    std::function<void()> openDownloadSite;  // the web page that offers more sets
};

// frmLoadPlim: lists the set folders, previews the selected one and, on OK,
// makes it the current set.
class PlimSetBrowser final : public QDialog {
    Q_OBJECT
public:
    // `appPath` is the program's folder, ending in "/". Fills the list and
    // preselects the current set.
    PlimSetBrowser(QString appPath, Options& options, const SetFiles& files, MessageBoxes& messages,
                   PlimSetBrowserActions actions, QWidget* owner = nullptr);

    // The "&Custom..." entry: tells the player when the sets folder is missing,
    // else shows the browser modally and returns once it has closed.
    static void Open(const QString& appPath, Options& options, const SetFiles& files, MessageBoxes& messages,
                     PlimSetBrowserActions actions, QWidget* owner);

    // False when the sets folder could not be listed as the window loaded:
    // the player has been told, and the window is not to be shown.
    bool Filled() const { return filled_; }

    // The strip box as drawn last: the seven blocks of the previewed strip over
    // black, or the built-in strip.
    const QImage& StripPreview() const { return stripPreview_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidgetItem* SelectedItem() const;
    void Fill();
    void Preview();
    void ChooseSelected();
    void OfferDownloads();

    QString appPath_;
    Options& options_;
    const SetFiles& files_;
    MessageBoxes& messages_;
    PlimSetBrowserActions actions_;
    bool filled_ = false;

    QListWidget* list_ = nullptr;
    QLabel* strip_ = nullptr;
    QLabel* background_ = nullptr;
    QLabel* author_ = nullptr;
    QLabel* status_ = nullptr;
    QImage stripPreview_;
};

}  // namespace quandrelo
