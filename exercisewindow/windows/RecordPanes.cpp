#include "exercisewindow/windows/RecordPanes.h"

#include "exercisewindow/windows/frmRecord.h"
#include "sound/clsBrowser.h"
#include "sound/clsMediaPlayer.h"
#include "sound/windows/MediaPane.h"
#include "sound/windows/WebPane.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace talvix {

using recordwindow::Ctl;

namespace {
constexpr int StopInterval = 20; // ms
} // namespace

class RecordPanes::BrowserRules : public IBrowserRules {
public:
    bool CancelNavigation(const QString& url) override {
        return the::browser().CancelNavigation(url);
    }
    bool AllowNewWindow() const override { return the::browser().AllowNewWindow() != 0; }
};

class RecordPanes::PlayerStop : public IMediaPlayerStop {
public:
    explicit PlayerStop(MediaPane& pane) : pane_(pane) {}
    double currentPosition() const override { return pane_.currentPosition(); }
    double StopPosition() const override { return the::mediaPlayer().StopPosition(); }
    void Stop() override { pane_.Stop(); }

private:
    MediaPane& pane_;
};

// The window sees the keys pressed in the web page first, as it sees the
// answer box's: what its key map or the answer box takes (Home among them)
// does not reach the page.
class RecordPanes::KeysFirst : public QObject {
public:
    explicit KeysFirst(frmRecord& window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       ushort(key->count()));
        QCoreApplication::sendEvent(&window_, &copy);
        return copy.isAccepted();
    }

private:
    frmRecord& window_;
};

RecordPanes::RecordPanes(frmRecord& window)
    : window_(window), alive_(&window), keysFirst_(std::make_unique<KeysFirst>(window)) {}

RecordPanes::~RecordPanes() {
    if (!alive_) return;
    window_.setBrowsTalv(nullptr);
    window_.setMPlayerCtl(nullptr);
}

void RecordPanes::setFrameVisible(Frame frame, bool visible) {
    window_.control(Ctl::BrowsPicture, frame).setVisible(visible);
}

void RecordPanes::moveFrame(Frame frame, int left, int top, int width, int height) {
    window_.control(Ctl::BrowsPicture, frame)
        .Move(left, top, std::max(0, width), std::max(0, height));
}

IWebControl* RecordPanes::BrowsTalv() {
    return web_;
}

IWebControl& RecordPanes::addBrowsTalv() {
    if (web_) return *web_;
    window_.control(Ctl::BrowsPicture, BrowserFrame);
    web_ = new WebPane(window_.widget(Ctl::BrowsPicture, BrowserFrame));
    web_->objectEvent = [this](const QString& name, QVariantMap& parameters) {
        window_.BrowsTalv_ObjectEvent(name, parameters);
    };
    web_->installEventFilter(keysFirst_.get());
    rules_ = std::make_unique<BrowserRules>();
    window_.setBrowsTalv(rules_.get());
    web_->setVisible(true);
    return *web_;
}

IMediaControl* RecordPanes::MPlayerCtl() {
    return media_;
}

IMediaControl& RecordPanes::addMPlayerCtl() {
    if (media_) return *media_;
    window_.control(Ctl::BrowsPicture, MediaFrame);
    media_ = new MediaPane(window_.widget(Ctl::BrowsPicture, MediaFrame));
    media_->objectEvent = [this](const QString& name, const QVariantList& parameters) {
        window_.MPlayerCtl_ObjectEvent(name, parameters);
    };
    stop_ = std::make_unique<PlayerStop>(*media_);
    window_.setMPlayerCtl(stop_.get());
    media_->setVisible(true);
    return *media_;
}

void RecordPanes::startStopTimer() {
    window_.setTimer1Tag(paneevents::MediaPlayerTag);
    window_.Timer1().setInterval(StopInterval);
    window_.Timer1().start();
}

} // namespace talvix
