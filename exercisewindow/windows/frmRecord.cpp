#include "exercisewindow/windows/frmRecord.h"
#include "exercisewindow/windows/frmRecordRoutes.h"

#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercisewindow/RecordLayout.h"
#include "exercisewindow/windows/MirroredAnswerBox.h"
#include "exercisewindow/windows/MirroredLabel.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/RecordControl.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "exercisewindow/windows/UCFlerval.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "words/AnswerBox.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace talvix {

using recordwindow::Ctl;
namespace twips = platform::twips;

namespace {

constexpr int TextFrom = 2641;       // "from", in the window's caption
constexpr int TextGoOn = 2644;       // "Go on"
constexpr int TextIntroTip = 2625;   // "Play sound. Shift-click to stop."
constexpr int TextLinkTip = 2626;    // the link buttons' tooltip
constexpr int TextGoOnTip = 2623;    // "Click to go on."
constexpr int TextPanelTip = 2670;   // "Use the right mouse button to move the controls."
constexpr int TextBoxTip = 2676;     // "Write the word you think is correct in the box. ..."
constexpr int TextBoxGoOnTip = 2675; // "<Enter> or <space> to go on to the next word"
constexpr double PageLabelPoints = 8.25;
// The control and element a widget of the window is.
const char* const CtlProperty = "talvixCtl";
const char* const IndexProperty = "talvixIndex";
const QString CaptionBefore = QStringLiteral("Talvix ");
const QString CaptionAfter = QStringLiteral(" Brackwell ");

int scaled(int twips, float factor) {
    return static_cast<int>(std::lround(twips * factor));
}

bool isButton(Ctl ctl) {
    return ctl == Ctl::cmdIntro || ctl == Ctl::cmdGoOn || ctl == Ctl::PlayB ||
           ctl == Ctl::cmdLink || ctl == Ctl::cmdaux;
}

bool isTextBox(Ctl ctl) {
    return ctl == Ctl::Text1 || ctl == Ctl::RtfBox1 || ctl == Ctl::rtfBox2;
}

// Picture boxes with a drawing of their own.
bool isPictureBox(Ctl ctl) {
    return ctl == Ctl::KnappPict || ctl == Ctl::Picture3 || ctl == Ctl::Picture4;
}

} // namespace

class frmRecord::Labels : public IWordLabels {
public:
    explicit Labels(frmRecord& window) : window_(window) {}
    int count() const override { return window_.count(Ctl::Label1); }
    void hide(int index) override {
        if (index >= 0 && index < count()) window_.control(Ctl::Label1, index).setVisible(false);
    }
    QString Caption(int index) const override {
        return window_.control(Ctl::Label1, index).Caption();
    }
    void setCaption(int index, const QString& text) override {
        window_.control(Ctl::Label1, index).setCaption(text);
    }

private:
    frmRecord& window_;
};

frmRecord::frmRecord()
    : labels_(std::make_unique<Labels>(*this)), drag_(std::make_unique<RecordDrag>(*this)) {
    setObjectName(QStringLiteral("frmRecord"));
    canvas_ = new PageCanvas(this);
    canvas_->resize(canvas_->sizePixels());
    panel_ = new UCControlPanel(this);
    timer1_.setObjectName(QStringLiteral("Timer1"));
    setRoutes(nullptr);
    setKeyWorld(nullptr);
    setButtonWorld(nullptr);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        RecordEvent args;
        route(recordroutes::Timer1, recordroutes::Event::Timer, args);
    });
    for (int c = 0; c < recordwindow::CtlCount; ++c)
        control(static_cast<Ctl>(c), 0);
    watchPage();
    panel_->installEventFilter(this);
}

frmRecord::~frmRecord() {
    text1Mirror_.reset();
    forget(this);
}

IWordLabels& frmRecord::wordLabels() {
    return *labels_;
}

QWidget* frmRecord::widget(Ctl ctl, int index) const {
    const auto& elements = elements_[static_cast<size_t>(ctl)];
    if (index < 0 || index >= static_cast<int>(elements.size())) return nullptr;
    return elements[static_cast<size_t>(index)].control->widget();
}

