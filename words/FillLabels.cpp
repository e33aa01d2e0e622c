// The word labels of the main text: each label's font, colours, box style,
// caption and size for the print mode and the items' statuses, and the
// text's line step, label height and box styles.

#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "words/TextMeasure.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

namespace talvix {

namespace {

using recordwindow::BackStyle;
using recordwindow::BorderStyle;
using recordwindow::Ctl;

const QString FallbackFont = QStringLiteral("MS Sans Serif");
const QString HeightSample = QStringLiteral("ÅyA");
const QString HeightMarker = QStringLiteral("[{");
const QString WidthMarker = QStringLiteral("{[");
constexpr int SymbolCharset = 2;
constexpr int16_t FromVersionCharset = 214;
constexpr int32_t Rgb = 0xFFFFFF;

int16_t R(double v) {
    return static_cast<int16_t>(platform::vb::roundHalfEven(v));
}

// The number in the two characters after the first marker in a word's
// parameter text (blanks ignored); 0 when there is none.
int numberAfter(const QString& attr, const QString& marker) {
    const qsizetype at = attr.indexOf(marker);
    if (at < 0) return 0;
    return static_cast<int>(platform::vb::Val(attr.mid(at + marker.size(), 2)));
}

void setCaption(IRecordControl& l, const QString& text) {
    l.setCaption(the::general().doubleAmpersands(text));
}

// A self-sizing label's width for text (the label stays hidden while it
// is measured; the caller shows it again).
int natural(IRecordControl& l, const QString& text) {
    l.setAutoSize(true);
    if (l.Visible()) l.setVisible(false);
    setCaption(l, text);
    l.setAutoSize(false);
    return l.Width();
}

BackStyle back(int16_t v) {
    return v ? BackStyle::Opaque : BackStyle::Transparent;
}
BorderStyle border(int16_t v) {
    return v ? BorderStyle::FixedSingle : BorderStyle::None;
}

} // namespace

void clsMainTx::FillLabels() {
    ExerciseHeaderRecord& h = header();
    const clsBasicData& screen = the::basicData();
    const ITextMeasure& measure = the::textMeasure();
    IRecordWindow& frm = window();
    const clsWords& w = Words();

    if (Fontsize() < 2) setFontsize(12);
    h.TextBackColor &= Rgb;
    h.LjudBack &= Rgb;
    h.LjudFore &= Rgb;

    QString fontName = Fontname();
    const bool emptyStyled = RamBak() & 1, filledStyled = RamBak() & 2;
    tomBack_ = emptyStyled ? backstyle() & 1 : 0;
    tomBorder_ = emptyStyled ? (backstyle() & 2) / 2 : 0;
    fylldBack_ = filledStyled ? backstyle() & 1 : 0;
    fylldBorder_ = filledStyled ? (backstyle() & 2) / 2 : 0;

    for (int i = frm.count(Ctl::Label1); i < h.AntalOrd; ++i)
        frm.control(Ctl::Label1, i);

    // Qt takes any family name: a font this system lacks is found by name.
    IRecordControl& box = frm.control(Ctl::Text1);
    recordwindow::ControlFont boxFont = box.Font();
    if (!measure.hasFamily(fontName)) fontName = FallbackFont;
    boxFont.name = fontName;
    box.setFont(boxFont);
    recordwindow::ControlFont windowFont{fontName, static_cast<double>(Fontsize())};
    windowFont.charset = charset();

    const double textHeight = measure.textSize(windowFont, HeightSample).height();
    labelHeight_ = R(textHeight * 1.05 + 10);
    if (screen.hs == 1.0f) {
        radPosDiff_ = static_cast<int16_t>(Spacing() + labelHeight_);
    } else {
        windowFont.size = Fontsize() / screen.hs;
        const double scaled = measure.textSize(windowFont, HeightSample).height();
        radPosDiff_ = R((scaled * 1.05 + 10) * screen.hs + Spacing());
    }
    if (h.AntalOrd > 0 && w.height(1))
        radPosDiff_ =
            static_cast<int16_t>(Spacing() + numberAfter(w.attr(1), HeightMarker) * labelHeight_);

    for (int16_t i = 1; i <= h.AntalOrd; ++i)
        fillWord(i);
}

void clsMainTx::fillWord(int16_t i) {
    const ExerciseHeaderRecord& h = header();
    const ExerciseState& st = state();
    const clsRättning& marking = exercise_.Rättning();
    const clsBasicData& screen = the::basicData();
    const clsWords& w = Words();
    IRecordControl& l = label(i);
    const bool wasVisible = l.Visible();

    recordwindow::ControlFont font = l.Font();
    if (h.Version >= FromVersionCharset) font.charset = charset();
    l.setTag(QString());
    font.underline = w.UnderLine(i) != 0;
    font.bold = w.bold(i) != 0;
    if (!w.Fontname(i).isEmpty()) font.name = w.Fontname(i);
    if (w.Fontsize(i) > 0) font.size = w.Fontsize(i);
    font.italic = h.Fontitalic;
    if (font.charset != SymbolCharset) font.charset = charset();
    l.setForeColor(w.Forecolor(i));
    l.setWordWrap(false);
    l.setAutoSize(false);
    l.setFont(font);

    if (w.OrdLjud(i)) {
        if (l.ForeColor() == Textcolor()) l.setForeColor(LjudFore());
        l.setBackColor(LjudBack());
    } else {
        l.setBackColor(BackColor());
    }

    const QString key = w.kOrd(i);
    if (key.isEmpty()) {
        l.setBackStyle(BackStyle::Transparent);
        l.setBorderStyle(BorderStyle::None);
        l.setAutoSize(true);
        l.setCaption(QString());
        l.setAutoSize(false);
        return;
    }
    const bool untouched = isStart(i);
    QString caption = key, sizing = key;
    int measured = 0;
    const bool choices = (w.FlerAlt(i) || w.Flerval(i)) && !st.IsFlytt();
    if (choices && untouched && key.contains(u'\\')) {
        for (const QString& alternative : key.split(u'\\')) {
            const int width = natural(l, alternative);
            if (width <= measured) continue;
            measured = width;
            sizing = alternative;
            if (caption == key) caption = alternative;
        }
    } else if (choices && !untouched) {
        caption = key.section(u'\\', 0, 0);
        sizing = caption;
    }

    bool filled = true;
    if (!PrintFilled() && !h.OrdFöljd && !st.IsLuckFlytt() && st.IsTextBased() && !w.Starred(i) &&
        !w.Skiljetecken(i) && !w.Klicka(i) && untouched) {
        filled = false;
        caption.clear();
    }
    l.setBackStyle(back(filled ? fylldBack_ : tomBack_));
    l.setBorderStyle(border(filled ? fylldBorder_ : tomBorder_));

    if (w.Flerval(i) && untouched) {
        // A choice whose alternatives came from its markup alone has no "\"
        // in its key: it is as wide as its key.
        if (!key.contains(u'\\')) measured = natural(l, sizing);
        l.setWidth(measured);
    } else {
        measured = natural(l, sizing);
    }
    setCaption(l, caption);
    if (wasVisible) l.setVisible(true);

    if (!h.OrdFöljd) {
        const int status = i <= LastItem ? scores().points(i) : IExerciseResults::Start;
        if (w.Klicka(i) && status == IExerciseResults::Klar) {
            if (!marking.Klickreaktion()) {
                l.setForeColor(FacitFore());
                l.setBackColor(FacitBack());
            } else {
                recordwindow::ControlFont underlined = l.Font();
                underlined.underline = true;
                l.setFont(underlined);
            }
        }
        if (status == IExerciseResults::Facit) {
            l.setForeColor(FacitFore());
            l.setBackColor(FacitBack());
        }
    }

    if (w.height(i)) {
        const int n = numberAfter(w.attr(i), HeightMarker);
        l.setHeight(l.Height() * (n == 0 ? 1 : n));
    }

    if (w.RutBredd(i)) {
        const int p = numberAfter(w.attr(i), WidthMarker);
        if (st.IsFlytt()) {
            l.setWordWrap(true);
            l.setAutoSize(true);
        }
        l.setWidth(R((p == 0 ? 1 : p) / 100.0 * screen.sw));
    } else if (w.Sammabredd() != 0 && (!w.ÄndraBredd() || untouched)) {
        const int common = R(w.Sammabredd() / 100.0 * screen.sw);
        if (screen.hs == 1.0f || measured <= common) {
            l.setWidth(common);
        } else if (l.Caption().isEmpty()) {
            l.setCaption(sizing);
            l.setAutoSize(true);
            l.setAutoSize(false);
            l.setCaption(QString());
        }
    }
}

} // namespace talvix
