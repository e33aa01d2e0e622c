#include "sound/windows/UCLjudpanel.h"

#include "platform/Twips.h"
#include "sound/windows/PanelPictures.h"

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

namespace talvix {

namespace twips = platform::twips;

namespace {

constexpr const char* KindProperty = "panelKind";
constexpr const char* RowProperty = "panelRow";
constexpr const char* PictureProperty = "panelPicture";

QColor colourOf(int32_t bgr, const QColor& fallback) {
    // A system colour (high bit set) is the window background.
    if (bgr < 0) return fallback;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? SoundPanel::ShiftKey : 0) |
           (m & Qt::ControlModifier ? SoundPanel::CtrlKey : 0) |
           (m & Qt::AltModifier ? SoundPanel::AltKey : 0);
}

void place(QWidget* w, const PanelControl& c) {
    w->setGeometry(twips::toPixels(c.left), twips::toPixels(c.top), twips::toPixels(c.width),
                   twips::toPixels(c.height));
    w->setVisible(c.visible);
    w->setToolTip(c.tip);
}

// Pictures are drawn once for each size and set only when they change.
void showPicture(QToolButton* b, PanelPicture picture) {
    const int side = std::max(8, std::min(b->width(), b->height()) - 4);
    const int key = side * 16 + static_cast<int>(picture);
    if (b->property(PictureProperty).toInt() == key) return;
    static QHash<int, QIcon> icons;
    auto icon = icons.find(key);
    if (icon == icons.end())
        icon = icons.insert(key, QIcon(QPixmap::fromImage(panelpictures::picture(picture, side))));
    b->setIcon(*icon);
    b->setIconSize(QSize(side, side));
    b->setProperty(PictureProperty, key);
}

} // namespace

UCLjudpanel::UCLjudpanel(SoundPanel& model, QWidget* parent) : QFrame(parent), model_(model) {
    setObjectName(QStringLiteral("Ljudpanel_%1").arg(model.PanIndex));
    setAutoFillBackground(true);
    lblHela_ = new QLabel(this);
    lblHela_->setObjectName(QStringLiteral("lblHela"));
    lblRadvis_ = new QLabel(this);
    lblRadvis_->setObjectName(QStringLiteral("lblRadvis"));
    playAll_ = makeButton(QStringLiteral("cmdPlayAll"), Kind::PlayAll, 0);
    break_ = makeButton(QStringLiteral("cmdBreak_0"), Kind::Break, 0);
    allt2_ = makeButton(QStringLiteral("cmdAllt2"), Kind::Allt2, 0);
    for (int n = 0; n < model.rowsLoaded(); ++n)
        makeRow(n);
    model_.loadRow = [this](int n) { return makeRow(n); };
    model_.changed = [this] { sync(); };
    model_.prepareBreak = [this] { break_->setFocus(); };
    hide();
    sync();
}

UCLjudpanel::~UCLjudpanel() {
    model_.loadRow = nullptr;
    model_.changed = nullptr;
    model_.prepareBreak = nullptr;
}

QToolButton* UCLjudpanel::makeButton(const QString& name, Kind kind, int row) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setProperty(KindProperty, static_cast<int>(kind));
    b->setProperty(RowProperty, row);
    b->setAutoRaise(false);
    b->installEventFilter(this);
    return b;
}

bool UCLjudpanel::makeRow(int n) {
    while (static_cast<int>(rows_.size()) <= n) {
        const int r = static_cast<int>(rows_.size());
        RowButtons row;
        row.buttons[0] = makeButton(QStringLiteral("Play_%1").arg(r), Kind::Play, r);
        row.buttons[1] = makeButton(QStringLiteral("cmdScope_%1").arg(r), Kind::Scope, r);
        row.buttons[2] = makeButton(QStringLiteral("cmdRec_%1").arg(r), Kind::Rec, r);
        row.buttons[3] = makeButton(QStringLiteral("cmdPlay2_%1").arg(r), Kind::Own, r);
        rows_.push_back(row);
    }
    return true;
}

