#include "look/DefaultPictures.h"

namespace quandrelo {

const QImage& DefaultBackground() {
    static const QImage picture = QImage(QStringLiteral(":/pictures/default-background.jpg"))
                                      .convertToFormat(QImage::Format_RGB32);
    return picture;
}

const QImage& DefaultBlockStrip() {
    static const QImage picture =
        QImage(QStringLiteral(":/pictures/default-blocks.bmp")).convertToFormat(QImage::Format_RGB32);
    return picture;
}

}  // namespace quandrelo