QWidget* frmRecord::makeWidget(Ctl ctl, int index) {
    QWidget* widget = nullptr;
    if (ctl == Ctl::ControlPanel1)
        widget = panel_;
    else if (ctl == Ctl::OptMChoice)
        widget = new QRadioButton(this->widget(Ctl::SSPanel1));
    else if (ctl == Ctl::lblMChoice)
        widget = new QLabel(this->widget(Ctl::SSPanel1));
    else if (ctl == Ctl::Flerval)
        widget = flerval_ = new UCFlerval(this);
    else if (isButton(ctl))
        widget = new QPushButton(this);
    else if (isTextBox(ctl)) {
        auto* box = new QTextEdit(this);
        box->setAcceptRichText(true);
        if (ctl == Ctl::Text1) {
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->installEventFilter(this);
            box->viewport()->installEventFilter(this);
            box->viewport()->setMouseTracking(true);
        }
        widget = box;
    } else {
        auto* label = new QLabel(this);
        // A word is shown as it is written, never as markup.
        if (ctl == Ctl::Label1) label->setTextFormat(Qt::PlainText);
        widget = label;
    }
    widget->setObjectName(recordwindow::objectName(ctl, index));
    widget->setProperty(CtlProperty, static_cast<int>(ctl));
    widget->setProperty(IndexProperty, index);
    wire(ctl, index, widget);
    watchForDrag(ctl, index, widget);
    return widget;
}

void frmRecord::wire(Ctl ctl, int index, QWidget* widget) {
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        connect(option, &QRadioButton::clicked, this, [this, option, index] {
            RecordEvent args;
            args.index = index;
            args.button = LeftButton;
            args.shift = windowShift(QGuiApplication::keyboardModifiers());
            route(static_cast<int>(Ctl::OptMChoice), recordroutes::Event::MouseUp, args);
            // The option is a choice made once: it shows unchosen again.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // A face and the sound button act on their release (with the
        // release's Shift), the other buttons on their click.
        if (ctl == Ctl::PlayB || ctl == Ctl::cmdIntro) {
            connect(button, &QPushButton::released, this,
                    [this, ctl, index] { released(ctl, index); });
            button->installEventFilter(this);
            button->setMouseTracking(true);
        } else {
            connect(button, &QPushButton::clicked, this,
                    [this, ctl, index] { clicked(ctl, index); });
        }
    } else if (ctl == Ctl::Label1 || ctl == Ctl::Image1 || ctl == Ctl::KnappPict ||
               ctl == Ctl::lblMChoice || ctl == Ctl::BrowsPicture) {
        widget->installEventFilter(this);
        if (ctl == Ctl::Label1) widget->setMouseTracking(true);
    } else if (ctl == Ctl::RtfBox1) {
        static_cast<QTextEdit*>(widget)->viewport()->installEventFilter(this);
    }
}

IRecordControl& frmRecord::control(Ctl ctl, int index) {
    auto& elements = elements_[static_cast<size_t>(ctl)];
    if (!recordwindow::isArray(ctl) || index < 0) index = 0;
    while (static_cast<int>(elements.size()) <= index) {
        const int made = static_cast<int>(elements.size());
        QWidget* widget = makeWidget(ctl, made);
        auto control = std::make_unique<RecordControl>(widget, isPictureBox(ctl));
        control->setDragStart([this, ctl, made] { dragBegun(ctl, made); });
        if (made == 0) {
            const recordlayout::Place place = recordlayout::designedPlace(ctl);
            control->Move(place.left, place.top, place.width, place.height);
            control->setVisible(recordlayout::shownAtLoad(ctl));
        } else {
            // A loaded element starts hidden where element 0 is.
            const RecordControl& first = *elements.front().control;
            control->Move(first.Left(), first.Top(), first.Width(), first.Height());
            control->setVisible(false);
        }
        // The text window's content (Picture3) lies in its frame.
        if (ctl == Ctl::Picture4 && made == 0) control->setContent(&this->control(Ctl::Picture3));
        Element element{std::move(control), nullptr};
        if (ctl == Ctl::Label1) element.label = std::make_unique<MirroredLabel>(*element.control);
        if (ctl == Ctl::Text1)
            text1Mirror_ = std::make_unique<MirroredAnswerBox>(*element.control, text1_);
        elements.push_back(std::move(element));
    }
    if (ctl == Ctl::Text1) return text1_;
    Element& element = elements[static_cast<size_t>(index)];
    if (element.label) return *element.label;
    return *element.control;
}

int frmRecord::count(Ctl ctl) const {
    return static_cast<int>(elements_[static_cast<size_t>(ctl)].size());
}

void frmRecord::Unload(Ctl ctl, int fromIndex) {
    auto& elements = elements_[static_cast<size_t>(ctl)];
    const size_t keep = static_cast<size_t>(std::max(1, fromIndex));
    while (elements.size() > keep) {
        delete elements.back().control->widget();
        elements.pop_back();
    }
}

void frmRecord::setButtonTextBox(Ctl box) {
    if (box == Ctl::RtfBox1 || box == Ctl::rtfBox2) buttonTextBox_ = box;
}

IRecordControlPanel& frmRecord::ControlPanel() {
    return *panel_;
}

QString frmRecord::Caption() const {
    return windowTitle();
}

void frmRecord::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

recordwindow::WindowState frmRecord::WindowState() const {
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) return recordwindow::WindowState::Minimized;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return recordwindow::WindowState::Maximized;
    return recordwindow::WindowState::Normal;
}

