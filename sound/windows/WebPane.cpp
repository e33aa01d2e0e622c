#include "sound/windows/WebPane.h"

#include "platform/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

namespace talvix {

namespace twips = platform::twips;

WebPane::WebPane(QWidget* frame) : QTextBrowser(frame) {
    setObjectName(QStringLiteral("wcIE"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { go(at(link)); });
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        if (url.isValid()) address_ = url.toString();
    });
}

QUrl WebPane::at(const QUrl& link) const {
    return address_.isEmpty() ? link : QUrl(address_).resolved(link);
}

WebPane::~WebPane() {
    for (const QPointer<WebPane>& w : windows_)
        delete w.data();
}

std::vector<WebPane*> WebPane::newWindows() const {
    std::vector<WebPane*> open;
    for (const QPointer<WebPane>& w : windows_)
        if (w) open.push_back(w.data());
    return open;
}

void WebPane::mouseReleaseEvent(QMouseEvent* event) {
    const QString link = anchorAt(event->position().toPoint());
    const bool asNewWindow =
        event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
    if (link.isEmpty() || !asNewWindow) {
        QTextBrowser::mouseReleaseEvent(event);
        return;
    }
    openNewWindow(at(QUrl(link)));
}

void WebPane::openNewWindow(const QUrl& url) {
    QVariantMap parameters{{QStringLiteral("Cancel"), false}};
    if (objectEvent) objectEvent(QStringLiteral("NewWindow2"), parameters);
    if (parameters.value(QStringLiteral("Cancel")).toBool()) return;
    auto* window = new WebPane(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->objectEvent = objectEvent;
    window->resize(width(), height());
    windows_.emplace_back(window);
    window->show();
    window->go(url);
}

void WebPane::Move(int left, int top, int width, int height) {
    setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(std::max(0, width)),
                twips::toPixels(std::max(0, height)));
}

QUrl WebPane::urlOf(const QString& address) {
    if (QDir::isAbsolutePath(address)) return QUrl::fromLocalFile(address);
    return QUrl::fromUserInput(address);
}

void WebPane::Navigate2(const QString& address) {
    go(urlOf(address));
}

void WebPane::go(const QUrl& to) {
    // A site's address names its root page: "http://a.se" goes as "http://a.se/".
    QUrl url = to;
    if (!url.host().isEmpty() && url.path().isEmpty()) url.setPath(QStringLiteral("/"));
    QVariantMap parameters{{QStringLiteral("URL"), url.toString()},
                           {QStringLiteral("Cancel"), false}};
    if (objectEvent) objectEvent(QStringLiteral("BeforeNavigate2"), parameters);
    if (parameters.value(QStringLiteral("Cancel")).toBool()) return;
    if (url.isLocalFile()) {
        setSource(url);
        return;
    }
    // Pages on the network are not fetched here: the pane names them.
    setHtml(QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(url.toString().toHtmlEscaped()));
    address_ = url.toString();
}

} // namespace talvix
