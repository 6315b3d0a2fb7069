// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include "game/Ports.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace quandrelo {

struct Options;
class SetFiles;

// frmLoadPlim: lists the set folders and previews the selected one. OK
// reports the chosen set; making it current is up to whoever listens.
class PlimSetBrowser final : public QDialog {
    Q_OBJECT
public:
    // `dataPath` is the folder that holds plimsets/ (see ProgramFolders),
    // ending in "/". Fills the list and preselects the current set.
    PlimSetBrowser(QString dataPath, const Options& options, const SetFiles& files, MessageBoxes& messages,
                   QWidget* owner = nullptr);

    // The test the "&Custom..." entry makes before it opens the browser:
    // false, once the player has been told, when the sets folder is missing.
    static bool SetsFolderListed(const QString& dataPath, const SetFiles& files, MessageBoxes& messages);

    // False when the sets folder could not be listed as the window loaded:
    // the player has been told, and the window is not to be shown.
    bool Filled() const { return filled_; }

    // The strip box as drawn last: the seven blocks of the previewed strip over
    // black, or the built-in strip.
    const QImage& StripPreview() const { return stripPreview_; }

signals:
    // OK (or Enter in the list): the selected folder's name in lowercase. The
    // window closes afterwards; with nothing selected (the current set is not
    // listed) it closes without choosing.
    void SetChosen(QString setName);
    // Get More, answered Yes: the page that offers more sets.
    void DownloadSiteRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidgetItem* SelectedItem() const;
    void Fill();
    void Preview();
    void ChooseSelected();
    void OfferDownloads();

    QString dataPath_;
    const Options& options_;
    const SetFiles& files_;
    MessageBoxes& messages_;
    bool filled_ = false;

    QListWidget* list_ = nullptr;
    QLabel* strip_ = nullptr;
    QLabel* background_ = nullptr;
    QLabel* author_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* skipped_ = nullptr;
    QImage stripPreview_;
};

}  // namespace quandrelo