void frmRecord::setWindowState(recordwindow::WindowState state) {
    switch (state) {
    case recordwindow::WindowState::Normal:
        QWidget::setWindowState(Qt::WindowNoState);
        break;
    case recordwindow::WindowState::Minimized:
        QWidget::setWindowState(Qt::WindowMinimized);
        break;
    case recordwindow::WindowState::Maximized:
        QWidget::setWindowState(Qt::WindowMaximized);
        break;
    }
}

int frmRecord::Left() const {
    return twips::fromPixels(frameGeometry().x());
}

int frmRecord::Width() const {
    return twips::fromPixels(width());
}

int frmRecord::Height() const {
    return twips::fromPixels(height());
}

void frmRecord::setSize(int widthTwips, int heightTwips) {
    resize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

void frmRecord::SetFocus() {
    activateWindow();
    setFocus();
}

bool frmRecord::Enabled() const {
    return isEnabled();
}

void frmRecord::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
}

IPageSurface& frmRecord::surface() {
    return *canvas_;
}

void frmRecord::Refresh() {
    canvas_->Refresh();
}

void frmRecord::Load() {
    if (loaded_) return;
    loaded_ = true;
    Maximize();
    RecordEvent args;
    route(recordroutes::Window, recordroutes::Event::Load, args);
    panel_->Init();
    buttonTextBox_ = Ctl::rtfBox2;
    Reset();
}

void frmRecord::Reset() {
    const clsBasicData& screen = the::basicData();
    canvas_->setBackColor(recordlayout::ResetColour);
    canvas_->Cls();
    int16_t width = 0;
    int16_t height = 0;
    canvas_->DrawTransparent(recordlayout::ResetPicture, recordlayout::ResetPictureAt,
                             recordlayout::ResetPictureAt, recordlayout::White, screen.wspix / 2,
                             screen.hspix / 2, true, false, width, height);
    Refresh();
    control(Ctl::BrowsPicture, 0).setVisible(false);
    control(Ctl::BrowsPicture, 1).setVisible(false);
}

int frmRecord::avsluta() const {
    return panel_->avsluta();
}

void frmRecord::setAvsluta(int value) {
    panel_->setAvsluta(value);
}

void frmRecord::Show() {
    if (isMaximized())
        showMaximized();
    else
        show();
}

void frmRecord::Hide() {
    hide();
}

