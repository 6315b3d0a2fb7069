// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QUrl;

namespace quandrelo {

// frmAbout: the credits, the home page and the built-in blocks. Its three
// links report a click through signals and the window stays open; the
// title bar's close box closes it. The two mail links say in their tool tips
// where they write to, or that they open nothing when no address is set.
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    // The mail targets are empty where no address is set.
    AboutWindow(const QString& homePageAddress, const QUrl& designerMail, const QUrl& artistMail,
                QWidget* parent = nullptr);

    static constexpr int kWidth = 380;
    static constexpr int kHeight = 300;

signals:
    void DesignerMailRequested();
    void ArtistMailRequested();
    void HomePageRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* AddLink(const QString& name, const QString& text, unsigned bgr, double points, int top);

    QLabel* designer_ = nullptr;
    QLabel* artist_ = nullptr;
    QLabel* homePage_ = nullptr;
};

}  // namespace quandrelo
