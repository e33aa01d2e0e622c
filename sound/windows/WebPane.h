#pragma once
// WebPane: the web-browser control of the browser pane (BrowsTalv), made
// in its frame BrowsPicture(0). It shows local pages (HTML, Markdown,
// plain text and pictures) in a QTextBrowser; an address on the network is
// shown as a line with the address, not fetched. Every navigation, the
// program's and a link's, first goes out as the object event
// "BeforeNavigate2" with the parameters "URL" (the address as a URL) and
// "Cancel"; it goes ahead only when Cancel is false afterwards. A link
// clicked with the middle button or with Ctrl asks for a new window
// ("NewWindow2", "Cancel"): allowed, the page opens in a window of its own,
// a web pane whose navigations are asked the same way.
//
// Object name wcIE.

#include "sound/PaneNeeds.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace talvix {

class WebPane : public QTextBrowser, public IWebControl {
public:
    explicit WebPane(QWidget* frame);
    ~WebPane() override;

    // The control's events, by name with their parameters.
    std::function<void(const QString& name, QVariantMap& parameters)> objectEvent;

    // The page now shown, as a URL ("" none).
    QString address() const { return address_; }

    // IWebControl
    void setVisible(bool visible) override { QTextBrowser::setVisible(visible); }
    void Move(int left, int top, int width, int height) override;
    void Navigate2(const QString& address) override;
    void Navigate(const QString& address) override { Navigate2(address); }
    void Goback() override { backward(); }
    void GoForward() override { forward(); }

    // The URL an address is navigated as: a local path becomes a file URL.
    static QUrl urlOf(const QString& address);
    // The windows the page opened that are still open.
    std::vector<WebPane*> newWindows() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void go(const QUrl& url);
    // A link of the page shown, as an address.
    QUrl at(const QUrl& link) const;
    void openNewWindow(const QUrl& url);
    std::vector<QPointer<WebPane>> windows_;
    QString address_;
};

} // namespace talvix
