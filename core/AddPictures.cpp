// One button picture composed of two.
//
// flags bits 0-1: where the second picture goes beside the first
//   0 right of it, 1 below it, 2 left of it, 3 above it;
// flags bits 4-5: the second picture's size, its proportions kept
//   0 as high as the first (beside it) or as wide (above or below),
//   1 half of that, 2 three quarters of it, 3 its own size.
// The other bits are not used. The pictures are centred on each other
// across the direction they are joined in; the rest is transparent.
#include "core/clsGeneral.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace talvix {

namespace {

enum Where { Right = 0, Below = 1, Left = 2, Above = 3 };

int scaled(int length, double factor) {
    return std::max(1, static_cast<int>(std::lround(length * factor)));
}

// The size the second picture is drawn at.
QSize secondSize(const QSize& first, const QSize& second, int sizeCode, bool beside) {
    static constexpr double Fractions[] = {1.0, 0.5, 0.75};
    if (sizeCode == 3) return second;
    const double fraction = Fractions[sizeCode];
    if (beside) {
        const int h = scaled(first.height(), fraction);
        return QSize(scaled(second.width(), double(h) / second.height()), h);
    }
    const int w = scaled(first.width(), fraction);
    return QSize(w, scaled(second.height(), double(w) / second.width()));
}

struct Placing {
    QSize total;
    QRect first;
    QRect second;
};

// Where the two pictures go in the joined one.
Placing place(const QSize& one, const QSize& two, int where) {
    Placing p{QSize(), QRect(QPoint(), one), QRect(QPoint(), two)};
    if (where == Right || where == Left) {
        p.total = QSize(one.width() + two.width(), std::max(one.height(), two.height()));
        p.first.moveTop((p.total.height() - one.height()) / 2);
        p.second.moveTop((p.total.height() - two.height()) / 2);
        if (where == Right)
            p.second.moveLeft(one.width());
        else
            p.first.moveLeft(two.width());
    } else {
        p.total = QSize(std::max(one.width(), two.width()), one.height() + two.height());
        p.first.moveLeft((p.total.width() - one.width()) / 2);
        p.second.moveLeft((p.total.width() - two.width()) / 2);
        if (where == Below)
            p.second.moveTop(one.height());
        else
            p.first.moveTop(two.height());
    }
    return p;
}

} // namespace

QPixmap clsGeneral::AddPictures(const QPixmap& picture1, const QPixmap& picture2, int flags) const {
    if (picture1.isNull()) return picture2;
    if (picture2.isNull()) return picture1;
    const int where = flags & 3;
    const QSize one(picture1.width(), picture1.height());
    const QSize two = secondSize(one, QSize(picture2.width(), picture2.height()), (flags >> 4) & 3,
                                 where == Right || where == Left);
    const Placing at = place(one, two, where);
    QImage image(at.total, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(at.first, picture1);
    painter.drawPixmap(at.second, picture2);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace talvix
