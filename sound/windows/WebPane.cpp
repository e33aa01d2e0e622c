#include "sound/windows/WebPane.h"

#include "platform/Twips.h"

#include <QDir>
#include <QFileInfo>

namespace talvix {

namespace twips = platform::twips;

WebPane::WebPane(QWidget* frame) : QTextBrowser(frame) {
    setObjectName(QStringLiteral("wcIE"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { go(source().isValid() ? source().resolved(link) : link); });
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

void WebPane::go(const QUrl& url) {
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
}

} // namespace talvix
