#include "display/windows/frmPicture.h"

#include "display/windows/WindowHelpers.h"
#include "platform/Paths.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace talvix::display {

namespace {
constexpr int MaxPixels = 4096; // a picture larger than this is cut down to it
}

frmPicture::frmPicture() : QWidget(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("frmPicture"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setScaledContents(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
}

bool frmPicture::load(const QString& file, int width, int height) {
    QPixmap pixmap(platform::paths::resolve(file));
    if (pixmap.isNull()) {
        picture_->clear();
        return false;
    }
    QSize size = pixmap.size();
    if (width > 0) size.setWidth(platform::twips::toPixels(width));
    if (height > 0) size.setHeight(platform::twips::toPixels(height));
    size = size.boundedTo(QSize(MaxPixels, MaxPixels)).expandedTo(QSize(1, 1));
    picture_->setPixmap(pixmap);
    picture_->setFixedSize(size);
    setFixedSize(size);
    return true;
}

void frmPicture::render(const PictureState& state) {
    if (!state.shown) {
        if (!isVisible()) return;
        setTopMost(*this, false);
        hide();
        return;
    }
    setWindowTitle(state.title);
    setTopMost(*this, true);
    if (!isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    showInFront(*this);
}

} // namespace talvix::display
