// clsWords::SplitW: the markup at the front of every stored word.
//
// Each marker is taken off the front of the word in turn; what is left when
// a marker stops the loop (or nothing) is the key. A marker that is kept
// goes back in front of the key in the printed form, so a second split acts
// on it again; one that is not kept acts only on the first split (its
// colour, size, font or bold stays in the record).

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/run/ExerciseState.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"
#include "words/clsWords.h"

#include <algorithm>
#include <cstdlib>

namespace talvix {

namespace {

constexpr int16_t WordSoundsBit = 4; // of the header's Finns
constexpr int TabsCycle = 4;
constexpr int KnappnrCycle = 16;
constexpr int GrammarHead = 5; // "{{" and three digits
const QChar SoftHyphen(0x00AD);

// Versions from which a marker acts as it does today.
constexpr int16_t HashMarksMic = 215;
constexpr int16_t AtIsText = 200;
constexpr int16_t GuillemetIsText = 182;
constexpr int16_t GrammarCodes = 219;
constexpr int16_t SpeakerWords = 189;
constexpr int16_t ButtonWords = 193;

// The leading digits of text as a whole number (Val, rounded), 0 when none.
// Kept within what a 16-bit field can hold.
int valueOf(const QString& text) {
    const double v = platform::vb::roundHalfEven(platform::vb::Val(text));
    return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

struct clsWords::SplitState {
    int16_t version = 0;
    bool flytt = false;
    bool testSounds = false;
    int32_t colour = 0;
    int tabCount = 0;
};

void clsWords::SplitW() {
    SplitState state;
    splitSetup(state);
    for (int16_t i = 1; i <= count_; ++i)
        splitWord(i, state);
    firstTime_ = false;
}

void clsWords::splitSetup(SplitState& state) {
    ExerciseHeaderRecord& header = exercise_.header;
    state.version = header.Version;
    state.flytt = exercise_.IsFlytt();
    state.testSounds =
        (header.Finns & WordSoundsBit) != 0 && the::exerciseNeeds().sound->FinnsOrd();
    if (trimBlanks(header.Fontname).startsWith(QStringLiteral("small fonts"), Qt::CaseInsensitive))
        header.Fontname = QStringLiteral("Arial");
    sammabredd_ = static_cast<int16_t>(std::abs(header.Sammabredd));
    ändraBredd_ = header.Sammabredd < 0;
    state.colour = header.Textcolor;
}

void clsWords::splitWord(int16_t i, SplitState& state) {
    const ExerciseHeaderRecord& header = exercise_.header;
    WordAttributes& a = attributes_[static_cast<size_t>(i - 1)];
    if (header.TextVersion < AttributesFrom && firstTime_) {
        setFontname(i, trimBlanks(header.Fontname));
        a.Forecolor = state.colour;
        a.Fontsize = static_cast<int16_t>(header.Fontsize & 63);
        a.bold = header.Fontbold ? -1 : 0;
        a.UnderLine = 0;
    }
    a.location = 0;
    a.Funct = 0;
    a.AttribPart = QString(WordAttributes::AttribPartLength, QLatin1Char(' '));
    state.tabCount = 0;
    if (state.testSounds) {
        const QString sound = the::exerciseNeeds().sound->PreWord(i - 1);
        if (platform::fileExists(platform::paths::resolve(sound))) a.location = OrdLjudBit;
    }

    WordPair& pair = pairs_[static_cast<size_t>(i - 1)];
    QString s = pair.pOrd;
    QString kept;
    if (s.contains(QLatin1Char('\\'))) a.Funct = FlerAltBit;
    while (!s.isEmpty() && marker(i, s, kept, state)) {
    }
    pair.kOrd = s;
    if (s.isEmpty()) a.Starred = -1;
    pair.pOrd = kept + s;
    if (!s.isEmpty() && the::state().Skiljetecken.contains(s)) a.Funct |= SkiljeteckenBit;
}

void clsWords::addToken(WordAttributes& a, const QString& consumed) {
    a.AttribPart = (trimBlanks(a.AttribPart) + QLatin1Char(' ') + consumed)
                       .left(WordAttributes::AttribPartLength)
                       .leftJustified(WordAttributes::AttribPartLength, QLatin1Char(' '));
}

// Handles the marker at the front of s: takes its characters off s (adding
// them to kept when the marker is kept); false when the marker stops the
// loop (s, with its first character, is the key).
bool clsWords::marker(int16_t i, QString& s, QString& kept, SplitState& state) {
    WordAttributes& a = attributes_[static_cast<size_t>(i - 1)];
    const int16_t v = state.version;
    const QChar c = s[0];
    const QChar c2 = s.size() > 1 ? s[1] : QChar();
    // Takes n characters off s (all that are there when fewer), returns them.
    auto take = [&s](qsizetype n) {
        const QString consumed = s.left(n);
        s.remove(0, consumed.size());
        return consumed;
    };
    auto keep = [&](qsizetype n) { kept += take(n); };

    if (c == u'*') {
        a.Starred = -1;
        keep(1);
    } else if (c == u'#') {
        if (v >= HashMarksMic) {
            a.location |= (a.location & NoMicBit) ? ShiftRightBit : NoMicBit;
            keep(1);
        } else {
            a.UnderLine = -1;
            take(1);
        }
    } else if (c == u'@') {
        if (v >= AtIsText) return false;
        a.bold = exercise_.header.Fontbold ? 0 : -1;
        take(1);
    } else if (c == u'«') {
        if (v >= GuillemetIsText) return false;
        a.location |= LeftOfPanelBit;
        a.bold = -1;
        keep(1);
    } else if (c == u'ª') {
        if (v >= GuillemetIsText) {
            a.location |= LeftOfPanelBit;
            keep(1);
        } else {
            take(1);
        }
    } else if (c == u'¬') {
        ++state.tabCount;
        a.location = static_cast<uint16_t>((a.location & ~TabsMask) |
                                           ((state.tabCount % TabsCycle) << TabsShift));
        keep(1);
    } else if (c == SoftHyphen) {
        a.location |= TabNollBit;
        keep(1);
    } else if (c == u'{' && c2 == u'{') {
        if (v >= GrammarCodes) {
            a.Funct |= GrammowBit;
            qsizetype consumed = 1;
            if (s.size() > GrammarHead) {
                const int n = std::max(0, valueOf(s.mid(2, 3)));
                if (n < s.size() - GrammarHead)
                    grammar_[static_cast<size_t>(i - 1)] = s.mid(GrammarHead, n);
                consumed = n + GrammarHead;
            }
            kept += take(consumed).replace(QLatin1Char(' '), QLatin1Char('_'));
        } else {
            setFontname(i, GenPurp::FontFromCode(s.mid(2, 1)));
            take(3);
        }
    } else if (c == u'{' && c2 == u'[') {
        a.Funct |= RutBreddBit;
        const QString consumed = s.left(4);
        addToken(a, consumed);
        keep(4);
    } else if (c == u'{' && c2 == u'}') {
        if (v >= SpeakerWords && s.compare(QStringLiteral("{}blu"), Qt::CaseInsensitive) == 0) {
            a.Funct |= SpeakerBit;
        } else if (v >= ButtonWords && s.startsWith(QStringLiteral("{}p"), Qt::CaseInsensitive)) {
            const int n = ((valueOf(s.mid(3)) % KnappnrCycle) + KnappnrCycle) % KnappnrCycle;
            a.Funct =
                static_cast<uint16_t>((a.Funct & ~KnappnrMask) | KnappBit | (n << KnappnrShift));
        } else {
            a.Funct |= PictBit;
        }
        addToken(a, s);
        keep(s.size());
    } else if (c == u'{' && !c2.isNull()) {
        if (state.flytt) {
            a.Funct |= FlerAltBit;
            kept = take(2);
            addToken(a, kept);
        } else {
            a.Funct |= CapitalsBit;
            keep(1);
        }
    } else if (c == u'[' && c2 == u'[') {
        a.Forecolor = GenPurp::ColourFromCode(s.mid(2, 1));
        const bool running = s.size() > 3 && s[3] == u'|';
        if (running) state.colour = a.Forecolor;
        take(running ? 4 : 3);
    } else if (c == u'[' && c2 == u']') {
        if (a.Funct & FlerAltBit)
            a.Funct = static_cast<uint16_t>((a.Funct & ~FlerAltBit) | FlervalBit);
        else
            a.Funct |= KlickaBit;
        keep(2);
    } else if (c == u'[' && c2 == u'{') {
        a.location |= HeightBit;
        const bool fourth = s.size() <= 3 || isDigit(s[3]);
        kept = take(fourth ? 4 : 3);
        addToken(a, kept);
    } else if (c == u']' && c2 == u']') {
        a.Fontsize = static_cast<int16_t>(valueOf(s.mid(2, 2)));
        take(4);
    } else if (c == u']' && c2 == u'[') {
        a.location |= MoveCloseBit;
        keep(2);
    } else if (c == u'}') {
        a.Funct |= GivenBit;
        if (state.flytt) {
            addToken(a, take(1));
        } else {
            qsizetype run = 0;
            while (run < s.size() && s[run] == u'}')
                ++run;
            const QString consumed = take(run);
            addToken(a, consumed);
            kept += consumed;
        }
    } else {
        return false;
    }
    return true;
}

} // namespace talvix
