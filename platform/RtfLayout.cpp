#include "platform/Rtf.h"

#include "platform/RtfControlWords.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace talvix::platform::rtf {

QList<int> tabStops(const QTextBlockFormat& format) {
    QList<int> stops;
    for (const QTextOption::Tab& tab : format.tabPositions())
        stops << qRound(tab.position * TwipsPerPixel);
    std::sort(stops.begin(), stops.end());
    return stops;
}

Lines::Lines(QTextDocument& doc, double widthPixels) {
    doc.setTextWidth(std::max(widthPixels, 0.0));
    doc.documentLayout()->documentSize(); // lays every paragraph out
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const int lines = layout ? layout->lineCount() : 0;
        if (lines == 0) starts_.push_back(b.position());
        for (int i = 0; i < lines; ++i)
            starts_.push_back(b.position() + layout->lineAt(i).textStart());
    }
}

int Lines::lineOf(int position) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return std::max(0, int(after - starts_.begin()) - 1);
}

} // namespace talvix::platform::rtf
