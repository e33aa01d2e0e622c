#include "words/frmRtfScale.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/PrintSurface.h"
#include "exercise/page/RecordWindow.h"
#include "platform/RecordFile.h"
#include "platform/Twips.h"
#include "platform/Vb.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace talvix {

namespace vb = platform::vb;

namespace {

constexpr QChar Tab = u'\t';

int32_t rounded(double v) {
    return vb::toLong(v).value_or(0);
}

// The position goes back to the top-left corner.
void clear(PrintSurface& surface) {
    surface.setCurrentX(0);
    surface.setCurrentY(0);
}

// What a character prints as: nothing for the end of a paragraph or a line
// break, which end their line anyway.
QString printed(const QString& character) {
    if (character == QChar(QChar::ParagraphSeparator) || character == QChar(QChar::LineSeparator))
        return {};
    return character;
}

double perPixel(float twips) {
    return twips > 0 ? twips : platform::twips::PerPixel;
}

// The form's own measuring surface: the page tools' print primitives on a
// one-pixel image at 96 dots an inch.
class OwnSurface {
public:
    explicit OwnSurface(ITextPageTools& tools) : image_(1, 1, QImage::Format_RGB32) {
        image_.setDotsPerMeterX(RtfScaleBox::DotsPerMeter);
        image_.setDotsPerMeterY(RtfScaleBox::DotsPerMeter);
        painter_.begin(&image_);
        surface_ =
            tools.printSurface(painter_, platform::twips::PerPixel, platform::twips::PerPixel);
    }
    ~OwnSurface() {
        surface_.reset();
        painter_.end();
    }
    PrintSurface& surface() { return *surface_; }

private:
    QImage image_;
    QPainter painter_;
    std::unique_ptr<PrintSurface> surface_;
};

} // namespace

const QString frmRtfScale::HeightProbe = QStringLiteral("\u00C5j\u00C4"); // "ÅjÄ"

// What the form holds once it is loaded.
struct frmRtfScale::Loaded {
    RtfScaleBox RT1;
    std::unique_ptr<OwnSurface> own; // made when first measured on
};

frmRtfScale::frmRtfScale() = default;

frmRtfScale::~frmRtfScale() = default;

frmRtfScale::Loaded& frmRtfScale::loaded() {
    if (!loaded_) loaded_ = std::make_unique<Loaded>();
    return *loaded_;
}

RtfScaleBox& frmRtfScale::RT1() {
    return loaded().RT1;
}

PrintSurface& frmRtfScale::measuringSurface() {
    if (given_) return *given_;
    Loaded& form = loaded();
    if (!form.own) form.own = std::make_unique<OwnSurface>(the::exerciseNeeds().pageTools.get());
    return form.own->surface();
}

void frmRtfScale::setWidth(int twips) {
    width_ = twips;
    Form_Resize();
}

void frmRtfScale::Form_Resize() {
    RT1().setLeft(width_ - RT1().Width());
}

void frmRtfScale::PrintText(IRecordWindow& target, const QString& rtf, int32_t x0, int32_t y0,
                            int32_t w, int32_t h, float sx, float sy) {
    RtfScaleBox& box = RT1();
    box.setHeight(h);
    box.setWidth(w);
    box.setTextRTF(platform::toCp1252(rtf));
    std::vector<int32_t> X, Y;
    GetCharPos(X, Y);
    if (X.empty()) return;
    const clsBasicData& screen = the::basicData();
    ITextPageTools& tools = the::exerciseNeeds().pageTools.get();
    target.surface().paint([&](QPainter& painter) {
        const std::unique_ptr<PrintSurface> page = tools.printSurface(
            painter, perPixel(screen.TwipsPerPixelX), perPixel(screen.TwipsPerPixelY));
        PrintChars(*page, X, Y, x0, y0, sx, sy);
    });
}