void frmRecord::InitFrmRecord() {
    hourglass::Scope busy;
    const clsBasicData& screen = the::basicData();
    ITexts& texts = the::texts();
    // The sizes are scaled once: a language change gives new words only.
    const bool scale = !scaled_;
    scaled_ = true;
    IRecordControl& copy = control(Ctl::lblCopy);
    if (scale) {
        copy.setTop(scaled(copy.Top(), screen.hs));
        recordwindow::ControlFont font = copy.Font();
        font.size = PageLabelPoints * screen.hs;
        copy.setFont(font);
    }
    copy.setLeft(Width() - copy.Width());
    control(Ctl::KnappPict, 0).setVisible(false);
    IRecordControl& intro = control(Ctl::cmdIntro);
    IRecordControl& goOn = control(Ctl::cmdGoOn);
    if (scale) {
        intro.setWidth(scaled(intro.Width(), screen.ws));
        intro.setHeight(scaled(intro.Height(), screen.hs));
        goOn.setHeight(scaled(goOn.Height(), screen.hs));
    }
    setWindowTitle(CaptionBefore + texts.tx(TextFrom) + CaptionAfter);
    goOn.setCaption(texts.tx(TextGoOn));
    if (scale)
        panel_->Init();
    else
        panel_->translate();
    for (int i = 0; i < 2 && scale; ++i) {
        IRecordControl& link = control(Ctl::cmdLink, i);
        link.Move(link.Left(), link.Top(), scaled(link.Width(), screen.ws),
                  scaled(link.Height(), screen.hs));
    }
    IRecordControl& picture3 = control(Ctl::Picture3);
    picture3.setTop(scaled(2, screen.TwipsPerPixelY));
    picture3.setLeft(scaled(2, screen.TwipsPerPixelX));
    control(Ctl::BrowsPicture, 1).setVisible(false);
    control(Ctl::BrowsPicture, 0).setVisible(false);
    intro.setToolTip(texts.tx(TextIntroTip));
    control(Ctl::cmdLink, 0).setToolTip(texts.tx(TextLinkTip));
    control(Ctl::cmdLink, 1).setToolTip(texts.tx(TextLinkTip));
    goOn.setToolTip(texts.tx(TextGoOnTip));
    panel_->setToolTip(texts.tx(TextPanelTip));
    buttonTextBox_ = Ctl::rtfBox2;
    drag_->DragIndex = -1;
}

QString frmRecord::answerBoxTip(const QString& text) {
    ITexts& texts = the::texts();
    QString tip = texts.tx(TextBoxTip);
    if (!text.trimmed().isEmpty()) tip += texts.tx(TextBoxGoOnTip);
    return tip;
}

int16_t frmRecord::EdOrdNr() const {
    return the::answerValues().EdOrdNr;
}

void frmRecord::setEdOrdNr(int16_t word) {
    the::answerValues().EdOrdNr = word;
}

bool frmRecord::FörsökAvsluta() {
    return the::exerciseSeams().exerciseLeaving().FörsökAvsluta();
}

void frmRecord::Timer1_Timer() {
    const bool player = mPlayerCtl_ != nullptr;
    const paneevents::Tick tick = paneevents::timerTick(player ? timer1Tag_ : QString(),
                                                        player ? mPlayerCtl_->currentPosition() : 0,
                                                        player ? mPlayerCtl_->StopPosition() : 0);
    if (tick.stopPlayer) mPlayerCtl_->Stop();
    if (tick.disable) timer1_.stop();
}

void frmRecord::BrowsTalv_ObjectEvent(const QString& name, QVariantMap& parameters) {
    RecordEvent args;
    args.name = name;
    args.named = &parameters;
    route(recordroutes::BrowsTalv, recordroutes::Event::ObjectEvent, args);
}

void frmRecord::MPlayerCtl_ObjectEvent(const QString& name, const QVariantList& parameters) {
    RecordEvent args;
    args.name = name;
    args.list = &parameters;
    route(recordroutes::MPlayerCtl, recordroutes::Event::ObjectEvent, args);
}

