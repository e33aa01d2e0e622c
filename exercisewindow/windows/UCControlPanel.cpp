#include "exercisewindow/windows/UCControlPanel.h"
#include "exercisewindow/windows/MouseCodes.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "platform/Twips.h"
#include "sound/windows/PanelPictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace talvix {

using panellayout::Item;
namespace twips = platform::twips;

namespace {

constexpr int TextMixer = 2628;
constexpr int TextScore = 2667;
constexpr int TextContents = 2627;
constexpr int TextPrevious = 2630;
constexpr int TextNext = 2629;
constexpr int TextTecken = 2640;
constexpr int TextStop = 2615;
constexpr int TextCorrect = 1402;
constexpr int QuitPictureFlags = 59;
const QString WsrTag = QStringLiteral("WSR");

QColor colour(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QRect pixels(const panellayout::Box& b) {
    return {twips::toPixels(b.left), twips::toPixels(b.top), twips::toPixels(b.width),
            twips::toPixels(b.height)};
}

// Radians of the circle operation to the sixteenths of a degree of
// QPainter::drawPie.
int sixteenths(double radians) {
    return static_cast<int>(std::lround(radians * 180.0 / ScorePie::Pi * 16.0));
}

const char* itemName(Item item) {
    switch (item) {
    case Item::cmdOther:
        return "cmdOther";
    case Item::cmdBiglink:
        return "cmdBiglink";
    case Item::cmdNext0:
        return "cmdNext_0";
    case Item::cmdNext1:
        return "cmdNext_1";
    case Item::cmdMenu:
        return "cmdMenu";
    case Item::cmdAvsluta:
        return "cmdAvsluta";
    case Item::PictMixer:
        return "PictMixer";
    case Item::Cmdhelp:
        return "Cmdhelp";
    case Item::cmdChk:
        return "cmdChk";
    case Item::PictStat:
        return "PictStat";
    case Item::FraPoäng:
        return "FraPoäng";
    case Item::FrameTecken:
        return "FrameTecken";
    }
    return "";
}

} // namespace

// The pie drawn into the picture box's image, in twips of the box.
class UCControlPanel::PieSurface : public IPieSurface {
public:
    explicit PieSurface(QImage& image) : image_(image) {}
    void clear() override { image_.fill(Qt::transparent); }
    void outline(double x, double y, double radius) override {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle(x, y, radius));
    }
    void slice(double x, double y, double radius, double start, double end, int32_t fill) override {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(colour(fill));
        // Counter-clockwise from -start to -end, through 3 o'clock when the
        // end lies below the start.
        double span = start - end;
        if (span < 0) span += 2 * ScorePie::Pi;
        p.drawPie(circle(x, y, radius), sixteenths(-start), sixteenths(span));
    }

private:
    static QRectF circle(double x, double y, double radius) {
        const double px = twips::PerPixel;
        return {(x - radius) / px, (y - radius) / px, 2 * radius / px, 2 * radius / px};
    }
    QImage& image_;
};

UCControlPanel::UCControlPanel(QWidget* parent)
    : QFrame(parent), ownWorld_(std::make_unique<ProgramPanelWorld>()), rules_(*ownWorld_) {
    build();
}

UCControlPanel::UCControlPanel(QWidget* parent, IPanelWorld& world)
    : QFrame(parent), rules_(world) {
    build();
}

UCControlPanel::~UCControlPanel() = default;

