#include "exercise/page/clsKnapp.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/clsSystem.h"
#include "exercise/file/ReScale.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"

#include <memory>
#include <optional>
#include <utility>

namespace talvix {

namespace vb = platform::vb;
using platform::fromCp1252;
using platform::toCp1252;

namespace {

QString fixedText(const QString& text, int length) {
    return text.left(length).leftJustified(length, QLatin1Char(' '));
}

// The text of length bytes at pos (advanced past them); empty for a length
// of 0 or below; nothing when the bytes end first.
std::optional<QString> readText(const QByteArray& file, qsizetype& pos, int32_t length) {
    if (length <= 0) return QString();
    if (length > file.size() - pos) return std::nullopt;
    QString text = fromCp1252(file.mid(pos, length));
    pos += length;
    return text;
}

using rescale::ratio;
using rescale::scaled;

// Scales the record's two layouts and font sizes by its factors; false (the
// record half changed) when a value leaves 16 bits.
bool scaleRecord(ButtonRecord& r) {
    const float y = r.ScaleY;
    const float x = r.ScaleX;
    const std::pair<int16_t*, float> fields[] = {
        {&r.height, y}, {&r.Height2, y}, {&r.Top, y},   {&r.Top2, y},     {&r.Width, x},
        {&r.Width2, x}, {&r.Left, x},    {&r.Left2, x}, {&r.Fontsize, x}, {&r.Fontsize2, y}};
    for (const auto& [field, factor] : fields) {
        const std::optional<int16_t> v = scaled(*field, factor);
        if (!v) return false;
        *field = *v;
    }
    return true;
}

// The text window of an old exercise, grown by some pixels each way.
bool growWindow(ButtonRecord& r, const clsBasicData& screen) {
    const float grow = static_cast<float>(clsKnapp::GrowPixels);
    const std::optional<int16_t> w =
        vb::toInteger(static_cast<double>(grow * screen.TwipsPerPixelX + r.Width2));
    const std::optional<int16_t> h =
        vb::toInteger(static_cast<double>(grow * screen.TwipsPerPixelY + r.Height2));
    if (!w || !h) return false;
    r.Width2 = *w;
    r.Height2 = *h;
    return true;
}

} // namespace

QString clsKnapp::Fontname() const {
    const QString name = trimBlanks(r_.Fontname);
    return name.isEmpty() ? QStringLiteral("Arial") : name;
}

void clsKnapp::setFontname(const QString& name) {
    r_.Fontname = fixedText(name, ButtonRecord::FontnameLength);
}

void clsKnapp::setLinkX(const QString& code) {
    r_.LinkX = fixedText(code, ButtonRecord::LinkLength);
}

void clsKnapp::setLinkB(const QString& code) {
    r_.LinkB = fixedText(code, ButtonRecord::LinkLength);
}

bool clsKnapp::ReadData(const QByteArray& file, qsizetype& pos, int16_t dataVersion) {
    std::optional<ButtonRecord> read = ButtonRecord::fromBytes(file, pos);
    if (!read) return false;
    ButtonRecord& r = *read;
    qsizetype at = pos + ButtonRecord::Size;
    const std::optional<QString> caption = readText(file, at, r.CaptionLength);
    if (!caption) return false;
    const std::optional<QString> help = readText(file, at, r.HelpTextLength);
    if (!help) return false;
    const std::optional<QString> display = readText(file, at, r.displayTextBytes());
    if (!display) return false;

    r.HasSeen = 0;
    if (r.Version < ScrollListVersion) r.ScrollList = 0;
    if (r.Version == 0 || dataVersion < StoredTypVersion)
        r.Typ = display->startsWith(QLatin1Char('{')) ? int16_t{0} : int16_t{1};

    const clsBasicData& screen = the::basicData();
    if (r.Version >= OwnDesignSizeVersion) {
        r.ScaleY = ratio(screen.LayoutHeight, r.DesignHeight);
        r.ScaleX = ratio(screen.LayoutWidth, r.DesignWidth);
    } else {
        r.ScaleY = screen.FactorY;
        r.ScaleX = screen.FactorX;
    }
    if ((r.ScaleX != 1.0f || r.ScaleY != 1.0f) && !scaleRecord(r)) return false;
    if (dataVersion < GrownWindowVersion && !growWindow(r, screen)) return false;

    r_ = std::move(r);
    caption_ = *caption;
    helpText_ = *help;
    displayText_ = *display;
    pos = at;
    return true;
}

void clsKnapp::SaveData(QByteArray& out) {
    const clsBasicData& screen = the::basicData();
    r_.Version = the::system().Version;
    r_.DesignHeight = screen.LayoutHeight;
    r_.DesignWidth = screen.LayoutWidth;
    out += r_.toBytes();
    out += toCp1252(caption_);
    out += toCp1252(helpText_);
    out += toCp1252(displayText_);
}

void clsKnapp::SetKopia() const {
    ButtonClipboard& copy = the::buttonClipboard();
    copy.record = r_;
    copy.Caption = caption_;
    copy.HelpText = helpText_;
    copy.DisplayText = displayText_;
}

void clsKnapp::GetKopia() {
    const ButtonClipboard& copy = the::buttonClipboard();
    r_ = copy.record;
    caption_ = copy.Caption;
    helpText_ = copy.HelpText;
    displayText_ = copy.DisplayText;
}

int16_t clsKnapp::IsSpecial() const {
    const auto starts = [this](const char* word) {
        return r_.LinkB.startsWith(QLatin1String(word), Qt::CaseInsensitive);
    };
    if (starts("http")) return linkKind::Http;
    if (starts("button")) return linkKind::Button;
    if (starts("karaoke")) return linkKind::Karaoke;
    if (starts("execute")) return linkKind::Execute;
    if (starts("mplayer")) return linkKind::MPlayer;
    return linkKind::None;
}

ButtonClipboard& the::buttonClipboard() {
    static std::unique_ptr<ButtonClipboard> clipboard;
    return single(clipboard);
}

} // namespace talvix
