#include "core/windows/frmTalvix.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "core/windows/GenPurpWindows.h"
#include "core/windows/frmSystem.h"
#include "platform/Clock.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace talvix {

namespace {

constexpr int WindowWidth = 520;
constexpr int WindowHeight = 320;
constexpr double WaitSlice = 0.05;          // seconds between event runs in showFor
const QColor TitleColour(0x7f, 0x9f, 0xff); // the program's page colour
constexpr int32_t White = 0xffffff;
constexpr int TextPurpose = 4530; // "A language-learning environment for schools"
constexpr int TextVersion = 4531;

// Paints the window's canvas.
class Surface : public QWidget {
public:
    Surface(QWidget* parent, const QPixmap& canvas) : QWidget(parent), canvas_(canvas) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, canvas_);
    }

private:
    const QPixmap& canvas_;
};

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& where, int pointSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(where);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmTalvix::frmTalvix() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmTalvix"));
    setProperty("Toppad", false);
    back_ = TitleColour;
    canvas_ = QPixmap(WindowWidth, WindowHeight);
    surface_ = new Surface(this, canvas_);
    surface_->setGeometry(0, 0, WindowWidth, WindowHeight);
    labels_[0] = makeLabel(this, "Label1", QRect(150, 40, 340, 60), 36, true);
    labels_[1] = makeLabel(this, "Label2", QRect(150, 105, 340, 24), 12, false);
    labels_[2] = makeLabel(this, "Label3", QRect(150, 140, 340, 50), 12, false);
    labels_[3] = makeLabel(this, "Label4", QRect(20, 280, 480, 24), 10, false);
    labels_[0]->setText(QStringLiteral("Talvix"));
    ITexts& texts = the::texts();
    labels_[1]->setText(texts.tx(TextVersion) + u' ' +
                        frmSystem::versionText(the::system().Version));
    labels_[2]->setText(texts.tx(TextPurpose));
    resize(WindowWidth, WindowHeight);
    drawTitle();
}

frmTalvix::~frmTalvix() {
    forget(this);
}

void frmTalvix::drawTitle() {
    Cls();
    QPainter painter(&canvas_);
    int16_t width = 0;
    int16_t height = 0;
    GenPurp::DrawTransparent(painter, QStringLiteral("#101"), 30, 40, White, 1, 1, true, false,
                             width, height);
}

void frmTalvix::Cls() {
    canvas_.fill(back_);
}

void frmTalvix::Refresh() {
    surface_->repaint();
}

void frmTalvix::showCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    Refresh();
}

void frmTalvix::showFor(double seconds) {
    showCentred();
    QPointer<frmTalvix> self(this);
    platform::Clock& clock = platform::Clock::current();
    const double end = clock.monotonic() + seconds;
    for (double left = seconds; left > 1e-9 && self; left = end - clock.monotonic())
        clock.sleep(std::min(WaitSlice, left), true);
    if (self) close();
}

void frmTalvix::mousePressEvent(QMouseEvent* event) {
    if (event->modifiers() & Qt::ShiftModifier) the::user().TeacherMenus = true;
    QWidget::mousePressEvent(event);
}

void frmTalvix::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitCanvas();
}

QPixmap& frmTalvix::canvas() {
    fitCanvas(); // a hidden window gets its resize event only when shown
    return canvas_;
}

void frmTalvix::fitCanvas() {
    if (size() == canvas_.size()) return;
    QPixmap fitted(size());
    fitted.fill(back_);
    QPainter(&fitted).drawPixmap(0, 0, canvas_);
    canvas_ = fitted;
    surface_->setGeometry(rect());
}

} // namespace talvix
