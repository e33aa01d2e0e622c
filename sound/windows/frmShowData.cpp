#include "sound/windows/frmShowData.h"

#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "sound/PictureViewer.h"
#include "sound/clsSound.h"

#include <QCloseEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

namespace talvix {

namespace {

constexpr int TextBack = 4540; // "Back"
constexpr int TextGoOn = 2644; // "Go on"
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 60;

int toPixelsX(int twips) {
    return int(std::lround(twips / the::basicData().TwipsPerPixelX));
}

int toPixelsY(int twips) {
    return int(std::lround(twips / the::basicData().TwipsPerPixelY));
}

} // namespace

frmShowData::frmShowData() : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmShowData"));
    setModal(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    cmdicGoBack = new QPushButton(this);
    cmdicGoBack->setObjectName(QStringLiteral("cmdicGoBack"));
    cmdicGoBack->setProperty("Tag", QString::number(TextBack));
    CmdicGoOn = new QPushButton(this);
    CmdicGoOn->setObjectName(QStringLiteral("CmdicGoOn"));
    CmdicGoOn->setProperty("Tag", QString::number(TextGoOn));
    connect(cmdicGoBack, &QPushButton::clicked, this, [this] { leave(false); });
    connect(CmdicGoOn, &QPushButton::clicked, this, [this] { leave(true); });
    the::texts().SetCaption(this);
    layOut();
}

frmShowData::~frmShowData() {
    forget(this);
}

void frmShowData::leave(bool goOn) {
    GoOn = goOn;
    hide();
    closedByButton_ = true;
}

void frmShowData::closeEvent(QCloseEvent* event) {
    if (closedByButton_) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
}

void frmShowData::layOut() {
    const int pictureHeight = std::max(0, height_ - pictureviewer::ButtonStrip);
    Image1->setGeometry(0, 0, toPixelsX(width_), toPixelsY(pictureHeight));
    const int top = toPixelsY(pictureHeight + (pictureviewer::ButtonStrip - ButtonHeight) / 2);
    cmdicGoBack->setGeometry(toPixelsX(ButtonGap), top, toPixelsX(ButtonWidth),
                             toPixelsY(ButtonHeight));
    CmdicGoOn->setGeometry(
        toPixelsX(std::max(width_ - ButtonWidth - ButtonGap, 2 * ButtonGap + ButtonWidth)), top,
        toPixelsX(ButtonWidth), toPixelsY(ButtonHeight));
    setFixedSize(toPixelsX(width_), toPixelsY(height_));
}

void frmShowData::place(int left, int top) {
    left_ = left;
    top_ = top;
    const QPoint at(toPixelsX(left), toPixelsY(top));
    move(page_ ? page_->mapToGlobal(at) : at);
}

void frmShowData::SetSource(const QString& file, int top, int left) {
    file_ = file;
    if (pictureviewer::isPicture(file)) {
        QImageReader reader(file);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            // Nothing to show: the pupil still answers go back or go on.
            logging::log(
                QStringLiteral("Picture not loaded: %1 (%2)").arg(file, reader.errorString()));
            Image1->clear();
        } else {
            Image1->setPixmap(QPixmap::fromImage(picture));
            const clsBasicData& b = the::basicData();
            width_ = int(std::lround(picture.width() * b.TwipsPerPixelX));
            height_ =
                int(std::lround(picture.height() * b.TwipsPerPixelY)) + pictureviewer::ButtonStrip;
            layOut();
        }
        place(left, top);
    }
    const clsBasicData& b = the::basicData();
    const pictureviewer::Place p =
        pictureviewer::keepOnPage(left, top, width_, height_, b.sw, b.sh);
    place(p.left, p.top);
    if (!missSound_.isEmpty()) the::sound().StartPlaying(missSound_);
    exec();
}

} // namespace talvix