int16_t frmRecord::windowKeyCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_F5:
        return RecordKeys::KeyF5;
    case Qt::Key_F4:
        return RecordKeys::KeyF4;
    case Qt::Key_Down:
        return RecordKeys::KeyDown;
    case Qt::Key_Up:
        return RecordKeys::KeyUp;
    case Qt::Key_F1:
        return RecordKeys::KeyF1;
    case Qt::Key_Home:
        return RecordKeys::KeyHome;
    default:
        return 0;
    }
}

int16_t frmRecord::windowShift(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= RecordKeys::ShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= RecordKeys::CtrlMask;
    if (modifiers & Qt::AltModifier) shift |= RecordKeys::AltMask;
    return shift;
}

void frmRecord::addSoundPanel(QWidget* panel) {
    soundPanels_.emplace_back(panel);
}

QWidget* frmRecord::soundPanel(int index) const {
    if (index < 0 || index >= static_cast<int>(soundPanels_.size())) return nullptr;
    return soundPanels_[static_cast<size_t>(index)];
}

void frmRecord::HideSoundPanels() {
    for (const QPointer<QWidget>& panel : soundPanels_)
        if (panel) panel->hide();
}

void frmRecord::setControlPanelVisible(bool visible) {
    control(Ctl::ControlPanel1).setVisible(visible);
}

void frmRecord::setPanelBookSettings(int32_t word, bool infoIcon, bool fixed, bool noTokens) {
    panel_->bookSettings(word, infoIcon, fixed, noTokens);
}

void frmRecord::BookDefault(int32_t word, bool infoFlag) {
    panel_->BookDefault(word, infoFlag);
}

void frmRecord::Maximize() {
    QWidget::setWindowState(Qt::WindowMaximized);
}

void frmRecord::setBackColor(int32_t colour) {
    canvas_->setBackColor(colour);
}

void frmRecord::Cls() {
    canvas_->Cls();
}

bool frmRecord::DrawTransparent(const QString& picture, int x, int y, float scaleX, float scaleY,
                                bool transparent) {
    int16_t width = 0;
    int16_t height = 0;
    return canvas_->DrawTransparent(picture, x, y, recordlayout::White, scaleX, scaleY, transparent,
                                    false, width, height);
}

float frmRecord::ScreenColourCount() const {
    return canvas_->ScreenColourCount();
}

void frmRecord::setupCmdaux0(const QString& tag, const QString& caption, const QString& icon,
                             int leftTwips, int topTwips) {
    IRecordControl& aux = control(Ctl::cmdaux);
    aux.setTag(tag);
    aux.setCaption(caption);
    auto* button = static_cast<QPushButton*>(widget(Ctl::cmdaux));
    button->setIcon(icon.isEmpty() ? QIcon() : the::texts().GetIcon(icon));
    aux.setLeft(leftTwips);
    aux.setTop(topTwips);
}

IRecordControl& frmRecord::buttonControl(Button button) {
    return control(button == Button::cmdaux0 ? Ctl::cmdaux : Ctl::PlayB);
}

void frmRecord::setButtonTag(Button button, const QString& tag) {
    buttonControl(button).setTag(tag);
}

void frmRecord::setButtonVisible(Button button, bool visible) {
    buttonControl(button).setVisible(visible);
}

bool frmRecord::buttonVisible(Button button) const {
    const Ctl ctl = button == Button::cmdaux0 ? Ctl::cmdaux : Ctl::PlayB;
    return !widget(ctl)->isHidden();
}

void frmRecord::clicked(Ctl ctl, int index) {
    RecordEvent args;
    args.index = index;
    route(static_cast<int>(ctl), recordroutes::Event::Click, args);
}

void frmRecord::released(Ctl ctl, int index) {
    RecordEvent args = release_;
    release_ = RecordEvent();
    args.index = index;
    route(static_cast<int>(ctl), recordroutes::Event::MouseUp, args);
}