void frmRtfScale::takeSelectionFormat(PrintSurface& surface, double size) {
    RtfScaleBox& box = RT1();
    surface.setFontSize(size);
    // Naming a font looks it up in the font database: only a change does.
    if (const QString name = box.SelFontName(); name != surface.fontName())
        surface.setFontName(name);
    surface.setBold(box.SelBold());
    surface.setItalic(box.SelItalic());
    surface.setUnderline(box.SelUnderline());
    surface.setColour(box.SelColor());
}

double frmRtfScale::largestOnLine(int from, int n, int line) {
    RtfScaleBox& box = RT1();
    double largest = 0;
    for (int j = from; j < n && box.GetLineFromChar(j) == line; ++j) {
        box.setSelStart(j);
        box.setSelLength(1);
        largest = std::max(largest, box.SelFontSize());
    }
    return largest;
}

double frmRtfScale::nextTab(double x) {
    RtfScaleBox& box = RT1();
    const int stops = box.SelTabCount();
    if (stops > 0) {
        for (int k = 0; k < stops; ++k)
            if (box.SelTabs(k) > x) return box.SelTabs(k);
        return x;
    }
    return (std::floor(x / TabGrid) + 1) * TabGrid;
}

void frmRtfScale::GetCharPos(std::vector<int32_t>& X, std::vector<int32_t>& Y) {
    RtfScaleBox& box = RT1();
    PrintSurface& s = measuringSurface();
    clear(s);
    box.setSelStart(0);
    box.setSelLength(MaxCharacters);
    const int n = box.SelLength();
    X.assign(size_t(n), 0);
    Y.assign(size_t(n), 0);
    if (n == 0) return;

    // The first line's font: the largest size on it.
    const double firstSize = largestOnLine(0, n, 0);
    s.setFontName(box.SelFontName());
    s.setFontSize(firstSize);
    const int32_t lineH = rounded(s.textHeight(HeightProbe));
    int32_t curH = lineH;
    int line = 0;
    double lineSize = firstSize; // the largest size on the current line
    double y0 = s.currentY();

    for (int i = 0; i < n; ++i) {
        box.setSelStart(i);
        box.setSelLength(1);
        takeSelectionFormat(s, box.SelFontSize());
        const int32_t h = rounded(s.textHeight(HeightProbe));
        X[size_t(i)] = rounded(s.currentX());
        const QString character = box.SelText();
        if (h == curH) {
            if (character == Tab)
                s.setCurrentX(nextTab(s.currentX()));
            else
                s.print(printed(character));
        } else {
            s.setCurrentY(y0 + (lineH - h) * BaselineShare);
            s.print(printed(character));
            curH = h;
        }
        Y[size_t(i)] = rounded(s.currentY());

        if (i + 1 < n && box.GetLineFromChar(i + 1) > line) {
            ++line;
            // A line the wrapping skipped has no characters: the size stays.
            const double largest = largestOnLine(i + 1, n, line);
            const double next = largest > 0 ? largest : lineSize;
            // The break clears the taller of the two lines: a heading is not
            // overprinted by the smaller text below it.
            s.setFontSize(std::max(lineSize, next));
            s.setCurrentY(y0);
            s.printLine(QString());
            y0 = rounded(s.currentY());
            s.setFontSize(next);
            lineSize = next;
            curH = rounded(s.textHeight(HeightProbe));
        }
    }
}

void frmRtfScale::PrintChars(PrintSurface& target, const std::vector<int32_t>& X,
                             const std::vector<int32_t>& Y, int32_t x0, int32_t y0, float sx,
                             float sy) {
    RtfScaleBox& box = RT1();
    clear(measuringSurface());
    const size_t n = std::min(X.size(), Y.size());
    for (size_t i = 0; i < n; ++i) {
        box.setSelStart(int(i));
        box.setSelLength(1);
        target.setCurrentX(double(sx) * X[i] + x0);
        target.setCurrentY(double(sy) * Y[i] + y0);
        takeSelectionFormat(target, std::max(double(sx) * box.SelFontSize(), MinFontSize));
        const QString character = box.SelText();
        if (character != Tab) target.print(printed(character));
    }
}

} // namespace talvix
