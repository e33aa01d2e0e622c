#include "exercisewindow/ChoiceQuestion.h"

#include "platform/Vb.h"
#include "words/TextMeasure.h"

#include <algorithm>

namespace talvix::choice {

namespace vb = platform::vb;

QuestionWord parseQuestionWord(const QString& word) {
    QuestionWord q;
    const qsizetype bar = word.indexOf(u'|');
    if (bar < 0) {
        q.text = word;
        return q;
    }
    q.hasTitle = true;
    q.title = word.left(bar);
    q.text = word.mid(bar + 1);
    if (q.title.endsWith(u'#')) {
        q.title.chop(1);
        q.hideNumber = true;
    }
    return q;
}

Alternative parseAlternative(const QString& word) {
    Alternative a;
    const qsizetype bar = word.indexOf(u'|');
    if (bar >= 1) {
        a.shown = word.left(bar);
        a.hasFeedback = true;
        a.feedback = word.mid(bar + 1);
    } else {
        a.shown = word;
    }
    return a;
}

int hotSpotArea(const QString& word) {
    static const QString Hotspot = QStringLiteral("hotspot");
    if (!word.startsWith(Hotspot, Qt::CaseInsensitive)) return 0;
    const QString rest = word.mid(Hotspot.size()).trimmed();
    if (rest.isEmpty() || !(rest.front().isDigit() || rest.front() == u'.' ||
                            rest.front() == u'+' || rest.front() == u'-'))
        return 0;
    const double n = vb::Val(rest);
    if (!(n > 0)) return 0;
    const double area = vb::roundHalfEven(std::min(n, 32767.0));
    return area >= 1 ? static_cast<int>(area) : 0;
}

int alternativeCount(int firstWord, int lastWord) {
    return std::clamp(lastWord - firstWord, 0, MaxAlternatives);
}

QuestionText layoutQuestionText(const QString& text, const ITextMeasure& measure,
                                const recordwindow::ControlFont& font, int areaWidth) {
    QuestionText out;
    out.lineHeight = measure.textSize(font, QStringLiteral("Ag")).height();
    recordwindow::ControlFont underlined = font;
    underlined.underline = true;
    const double limit = 0.9 * areaWidth;
    int x = 0, y = 0;
    for (const QString& w : text.split(u' ')) {
        const bool underline = w.size() >= 2 && w.startsWith(u'#');
        const QString shown = underline ? w.mid(1) : w;
        const recordwindow::ControlFont& f = underline ? underlined : font;
        if (x + measure.textSize(f, shown).width() > limit) {
            x = 0;
            y += out.lineHeight;
        }
        out.words.push_back({shown, underline, x, y});
        x += measure.textSize(f, shown + u' ').width();
    }
    out.endY = y + 2 * out.lineHeight;
    return out;
}

} // namespace talvix::choice
