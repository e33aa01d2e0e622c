#include "sound/clsBrowser.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Instances.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "platform/Dialogs.h"
#include "sound/BrowserNavigation.h"
#include "sound/PaneShared.h"

#include <QFileInfo>

namespace talvix {

namespace {

constexpr int16_t True = -1;
const QString FileName = QStringLiteral("browser.tvx");

IPaneExercise& exercise() {
    return the::paneNeeds().exercise.get();
}

IPaneWindow& window() {
    return the::paneNeeds().window.get();
}

} // namespace

QString clsBrowser::fileName() {
    return exercise().Workdir() + FileName;
}

void clsBrowser::Setup() {
    const QString file = fileName();
    IPaneExercise& ex = exercise();
    if (ex.browserFlag() == 0 || !panes::readFile(file, [this](const QByteArray& b) {
            return panefiles::readBrowser(b, s_);
        })) {
        s_.Brusversion = the::system().Version;
        ex.setBrowserFlag(0);
        s_.Left = s_.Top = 0.1f;
        s_.Width = s_.height = 0.6f;
        s_.Visa = 0;
        s_.regionCount = 0;
        s_.startadress.clear();
    }
}

void clsBrowser::save() {
    const panes::Erase erase =
        panes::askErase(s_.Visa, QStringLiteral("Eraze browser file"), fileName());
    // An erased file is not written again: the pane is off for the page.
    if (erase == panes::Erase::Yes) exercise().setBrowserFlag(0);
    if (erase != panes::Erase::No && exercise().browserFlag() != True) return;
    exercise().setBrowserFlag(True);
    panes::writeFile(fileName(), panefiles::browserBytes(s_));
}

void clsBrowser::Show(bool visible) {
    IPaneWindow& w = window();
    if ((s_.Visa & exercise().browserFlag()) == 0) {
        w.setFrameVisible(IPaneWindow::BrowserFrame, false);
        return;
    }
    IWebControl* control = w.BrowsTalv();
    if (!control) control = &w.addBrowsTalv();
    panes::placeFrame(w, IPaneWindow::BrowserFrame, *control, s_);
    const auto address = startAddress();
    if (address && visible) control->Navigate2(*address);
}

std::optional<QString> clsBrowser::startAddress() const {
    if (!s_.startadress.startsWith(QLatin1Char('$'))) return s_.startadress;
    const QString work = exercise().Workdir();
    const auto path = browsernavigation::insideWorkFolder(work, work + s_.startadress.mid(1));
    if (!path || !QFileInfo(*path).isFile()) return std::nullopt;
    return path;
}

void clsBrowser::Home() {
    IWebControl* control = window().BrowsTalv();
    const auto address = startAddress();
    if (control && address) control->Navigate(*address);
}

bool clsBrowser::CancelNavigation(const QString& address) {
    QStringList regions;
    for (int i = 0; i < s_.regionCount; ++i)
        regions << s_.regions[size_t(i)];
    const bool cancel = browsernavigation::cancel(address, s_.startadress, exercise().Workdir(),
                                                  s_.AllowInSite != 0, regions);
    if (cancel)
        the::general().MyMsgBox({the::texts().tx(TextLinkClosed), TextLinkClosed},
                                platform::mb::OKOnly);
    return cancel;
}

QString clsBrowser::Region(int index) const {
    if (index < 1 || index > BrowserSettings::MaxRegions) return {};
    return s_.regions[size_t(index - 1)];
}

void clsBrowser::setRegion(int index, const QString& text) {
    if (index < 1 || index > BrowserSettings::MaxRegions) return;
    s_.regions[size_t(index - 1)] = text;
}

void clsBrowser::setAntalregioner(int16_t count) {
    s_.regionCount = std::clamp<int16_t>(count, 0, BrowserSettings::MaxRegions);
}

bool clsBrowser::Browser() const {
    return exercise().browserFlag() != 0;
}

void clsBrowser::setBrowser(bool on) {
    exercise().setBrowserFlag(on ? True : 0);
}

void clsBrowser::Hide() {
    window().setFrameVisible(IPaneWindow::BrowserFrame, false);
}

void clsBrowser::Goback() {
    if (IWebControl* control = window().BrowsTalv()) control->Goback();
}

void clsBrowser::Navigate(const QString& address) {
    if (IWebControl* control = window().BrowsTalv()) control->Navigate(address);
}

void clsBrowser::GoForward() {
    if (IWebControl* control = window().BrowsTalv()) control->GoForward();
}

namespace the {
clsBrowser& browser() {
    static std::unique_ptr<clsBrowser> slot;
    return single(slot);
}
} // namespace the

} // namespace talvix
