// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/AboutWindow.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

#include "ProgramVersion.h"
#include "look/DefaultPictures.h"
#include "look/DialogLook.h"

namespace quandrelo {

namespace {

// These match the built-in 300 x 30 block strip, which is shown at its own size.
constexpr int kStripWidth = 300;
constexpr int kStripHeight = 30;

// Each person's two texts whole, so that a translation can word them as its grammar needs.
struct MailTexts {
    const char* withAddress;  // %1: the address
    const char* withoutAddress;  // %1: the settings key that sets one
    const char* key;
};

// An empty target picks the text without an address, filled with the settings key. Otherwise the
// URL's path fills the text; for a mailto: URL that path is the address itself.
QString MailToolTip(const QUrl& target, const MailTexts& texts) {
    if (!target.isEmpty()) return AboutWindow::tr(texts.withAddress).arg(target.path());
    return AboutWindow::tr(texts.withoutAddress).arg(QString::fromLatin1(texts.key));
}

// QT_TRANSLATE_NOOP only marks these strings for the translation tools. The tr() call in
// MailToolTip looks them up at run time, so their context must be AboutWindow's own context.
constexpr MailTexts kDesignerMail{
    QT_TRANSLATE_NOOP("quandrelo::AboutWindow", "Write to the game designer at %1"),
    QT_TRANSLATE_NOOP("quandrelo::AboutWindow",
                      "No mail address is set for the game designer, so this opens nothing.\n"
                      "%1 in the [Online] section of the settings file sets one."),
    "DesignerMailAddress"};
constexpr MailTexts kArtistMail{
    QT_TRANSLATE_NOOP("quandrelo::AboutWindow", "Write to the graphics artist at %1"),
    QT_TRANSLATE_NOOP("quandrelo::AboutWindow",
                      "No mail address is set for the graphics artist, so this opens nothing.\n"
                      "%1 in the [Online] section of the settings file sets one."),
    "ArtistMailAddress"};

// A label exactly as wide as its text, centred across the window.
void CentreAcross(QLabel& label, int windowWidth, int top) {
    // adjustSize comes first so that width() is the text's width; otherwise the label would be
    // centred by its old size.
    label.adjustSize();
    label.move((windowWidth - label.width()) / 2, top);
}

}  // namespace

AboutWindow::AboutWindow(const QString& homePageAddress, const QUrl& designerMail, const QUrl& artistMail,
                         QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Quandrelo %1").arg(QString::fromLatin1(kProgramVersion)));
    ApplyDialogLook(*this, kWidth, kHeight);

    // The empty rect is a placeholder; CentreAcross sizes and places the label right after.
    QLabel* title =
        AddDialogLabel(*this, QStringLiteral("Label1"), tr("Quandrelo v %1").arg(QString::fromLatin1(kProgramVersion)),
                       kDarkRed, {}, Qt::AlignCenter, 15.75);
    CentreAcross(*title, kWidth, 20);

    designer_ = AddLink(QStringLiteral("lblKoltaby"), tr("Game Design: Koltaby"), kWhite, 12, 74);
    artist_ = AddLink(QStringLiteral("lblVendrass"), tr("Graphics: Vendrass"), kWhite, 12, 106);
    designer_->setToolTip(MailToolTip(designerMail, kDesignerMail));
    artist_->setToolTip(MailToolTip(artistMail, kArtistMail));
    // AddLink centres the link in its plain font. Underlining changes the font, so the label is
    // centred again below at the same top.
    homePage_ = AddLink(QStringLiteral("lblQuandrelo"), homePageAddress, kLightBlue, 11.25, 146);
    QFont underlined = homePage_->font();
    underlined.setUnderline(true);
    homePage_->setFont(underlined);
    CentreAcross(*homePage_, kWidth, 146);

    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Image1"));
    strip->setPixmap(QPixmap::fromImage(DefaultBlockStrip()));
    // The strip is centred: (380 - 300) / 2 puts its left edge at x = 40.
    strip->setGeometry((kWidth - kStripWidth) / 2, 192, kStripWidth, kStripHeight);

    QLabel* bottom = AddDialogLabel(*this, QStringLiteral("Label2"),
                                    tr("Clear the board, and mind the skull!"), kWhite, {}, Qt::AlignCenter);
    CentreAcross(*bottom, kWidth, 246);
}

QLabel* AboutWindow::AddLink(const QString& name, const QString& text, unsigned bgr, double points, int top) {
    QLabel* label = AddDialogLabel(*this, name, text, bgr, {}, Qt::AlignCenter, points);
    label->setCursor(Qt::PointingHandCursor);
    // The window filters each link's events, so a click on a plain QLabel reaches eventFilter
    // without any label subclass.
    label->installEventFilter(this);
    CentreAcross(*label, kWidth, top);
    return label;
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the release of the left button counts. The event is always passed on to the base
    // filter, so the label still receives it.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == designer_) emit DesignerMailRequested();
        if (watched == artist_) emit ArtistMailRequested();
        if (watched == homePage_) emit HomePageRequested();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quandrelo