QPushButton* UCControlPanel::button(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

void UCControlPanel::pressed(void (ControlPanel::*handler)()) {
    (rules_.*handler)();
    mirror();
}

void UCControlPanel::build() {
    setObjectName(QStringLiteral("ControlPanel1"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setMouseTracking(true);
    const auto make = [this](Item item) {
        QPushButton* b = button(QString::fromUtf8(itemName(item)), this);
        items_[static_cast<size_t>(item)] = b;
        return b;
    };
    QPushButton* other = make(Item::cmdOther);
    QPushButton* biglink = make(Item::cmdBiglink);
    QPushButton* previous = make(Item::cmdNext0);
    QPushButton* next = make(Item::cmdNext1);
    QPushButton* menu = make(Item::cmdMenu);
    QPushButton* quit = make(Item::cmdAvsluta);
    QPushButton* help = make(Item::Cmdhelp);
    QPushButton* check = make(Item::cmdChk);
    QFont arrows(QStringLiteral("MS Sans Serif"));
    arrows.setPointSizeF(13.5);
    arrows.setBold(true);
    previous->setFont(arrows);
    next->setFont(arrows);
    previous->setText(QStringLiteral("<"));
    next->setText(QStringLiteral(">"));
    for (auto [b, key] : {std::pair{menu, "Innehåll"},
                          {biglink, "BigLink"},
                          {help, "Help"},
                          {other, "Other"},
                          {check, "Check"},
                          {quit, "Close"}}) {
        b->setIcon(GetPicture(QString::fromUtf8(key)));
        b->setIconSize(QSize(33, 33));
    }

    auto* mixerBox = new QFrame(this);
    mixerBox->setObjectName(QStringLiteral("PictMixer"));
    items_[static_cast<size_t>(Item::PictMixer)] = mixerBox;
    mixer_ = button(QStringLiteral("cmdMixer"), mixerBox);
    mixer_->setIcon(GetPicture(QStringLiteral("Mixer")));
    mixer_->setIconSize(QSize(33, 33));
    stop_ = button(QStringLiteral("cmdBreak_1"), mixerBox);
    stop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    stop_->setGeometry(twips::toPixels(120), twips::toPixels(120), twips::toPixels(410),
                       twips::toPixels(345));
    stop_->hide();

    pieLabel_ = new QLabel(this);
    pieLabel_->setObjectName(QStringLiteral("PictStat"));
    items_[static_cast<size_t>(Item::PictStat)] = pieLabel_;
    pieSurface_ = std::make_unique<PieSurface>(pie_);

    auto* pointsFrame = new QGroupBox(this);
    pointsFrame->setObjectName(QStringLiteral("FraPoäng"));
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(7.5);
    pointsFrame->setFont(small);
    QPalette grey = pointsFrame->palette();
    grey.setColor(QPalette::WindowText, QColor(64, 64, 64));
    pointsFrame->setPalette(grey);
    items_[static_cast<size_t>(Item::FraPoäng)] = pointsFrame;
    points_ = new QLabel(QStringLiteral("0"), pointsFrame);
    points_->setObjectName(QStringLiteral("Lblpoints"));
    points_->setGeometry(twips::toPixels(60), twips::toPixels(240), twips::toPixels(690),
                         twips::toPixels(255));

    auto* teckenFrame = new QGroupBox(this);
    teckenFrame->setObjectName(QStringLiteral("FrameTecken"));
    items_[static_cast<size_t>(Item::FrameTecken)] = teckenFrame;
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSize(9);
    bold.setBold(true);
    for (int i = 0; i < panellayout::TeckenCount; ++i) {
        QPushButton* t = button(QStringLiteral("cmdTecken_%1").arg(i), teckenFrame);
        t->setFont(bold);
        t->setFocusPolicy(Qt::NoFocus);
        t->hide();
        connect(t, &QPushButton::pressed, this, [this, i] {
            rules_.teckenPressed(i);
            mirror();
        });
        tecken_[static_cast<size_t>(i)] = t;
    }

    connect(menu, &QPushButton::clicked, this, [this] { pressed(&ControlPanel::contents); });
    connect(previous, &QPushButton::clicked, this, [this] {
        rules_.step(true);
        mirror();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        rules_.step(false);
        mirror();
    });
    connect(quit, &QPushButton::clicked, this, [this] { ExitReq(); });
    connect(other, &QPushButton::clicked, this, [this] { pressed(&ControlPanel::otherMode); });
    connect(biglink, &QPushButton::clicked, this, [this] { pressed(&ControlPanel::link); });
    connect(check, &QPushButton::clicked, this, [this] { pressed(&ControlPanel::check); });
    connect(help, &QPushButton::clicked, this, [this] { pressed(&ControlPanel::help); });
    connect(stop_, &QPushButton::clicked, this, [this] { pressed(&ControlPanel::stopSound); });
    connect(mixer_, &QPushButton::clicked, this, [this] {
        rules_.mixer((QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0);
        mirror();
    });
    help->installEventFilter(this);
    for (QWidget* score : {static_cast<QWidget*>(pieLabel_), static_cast<QWidget*>(pointsFrame),
                           static_cast<QWidget*>(points_)})
        score->installEventFilter(this);
    translate();
    mirror();
}

QWidget* UCControlPanel::part(const QString& objectName) const {
    return findChild<QWidget*>(objectName);
}

QPixmap UCControlPanel::GetPicture(const QString& key) {
    static const QHash<QString, QString> files = {
        {QStringLiteral("BigLink"), QStringLiteral("biglink")},
        {QStringLiteral("Check"), QStringLiteral("check")},
        {QStringLiteral("Help"), QStringLiteral("help")},
        {QStringLiteral("Innehåll"), QStringLiteral("contents")},
        {QStringLiteral("Mixer"), QStringLiteral("mixer")},
        {QStringLiteral("Other"), QStringLiteral("other")},
        {QStringLiteral("Close"), QStringLiteral("close")},
        {QStringLiteral("Keys"), QStringLiteral("keys")}};
    const QString file = files.value(key);
    if (file.isEmpty()) return {};
    return QPixmap(QStringLiteral(":/controlpanel/") + file + QStringLiteral(".png"));
}

void UCControlPanel::Init() {
    rules_.Init();
    translate();
    mirror();
    move(twips::toPixels(rules_.left()), twips::toPixels(rules_.top()));
    hide();
}

void UCControlPanel::translate() {
    ITexts& t = the::texts();
    mixer_->setToolTip(t.tx(TextMixer));
    pieLabel_->setToolTip(t.tx(TextScore));
    items_[static_cast<size_t>(Item::cmdMenu)]->setToolTip(t.tx(TextContents));
    items_[static_cast<size_t>(Item::cmdNext0)]->setToolTip(t.tx(TextPrevious));
    items_[static_cast<size_t>(Item::cmdNext1)]->setToolTip(t.tx(TextNext));
    items_[static_cast<size_t>(Item::FrameTecken)]->setToolTip(t.tx(TextTecken));
    for (QPushButton* b : tecken_)
        b->setToolTip(t.tx(TextTecken));
    stop_->setToolTip(t.tx(TextStop));
    static_cast<QGroupBox*>(items_[static_cast<size_t>(Item::FraPoäng)])
        ->setTitle(t.tx(TextCorrect));
    items_[static_cast<size_t>(Item::Cmdhelp)]->setToolTip(QStringLiteral("Info"));
}

void UCControlPanel::BookDefault(int32_t word, bool infoIcon) {
    rules_.BookDefault(static_cast<int16_t>(word), infoIcon);
}

void UCControlPanel::bookSettings(int32_t word, bool infoIcon, bool fixed, bool noTokens) {
    rules_.bookSettings(static_cast<int16_t>(word), infoIcon, fixed, noTokens);
}

void UCControlPanel::ExitReq() {
    rules_.ExitReq();
    mirror();
}

void UCControlPanel::UpDate(const QString& kind, int16_t& max, int16_t& total, int16_t& help,
                            int16_t& facit) {
    rules_.UpDate(*pieSurface_, kind, max, total, help, facit);
    mirrorPie();
}

void UCControlPanel::DisplayInit(int16_t& max, int16_t& total, int16_t& facit) {
    const panellayout::Box& stat = rules_.panel()[Item::PictStat];
    pie_ = QImage(std::max(1, twips::toPixels(stat.width)),
                  std::max(1, twips::toPixels(stat.height)), QImage::Format_ARGB32_Premultiplied);
    pie_.fill(Qt::transparent);
    rules_.DisplayInit(*pieSurface_, max, total, facit);
    mirrorPie();
}

void UCControlPanel::setScoresDisp(const QString& text) {
    rules_.setScoresDisp(text);
    mirrorPie();
}

void UCControlPanel::ButtVisible(int kind, bool visible) {
    rules_.ButtVisible(kind, visible);
    pieLabel_->setVisible(rules_.panel()[Item::PictStat].shown);
    stop_->setVisible(rules_.stopShown());
}

void UCControlPanel::Makepanel(bool column) {
    rules_.Makepanel(column);
    mirror();
}

void UCControlPanel::Positionpanel() {
    rules_.Positionpanel();
    move(twips::toPixels(rules_.left()), twips::toPixels(rules_.top()));
}

void UCControlPanel::mirrorPie() {
    pieLabel_->setPixmap(QPixmap::fromImage(pie_));
    points_->setText(rules_.ScoresDisp());
}

void UCControlPanel::mirror() {
    const panellayout::Panel& p = rules_.panel();
    for (int i = 0; i < panellayout::ItemCount; ++i) {
        QWidget* w = items_[static_cast<size_t>(i)];
        const panellayout::Box& b = p.items[static_cast<size_t>(i)];
        w->setGeometry(pixels(b));
        w->setVisible(b.shown);
    }
    mixer_->setGeometry(0, 0, twips::toPixels(p[Item::PictMixer].width),
                        twips::toPixels(p[Item::PictMixer].height));
    stop_->setVisible(rules_.stopShown());
    const QString chars = rules_.spectecken();
    for (int i = 0; i < panellayout::TeckenCount; ++i) {
        QPushButton* t = tecken_[static_cast<size_t>(i)];
        const panellayout::Box& b = p.tecken[static_cast<size_t>(i)];
        t->setGeometry(pixels(b));
        t->setVisible(b.shown);
        if (b.shown && i < chars.size()) t->setText(chars.mid(i, 1));
    }
    resize(twips::toPixels(p.width), twips::toPixels(p.height));
    QPalette back = palette();
    back.setColor(QPalette::Window, colour(rules_.BackColor()));
    setPalette(back);

    auto* other = static_cast<QPushButton*>(items_[static_cast<size_t>(Item::cmdOther)]);
    switch (rules_.otherPicture()) {
    case ControlPanel::OtherPicture::Keys:
        other->setIcon(GetPicture(QStringLiteral("Keys")));
        break;
    case ControlPanel::OtherPicture::Microphone:
        // The sound panels' own microphone.
        other->setIcon(QIcon(QPixmap::fromImage(panelpictures::picture(PanelPicture::Mic, 32))));
        break;
    case ControlPanel::OtherPicture::Other:
        other->setIcon(GetPicture(QStringLiteral("Other")));
        break;
    }
    other->setToolTip(rules_.otherTip());
    auto* quit = static_cast<QPushButton*>(items_[static_cast<size_t>(Item::cmdAvsluta)]);
    if (rules_.quitPictureMade() && quit->property("composite").isNull()) {
        const QPixmap exit = the::texts().GetIcon(QStringLiteral("Exit")).pixmap(32, 32);
        const QPixmap talvix = the::texts().GetIcon(QStringLiteral("TALVIX")).pixmap(32, 32);
        const QPixmap made = the::general().AddPictures(exit, talvix, QuitPictureFlags);
        if (!made.isNull()) quit->setIcon(made);
        quit->setProperty("composite", true);
    }
    quit->setToolTip(rules_.quitTip());
    auto* biglink = static_cast<QPushButton*>(items_[static_cast<size_t>(Item::cmdBiglink)]);
    biglink->setIcon(rules_.historyIcon() ? the::texts().GetIcon(QStringLiteral("HISTORY"))
                                          : QIcon(GetPicture(QStringLiteral("BigLink"))));
    biglink->setToolTip(rules_.linkTip());
    items_[static_cast<size_t>(Item::cmdChk)]->setToolTip(rules_.checkTip());
    items_[static_cast<size_t>(Item::FraPoäng)]->setToolTip(rules_.pointsTip());
    points_->setToolTip(rules_.pointsTip());
    if (rules_.takeShowRequest()) show();
    if (rules_.takeOtherFocus()) other->setFocus();
}

bool UCControlPanel::eventFilter(QObject* watched, QEvent* event) {
    QWidget* help = items_[static_cast<size_t>(Item::Cmdhelp)];
    if (watched == help && event->type() == QEvent::FocusIn) {
        help->setProperty("Tag", WsrTag);
        rules_.helpFocused();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == pieLabel_ || watched == points_ ||
         watched == items_[static_cast<size_t>(Item::FraPoäng)])) {
        rules_.scoreClicked();
        mirror();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void UCControlPanel::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position() * twips::PerPixel;
    emit MouseDown(mouseButtons(event->button()), mouseShift(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
    QFrame::mousePressEvent(event);
}

void UCControlPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position() * twips::PerPixel;
    emit MouseMove(mouseButtons(event->buttons()), mouseShift(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
    QFrame::mouseMoveEvent(event);
}

void UCControlPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position() * twips::PerPixel;
    emit MouseUp(mouseButtons(event->button()), mouseShift(event->modifiers()),
                 static_cast<float>(at.x()), static_cast<float>(at.y()));
    QFrame::mouseReleaseEvent(event);
}

} // namespace talvix