int frmRecord::keyCode(const QKeyEvent& event, int charset) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return AnswerBox::Enter;
    case Qt::Key_Tab:
        return AnswerBox::Tab;
    case Qt::Key_Escape:
        return AnswerBox::Esc;
    case Qt::Key_Backspace:
        return AnswerBox::Backspace;
    default:
        break;
    }
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty() || text[0].unicode() < AnswerBox::Blank) return 0;
    const QByteArray bytes = platform::CodePage::ofCharset(charset).encode(text.left(1));
    if (bytes.isEmpty() || (bytes[0] == '?' && text[0] != u'?')) return 0;
    return static_cast<uint8_t>(bytes[0]);
}

bool frmRecord::routeKey(QKeyEvent* event, bool inAnswerBox) {
    const int16_t code = windowKeyCode(*event);
    if (code != 0) {
        RecordEvent down;
        down.key = code;
        down.shift = windowShift(event->modifiers());
        // Down is the window's alone; the box keeps its own use of the
        // other keys.
        if (inAnswerBox && code == RecordKeys::KeyDown) {
            route(static_cast<int>(Ctl::Text1), recordroutes::Event::KeyDown, down);
            return true;
        }
        route(recordroutes::Window, recordroutes::Event::KeyDown, down);
        if (!inAnswerBox) return true;
    }
    int16_t ascii = static_cast<int16_t>(keyCode(*event, w_ ? w_->charset() : 0));
    if (ascii == 0) return false;
    return Form_KeyPress(ascii);
}

void frmRecord::keyPressEvent(QKeyEvent* event) {
    // A key the answer box left comes on to the window: its filter has
    // seen it already.
    const bool fromBox = event == boxKey_;
    boxKey_ = nullptr;
    if (fromBox || !routeKey(event, false)) QWidget::keyPressEvent(event);
}

// The mouse on a control, as its rows: places in twips inside the control.
bool frmRecord::routeMouse(QObject* watched, QEvent* event) {
    using E = recordroutes::Event;
    E kind = E::MouseMove;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        kind = E::MouseDown;
        break;
    case QEvent::MouseButtonRelease:
        kind = E::MouseUp;
        break;
    case QEvent::MouseMove:
        break;
    case QEvent::MouseButtonDblClick:
        kind = E::DblClick;
        break;
    case QEvent::KeyPress:
        kind = E::KeyPress;
        break;
    default:
        return false;
    }
    QObject* source = watched;
    // The rich text box's events come from its viewport.
    if (!source->property(CtlProperty).isValid() && watched->parent()) source = watched->parent();
    const QVariant ctl = source->property(CtlProperty);
    if (!ctl.isValid()) return false;
    RecordEvent args;
    args.index = source->property(IndexProperty).toInt();
    const int c = ctl.toInt();
    if (kind == E::KeyPress) {
        if (c != static_cast<int>(Ctl::KnappPict)) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        args.key = static_cast<int16_t>(text.isEmpty() ? 0 : text[0].unicode());
        route(c, kind, args);
        return true;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    controlMouse_ = {mouse->type(), mouse->globalPosition()};
    // A control's double click has no row of its own; left over by the
    // control it is not the page's double click either.
    if (kind == E::DblClick) return false;
    args.button =
        mouseButtons(mouse->button() == Qt::NoButton ? mouse->buttons() : mouse->button());
    args.shift = windowShift(mouse->modifiers());
    args.x = twips::fromPixels(static_cast<int>(mouse->position().x()));
    args.y = twips::fromPixels(static_cast<int>(mouse->position().y()));
    switch (static_cast<Ctl>(c)) {
    case Ctl::PlayB:
    case Ctl::cmdIntro:
        // The release acts when the button says it was released.
        if (kind == E::MouseUp) {
            release_ = args;
            return false;
        }
        if (kind == E::MouseMove && static_cast<Ctl>(c) == Ctl::PlayB) {
            route(c, kind, args);
            static_cast<QWidget*>(source)->setToolTip(args.tooltip);
            return false;
        }
        route(c, kind, args);
        return false;
    case Ctl::KnappPict:
    case Ctl::lblMChoice:
        // A release is the picture's or the choice text's click.
        if (kind != E::MouseUp) return false;
        route(c, E::Click, args);
        return true;
    case Ctl::Label1:
        route(c, kind, args);
        // A press on a word is the word's, not the page's.
        return kind == E::MouseDown;
    default:
        route(c, kind, args);
        return false;
    }
}