QToolButton* UCLjudpanel::button(const QString& objectName) const {
    return findChild<QToolButton*>(objectName, Qt::FindDirectChildrenOnly);
}

void UCLjudpanel::hideEvent(QHideEvent* event) {
    if (!syncing_ && isHidden()) model_.frame.visible = false;
    QFrame::hideEvent(event);
}

void UCLjudpanel::sync() {
    syncing_ = true;
    const SoundPanel::Frame& f = model_.frame;
    setGeometry(twips::toPixels(f.left), twips::toPixels(f.top), twips::toPixels(f.width),
                twips::toPixels(f.height));
    setFrameShape(model_.borderstyle() == 1 ? QFrame::Box : QFrame::NoFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourOf(f.backColor, pal.color(QPalette::Base)));
    setPalette(pal);
    for (auto [label, c] :
         {std::pair{lblHela_, &model_.lblHela}, std::pair{lblRadvis_, &model_.lblRadvis}}) {
        place(label, *c);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, colourOf(c->foreColor, lp.color(QPalette::WindowText)));
        label->setPalette(lp);
        if (c->fontSize > 0) {
            QFont font = label->font();
            font.setPointSizeF(c->fontSize);
            label->setFont(font);
        }
    }
    for (auto [b, c] : {std::pair{playAll_, &model_.cmdPlayAll},
                        std::pair{break_, &model_.cmdBreak}, std::pair{allt2_, &model_.cmdAllt2}}) {
        place(b, *c);
        showPicture(b, c->picture);
    }
    for (size_t j = 0; j < rows_.size() && j < model_.rows().size(); ++j) {
        const PanelRow& r = model_.rows()[j];
        const std::array<const PanelControl*, 4> cs{&r.play, &r.scope, &r.rec, &r.own};
        for (size_t k = 0; k < 4; ++k) {
            place(rows_[j].buttons[k], *cs[k]);
            showPicture(rows_[j].buttons[k], cs[k]->picture);
        }
    }
    setVisible(f.visible);
    syncing_ = false;
}

bool UCLjudpanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) {
        const QVariant kind = watched->property(KindProperty);
        if (kind.isValid()) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The widget does its own pressing look; the action is the model's.
            press(static_cast<Kind>(kind.toInt()), watched->property(RowProperty).toInt(),
                  t == QEvent::MouseButtonPress, mouse->button(), mouse->modifiers());
        }
    } else if (t == QEvent::FocusIn &&
               watched->property(KindProperty).toInt() == static_cast<int>(Kind::Play)) {
        model_.Play_GotFocus();
    }
    return QFrame::eventFilter(watched, event);
}

void UCLjudpanel::press(Kind kind, int row, bool down, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers) {
    const int b = button == Qt::LeftButton    ? SoundPanel::LeftButton
                  : button == Qt::RightButton ? 2
                                              : 4;
    const int shift = shiftOf(modifiers);
    switch (kind) {
    case Kind::Play:
        if (!down) model_.Play_MouseUp(row, b, shift, 0, 0);
        break;
    case Kind::Scope:
        if (!down) model_.cmdScope_MouseUp(row, shift);
        break;
    case Kind::Rec:
        if (down)
            model_.cmdRec_MouseDown(row, b);
        else
            model_.cmdRec_MouseUp(row, b);
        break;
    case Kind::Own:
        if (!down) model_.cmdPlay2_MouseUp(row, b, shift, 0, 0);
        break;
    case Kind::PlayAll:
        if (!down) model_.cmdPlayAll_MouseUp();
        break;
    case Kind::Break:
        if (!down) model_.cmdBreak_MouseUp();
        break;
    case Kind::Allt2:
        if (down)
            model_.cmdAllt2_MouseDown();
        else
            model_.cmdAllt2_MouseUp();
        break;
    }
}

} // namespace talvix
