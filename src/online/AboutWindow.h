#pragma once

#include <QDialog>

class QLabel;

namespace quandrelo {

// frmAbout: the credits, the home page and the built-in blocks. Its three
// links report a click through signals and the window stays open; the
// title bar's close box closes it.
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const QString& homePageAddress, QWidget* parent = nullptr);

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