bool frmRecord::eventFilter(QObject* watched, QEvent* event) {
    if (dragEvent(watched, event)) return true;
    auto* text1 = static_cast<QTextEdit*>(widget(Ctl::Text1));
    if (event->type() == QEvent::KeyPress && watched == text1) {
        auto* key = static_cast<QKeyEvent*>(event);
        boxKey_ = key;
        return routeKey(key, true);
    }
    if (event->type() == QEvent::KeyRelease && watched == text1) {
        boxKey_ = nullptr;
        return false;
    }
    if (event->type() == QEvent::MouseMove && text1 && watched == text1->viewport()) {
        RecordEvent args;
        route(static_cast<int>(Ctl::Text1), recordroutes::Event::MouseMove, args);
        return false;
    }
    if (watched != text1 && routeMouse(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

int16_t frmRecord::mouseButtons(Qt::MouseButtons buttons) {
    int16_t mask = 0;
    if (buttons & Qt::LeftButton) mask |= LeftButton;
    if (buttons & Qt::RightButton) mask |= RightButton;
    if (buttons & Qt::MiddleButton) mask |= MiddleButton;
    return mask;
}

RecordEvent frmRecord::windowMouse(const QMouseEvent& event) {
    RecordEvent args;
    args.button = mouseButtons(event.button() == Qt::NoButton ? event.buttons() : event.button());
    args.shift = windowShift(event.modifiers());
    args.x = twips::fromPixels(static_cast<int>(event.position().x()));
    args.y = twips::fromPixels(static_cast<int>(event.position().y()));
    return args;
}

void frmRecord::closeEvent(QCloseEvent* event) {
    RecordEvent args;
    route(recordroutes::Window, recordroutes::Event::Unload, args);
    // The window stays: the control panel asks whether to quit.
    if (args.cancel) event->ignore();
}

bool frmRecord::onPage(const QMouseEvent& event) const {
    // A control's own mouse event, left over by the control, comes on to
    // the window: it was the control's, not the page's. What other controls
    // leave (the multiple-choice control's open parts) lies on the page.
    return event.type() != controlMouse_.first || event.globalPosition() != controlMouse_.second;
}

void frmRecord::windowMouseEvent(recordroutes::Event kind, QMouseEvent* event) {
    RecordEvent args = windowMouse(*event);
    if (onPage(*event)) route(recordroutes::Window, kind, args);
    controlMouse_ = {QEvent::None, {}};
    event->setAccepted(args.taken || kind == recordroutes::Event::DblClick);
}

void frmRecord::mouseDoubleClickEvent(QMouseEvent* event) {
    windowMouseEvent(recordroutes::Event::DblClick, event);
}

void frmRecord::mousePressEvent(QMouseEvent* event) {
    windowMouseEvent(recordroutes::Event::MouseDown, event);
}

void frmRecord::mouseMoveEvent(QMouseEvent* event) {
    windowMouseEvent(recordroutes::Event::MouseMove, event);
}

void frmRecord::mouseReleaseEvent(QMouseEvent* event) {
    windowMouseEvent(recordroutes::Event::MouseUp, event);
}

void frmRecord::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    canvas_->resize(canvas_->size().expandedTo(size()));
    RecordEvent args;
    route(recordroutes::Window, recordroutes::Event::Resize, args);
}

void frmRecord::placePanelOnResize() {
    IRecordControl& panel = control(Ctl::ControlPanel1);
    const recordlayout::Place now{panel.Left(), panel.Top(), panel.Width(), panel.Height()};
    if (const auto moved =
            recordlayout::controlPanelOnResize(WindowState(), Width(), Height(), now))
        panel.Move(moved->left, moved->top);
}

} // namespace talvix
