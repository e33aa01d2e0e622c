#include "app/talvix-demobook/DemoMoveOrder.h"

#include "exercise/run/clsRattning.h"
#include "registertree/RegisterListRecord.h"

#include <QList>
#include <QStringList>

namespace talvix::demobook {

namespace {

constexpr int32_t HookBlue = 0xC06020; // 0x00BBGGRR
constexpr int16_t HooksAndBoxes = 4 | 1;
constexpr int16_t MoveColumnLeft = 600;
constexpr int16_t MoveColumnTop = 1800;
constexpr int16_t SentenceLeft = 3600;
// Room for a word on its line: a width per character and a gap.
constexpr int CharWidth = 150;
constexpr int WordGap = 240;

struct Line {
    int16_t top;
    QStringList words; // "*" a given word, "{a" the group a
};

// The printed form of a stored word: its markers taken off.
QString printed(QString word) {
    if (word.startsWith(u'*')) word.remove(0, 1);
    if (word.startsWith(u'{')) word.remove(0, 2);
    return word;
}

void allowHelpAndKey(ExerciseHeaderRecord& h) {
    RegisterListRecord title;
    clsRättning marking(h, title);
    marking.setHjälp(true);
    marking.setFacit(true);
}

} // namespace

DemoPage demoMove(const QString& name, double stamp) {
    const QList<Line> lines = {
        {3000,
         {QStringLiteral("*I"), QStringLiteral("buy"), QStringLiteral("{abread"),
          QStringLiteral("*and"), QStringLiteral("{amilk"), QStringLiteral("*at"),
          QStringLiteral("*the"), QStringLiteral("shop"), QStringLiteral("*.")}},
        {4500,
         {QStringLiteral("*It"), QStringLiteral("opens"), QStringLiteral("*at"),
          QStringLiteral("nine"), QStringLiteral("*o'clock"), QStringLiteral("*.")}},
    };
    DemoPage page = demoText(name, stamp, TextKind::Dictation);
    page.words.clear();
    page.wordAttributes.clear();
    QList<QStringList> words;
    for (const Line& l : lines)
        words << l.words;
    setLines(page, words);
    ExerciseHeaderRecord& h = page.header;
    h.Typ = 5;
    h.UnderTyp = 0;
    h.posX = MoveColumnLeft;
    h.posY = MoveColumnTop;
    h.RamBak = HooksAndBoxes;
    h.OldTextColors[0] = HookBlue;
    h.DrawWidth = 2;
    h.Ordning = false;
    h.Klickreaktion = 0;
    int w = 1;
    for (const Line& l : lines) {
        int x = SentenceLeft;
        for (const QString& word : l.words) {
            h.textX[static_cast<size_t>(w)] = static_cast<int16_t>(x);
            h.TextY[static_cast<size_t>(w)] = l.top;
            x += static_cast<int>(printed(word).size()) * CharWidth + WordGap;
            ++w;
        }
    }
    allowHelpAndKey(h);
    return page;
}

DemoPage demoWordOrder(const QString& name, double stamp) {
    DemoPage page = demoText(name, stamp, TextKind::Dictation);
    page.words.clear();
    page.wordAttributes.clear();
    const QString lines[] = {
        QStringLiteral("*I *like *to *go *shopping ."),
        QStringLiteral("*The *shop *is *near *the *station ."),
        QStringLiteral("Anna *buys *some *fresh *bread ."),
    };
    QList<QStringList> words;
    for (const QString& l : lines)
        words << l.split(u' ');
    setLines(page, words);
    ExerciseHeaderRecord& h = page.header;
    h.OrdFöljd = true;
    allowHelpAndKey(h);
    return page;
}

} // namespace talvix::demobook
