#include "exercise/page/clsText.h"
#include "platform/BgrColour.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/clsSystem.h"
#include "exercise/page/PrintSurface.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Rtf.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace talvix {

namespace bg = background;
using platform::fromCp1252;
using platform::toCp1252;

namespace {

// A number of twips rounded halves to even (layout sizes always fit).
int16_t rounded(double v) {
    return platform::vb::toInteger(v).value_or(int16_t{0});
}

bool isOldIndex(int index) {
    return index >= 1 && index <= clsText::OldTexts;
}

} // namespace

const ExerciseHeaderRecord& clsText::header() const {
    return ex_ ? ex_->header : the::exerciseModel().state().header;
}

ExerciseHeaderRecord& clsText::header() {
    return ex_ ? ex_->header : the::exerciseModel().state().header;
}

bool clsText::Gett(const QByteArray& file, qsizetype& pos) {
    std::optional<TextElementRecord> e = TextElementRecord::fromBytes(file, pos);
    if (!e) return false;
    qsizetype at = pos + TextElementRecord::Size;
    const ExerciseHeaderRecord& h = header();
    TextFormatRecord f = f_;
    if (e->Version >= TextFormatRecord::FirstVersion) {
        const std::optional<TextFormatRecord> read = TextFormatRecord::fromBytes(file, at);
        if (!read) return false;
        f = *read;
        at += TextFormatRecord::Size;
    } else {
        f.SavedHeight = h.DesignHeight;
        f.SavedWidth = h.DesignWidth;
    }
    if (e->TextLength > MaxTextLength || e->TextLength < 0) return false;
    if (e->TextLength > file.size() - at) return false;
    const QString text = fromCp1252(file.mid(at, e->TextLength));
    at += e->TextLength;

    const clsBasicData& screen = the::basicData();
    if (h.BackgroundVersion < TextFormatRecord::FirstVersion &&
        e->Version < TextFormatRecord::FirstVersion) {
        f.RatioY = screen.FactorY;
        f.RatioX = screen.FactorX;
    } else {
        f.RatioY = bg::ratio(screen.LayoutHeight, f.SavedHeight);
        f.RatioX = bg::ratio(screen.LayoutWidth, f.SavedWidth);
    }
    if (f.RatioX != 1.0f || f.RatioY != 1.0f) {
        const float y = f.RatioY;
        const float x = f.RatioX;
        if (!bg::scaleAll({{&e->height, y},
                           {&e->ypos, y},
                           {&f.TopIndent, y},
                           {&e->Width, x},
                           {&e->xpos, x},
                           {&f.SelLeftIndent, x},
                           {&f.SelRightIndent, x}}))
            return false;
    }
    e_ = *e;
    f_ = f;
    tx_ = text;
    pos = at;
    return true;
}

bool clsText::textFits() const {
    return toCp1252(tx_).size() <= MaxTextLength;
}

void clsText::Putt(QByteArray& out) {
    const QByteArray text = toCp1252(tx_);
    const clsBasicData& screen = the::basicData();
    e_.TextLength = static_cast<int32_t>(text.size());
    e_.Version = the::system().Version;
    f_.SavedHeight = screen.LayoutHeight;
    f_.SavedWidth = screen.LayoutWidth;
    out += e_.toBytes();
    out += f_.toBytes();
    out += text;
}

void clsText::GettOld(SequentialFields& fields) {
    tx_ = fields.next();
    shortText_ = tx_;
    const clsBasicData& screen = the::basicData();
    f_.RatioY = screen.FactorY;
    f_.RatioX = screen.FactorX;
}

void clsText::Reset() {
    const clsBasicData& screen = the::basicData();
    const double w = screen.LayoutWidth;
    const double h = screen.LayoutHeight;
    f_.RatioY = f_.RatioX = 1.0f;
    f_.SavedHeight = screen.LayoutHeight;
    f_.SavedWidth = screen.LayoutWidth;
    e_.xpos = rounded(w / 4);
    e_.ypos = rounded(h / 4);
    e_.Width = rounded(h / 3);
    e_.height = rounded(h / 10);
    e_.backstyle = e_.borderstyle = 0;
}

bool clsText::convert(int index) {
    if (!isOldIndex(index)) return false;
    const ExerciseHeaderRecord& h = header();
    const clsBasicData& screen = the::basicData();
    const auto i = static_cast<size_t>(index - 1);
    const float fontScale = screen.FactorY > 1.0f ? screen.FactorY * 0.97f : 1.0f;
    foreColor_ = h.OldTextColors[i];
    fontSize_ = static_cast<float>(h.OldTextSizes[i]) * fontScale;
    fontName_ = trimBlanks(h.OldTextFont);
    e_.xpos = h.OldTextLeft[i];
    e_.ypos = h.OldTextTop[i];
    e_.Width = h.OldTextWidth[i];
    fontBold_ = h.OldTextFlag;
    e_.backstyle = static_cast<int16_t>(h.OldTextStyle & 1);
    e_.borderstyle = static_cast<int16_t>(h.OldTextStyle & 2);
    e_.BackColor = h.OldLayoutColor;
    e_.height = rounded(static_cast<double>(screen.LayoutHeight) / 5);
    return true;
}

bool clsText::toRichText(int index) {
    if (!isOldIndex(index)) return false;
    const ExerciseHeaderRecord& h = header();
    const auto i = static_cast<size_t>(index - 1);
    e_.backstyle = static_cast<int16_t>(h.OldTextStyle & 1);
    e_.borderstyle = static_cast<int16_t>(h.OldTextStyle & 2);
    e_.Width = h.OldTextWidth[i];

    QTextDocument doc;
    doc.setPlainText(tx_);
    QTextCursor cursor(&doc);
    cursor.select(QTextCursor::Document);
    QTextCharFormat look;
    look.setForeground(platform::fromBgr(h.OldTextColors[i]));
    const QString font = trimBlanks(h.OldTextFont);
    if (!font.isEmpty()) look.setFontFamilies({font});
    look.setFontWeight(h.OldTextFlag ? QFont::Bold : QFont::Normal);
    look.setFontItalic(h.OldTextValue != 0);
    if (h.OldTextSizes[i] > 0) look.setFontPointSize(h.OldTextSizes[i]);
    cursor.mergeCharFormat(look);
    tx_ = fromCp1252(platform::rtf::write(doc));
    shortText_ = doc.toPlainText();
    return true;
}

} // namespace talvix
