// The old-format background texts, printed word by word on a PrintSurface.
#include "exercise/page/clsText.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/page/PrintSurface.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"

#include <array>
#include <optional>

namespace talvix {

namespace {

constexpr QChar CarriageReturn = QChar(13);
constexpr QChar Blank = QLatin1Char(' ');
// Exercises written before this version have their line advance corrected.
constexpr int HeightFixVersion = 183;
constexpr double AreaMargin = 100; // twips past the element's width
constexpr double SmallBelow = 8;   // points
constexpr double SmallScale = 1.1;
constexpr int MaxPositionDigits = 3;

// The line height correction of old exercises, by the vertical layout factor.
double oldHeightFactor(float factorY) {
    if (factorY <= 1.0f) return 0.93;
    if (factorY < 1.8f) return 0.97;
    return 0.99;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isMarkup(QChar c) {
    return QStringLiteral("@#{[]\u00AC").contains(c);
}

// One run over one element's text.
class OldTextRun {
public:
    OldTextRun(const QString& text, PrintSurface& surface, double left, double right,
               double advance, const std::array<int16_t, ExerciseHeaderRecord::TabStops>& tabs,
               float ratioY)
        : tx_(text), s_(surface), left_(left), right_(right), h1_(advance), tabs_(tabs),
          ratioY_(ratioY) {}

    void run() {
        for (i_ = 0; i_ < tx_.size(); ++i_) {
            const QChar ch = tx_[i_];
            if (ch == CarriageReturn) {
                endLine();
                ++i_; // the line feed after it, or whatever stands there
            } else if (ch == Blank && !trimBlanks(word_).isEmpty()) {
                endWord();
            } else if (isMarkup(ch)) {
                flush();
                markup(ch);
            } else {
                word_ += ch;
            }
        }
        const QString last = line_.isEmpty() ? word_ : line_ + Blank + word_;
        if (s_.textWidth(last) + s_.currentX() < right_) {
            s_.print(last);
            down();
        } else {
            breakBefore();
        }
    }

private:
    bool fits() const { return s_.textWidth(line_ + Blank + word_) + s_.currentX() < right_; }
    void down() { s_.setCurrentY(s_.currentY() + h1_); }
    // The line, then the word alone on the next one, and that line ended.
    void breakBefore() {
        s_.print(line_);
        down();
        s_.setCurrentX(left_);
        s_.printLine(word_);
    }
    QChar at(qsizetype i) const { return i < tx_.size() ? tx_[i] : QChar(); }

    void endLine() {
        tab_ = 1;
        if (fits()) {
            if (!line_.isEmpty()) s_.print(line_ + Blank);
            s_.print(word_);
            down();
        } else if (line_.isEmpty()) {
            s_.print(word_);
            down();
        } else {
            breakBefore();
        }
        line_.clear();
        word_.clear();
        s_.setCurrentX(left_);
    }

    void endWord() {
        if (fits()) {
            line_ = line_.isEmpty() ? word_ : line_ + Blank + word_;
        } else {
            s_.print(line_);
            down();
            line_ = word_;
            s_.setCurrentX(left_);
            tab_ = 1;
        }
        word_.clear();
    }

    // What is pending is printed where it stands, however wide.
    void flush() {
        s_.print(line_);
        if (!line_.isEmpty()) s_.print(QString(Blank));
        if (!word_.isEmpty()) s_.print(word_);
        word_.clear();
        line_.clear();
    }

    void markup(QChar ch) {
        const QChar c2 = at(i_ + 1);
        const clsBasicData& screen = the::basicData();
        switch (ch.unicode()) {
        case u'\u00AC':
            if (tab_ < static_cast<int>(tabs_.size()))
                s_.setCurrentX((tabs_[static_cast<size_t>(tab_)] & 127) / 100.0 *
                               screen.LayoutWidth);
            ++tab_;
            break;
        case u'@':
            if (c2 == u'@') {
                s_.print(QStringLiteral("@"));
                ++i_;
            } else {
                s_.setBold(!s_.bold());
            }
            break;
        case u'#':
            s_.setUnderline(!s_.underline());
            break;
        case u'{':
            brace(c2);
            break;
        case u'[':
            if (c2 == u'[') {
                if (const QString code = takeCode(); !code.isEmpty())
                    s_.setColour(GenPurp::ColourFromCode(code));
            } else if (c2 == Blank) {
                s_.print(QStringLiteral(" ["));
                ++i_;
                s_.setCurrentX(s_.currentX() - s_.textWidth(QString(Blank)));
            }
            break;
        default: // ']'
            if (c2 == u']') {
                resize(tx_.mid(i_ + 2, 2));
                i_ += 3;
            } else {
                s_.print(QStringLiteral("]"));
                if (!c2.isNull()) ++i_;
            }
        }
    }

    // The code letter after a doubled "{" or "[", taken with the second one;
    // empty at the end of the text.
    QString takeCode() {
        const QChar code = at(i_ + 2);
        i_ += 2;
        return code.isNull() ? QString() : QString(code);
    }

    void brace(QChar c2) {
        if (c2 == u'{') {
            if (const QString code = takeCode(); !code.isEmpty())
                s_.setFontName(GenPurp::FontFromCode(code));
        } else if (c2 == Blank) {
            s_.print(QStringLiteral(" {"));
            ++i_;
        } else if (QStringLiteral("xXyY").contains(c2)) {
            qsizetype digits = 0;
            while (digits < MaxPositionDigits && isAsciiDigit(at(i_ + 2 + digits)))
                ++digits;
            if (digits > 0) {
                const double n = tx_.mid(i_ + 2, digits).toInt() / 1000.0;
                const clsBasicData& screen = the::basicData();
                if (c2.toLower() == u'x')
                    s_.setCurrentX(n * screen.LayoutWidth);
                else
                    s_.setCurrentY(n * screen.LayoutHeight);
            }
            i_ += 1 + digits;
        } else {
            word_ = QStringLiteral("{");
        }
    }

    // A new size that keeps the baseline; a size that cannot be set changes
    // nothing.
    void resize(const QString& digits) {
        const std::optional<int16_t> before =
            platform::vb::toInteger(s_.textHeight(QStringLiteral("H")));
        const double size = platform::vb::Val(digits) * ratioY_ * 0.97;
        if (!before || size <= 0) return;
        s_.setFontSize(size);
        s_.setCurrentY(s_.currentY() - (s_.textHeight(QStringLiteral("H")) - *before));
    }

    const QString tx_;
    PrintSurface& s_;
    const double left_;
    const double right_;
    const double h1_;
    const std::array<int16_t, ExerciseHeaderRecord::TabStops>& tabs_;
    const float ratioY_;
    QString line_;
    QString word_;
    qsizetype i_ = 0; // from 0
    int tab_ = 1;
};

} // namespace

void clsText::DisplayOld(int index, PrintSurface& surface) {
    convert(index);
    surface.setUnderline(false);
    surface.setItalic(false);
    surface.setCurrentX(xpos());
    if (!surface.setFontName(fontName_)) {
        fontName_ = OldFallbackFont;
        surface.setFontName(fontName_);
    }
    if (fontSize_ > 50)
        fontSize_ = 12;
    else if (fontSize_ < 1)
        fontSize_ = 2;
    if (foreColor_ < 0) foreColor_ = 0;
    surface.setColour(foreColor_);
    surface.setFontSize(fontSize_);
    double h1 = surface.lineHeight();
    if (fontSize_ < SmallBelow) {
        surface.setFontName(OldSmallFont);
        surface.setBold(false);
        surface.setFontSize(fontSize_ * SmallScale);
    } else {
        surface.setBold(fontBold_);
        surface.setFontName(fontName_);
        surface.setFontSize(fontSize_);
    }
    double h2 = surface.lineHeight();
    ExerciseHeaderRecord& h = header();
    if (h.Version < HeightFixVersion) {
        const double k = fontSize_ / surface.fontSize() * oldHeightFactor(the::basicData().FactorY);
        h1 *= k;
        h2 *= k;
    }
    surface.setCurrentY(ypos() + h1 - h2);
    OldTextRun(tx_, surface, xpos(), xpos() + Width() + AreaMargin, h1, h.tabb, RatioY()).run();

    if (backstyle()) {
        surface.setCurrentX(xpos() + Width());
        surface.fillBox(xpos(), ypos(), BackColor());
        setBackstyle(0);
        h.OldTextStyle ^= 1;
        DisplayOld(index, surface); // over the box, without one
        h.OldTextStyle ^= 1;
    }
    if (borderstyle()) {
        surface.setCurrentX(xpos() + Width());
        surface.outline(xpos(), ypos(), surface.colour());
    }
}

} // namespace talvix
