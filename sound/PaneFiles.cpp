#include "sound/PaneFiles.h"

#include "platform/RecordFile.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace talvix::panefiles {

namespace {

// Reads fields one after another; a field the bytes do not hold whole is
// left as it was, and so is every field after it.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
    bool atEnd() const { return pos_ >= bytes_.size(); }
    bool i16(int16_t& v) { return take(v); }
    bool i32(int32_t& v) { return take(v); }
    bool f32(float& v) {
        uint32_t raw = 0;
        if (!take(raw)) return false;
        std::memcpy(&v, &raw, sizeof v);
        return true;
    }
    enum class Text { Read, Short, Damaged, Overrun };
    Text text(QString& v) {
        int32_t length = 0;
        if (!i32(length)) return Text::Short;
        if (length >= TextLengthBound) return Text::Damaged;
        if (length < 0 || length > bytes_.size() - pos_) return Text::Overrun;
        v = platform::fromCp1252(bytes_.mid(pos_, length));
        pos_ += length;
        return Text::Read;
    }

private:
    template <typename T> bool take(T& v) {
        if (bytes_.size() - pos_ < qsizetype(sizeof(T))) {
            pos_ = bytes_.size();
            return false;
        }
        v = qFromLittleEndian<T>(bytes_.constData() + pos_);
        pos_ += sizeof(T);
        return true;
    }
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

class Writer {
public:
    void i16(int16_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void f32(float v) {
        uint32_t raw = 0;
        std::memcpy(&raw, &v, sizeof v);
        put(raw);
    }
    void text(const QString& v) {
        const QByteArray bytes = platform::toCp1252(v);
        i32(static_cast<int32_t>(bytes.size()));
        bytes_ += bytes;
    }
    QByteArray bytes() const { return bytes_; }

private:
    template <typename T> void put(T v) {
        char raw[sizeof(T)];
        qToLittleEndian<T>(v, raw);
        bytes_.append(raw, sizeof(T));
    }
    QByteArray bytes_;
};

ReadResult textFault(Reader::Text text, int16_t& visa) {
    if (text == Reader::Text::Damaged) {
        visa = 0;
        return ReadResult::Damaged;
    }
    if (text == Reader::Text::Overrun) {
        visa = 0;
        return ReadResult::Overrun;
    }
    return ReadResult::Read;
}

bool readRect(Reader& in, float& left, float& top, float& width, float& height) {
    return in.f32(left) && in.f32(top) && in.f32(width) && in.f32(height);
}

void writeRect(Writer& out, float left, float top, float width, float height) {
    out.f32(left);
    out.f32(top);
    out.f32(width);
    out.f32(height);
}

} // namespace

ReadResult readBrowser(const QByteArray& bytes, BrowserSettings& s) {
    Reader in(bytes);
    int16_t count = s.regionCount;
    if (!in.i16(s.Brusversion) || !readRect(in, s.Left, s.Top, s.Width, s.height) || !in.i16(count))
        return ReadResult::Read;
    const Reader::Text address = in.text(s.startadress);
    if (address == Reader::Text::Damaged) {
        s.startadress = QStringLiteral("A");
        s.regionCount = 0;
    }
    if (address != Reader::Text::Read) return textFault(address, s.Visa);
    s.regionCount = std::clamp<int16_t>(count, 0, BrowserSettings::MaxRegions);
    for (int i = 0; i < s.regionCount; ++i) {
        const Reader::Text region = in.text(s.regions[size_t(i)]);
        if (region == Reader::Text::Short) return ReadResult::Read;
        if (region != Reader::Text::Read) return textFault(region, s.Visa);
    }
    if (in.atEnd()) return ReadResult::Read;
    in.i16(s.Visa);
    if (s.Brusversion < BrowserSettings::CropVersion) return ReadResult::Read;
    if (!in.atEnd()) in.i16(s.AllowInSite);
    in.i16(s.CutRight) && in.i16(s.CutUnder) && in.i16(s.CutOver) && in.i16(s.CutLeft) &&
        in.i16(s.AllowNewWindow);
    return ReadResult::Read;
}

ReadResult readMediaPlayer(const QByteArray& bytes, MediaPlayerSettings& s) {
    Reader in(bytes);
    if (!in.i16(s.PlayerVersion) || !readRect(in, s.Left, s.Top, s.Width, s.height) ||
        !in.i16(s.CutLeft) || !in.i16(s.CutOver) || !in.i16(s.CutRight) || !in.i16(s.CutUnder) ||
        !in.i16(s.Visa))
        return ReadResult::Read;
    const Reader::Text name = in.text(s.MediaFiles);
    if (name != Reader::Text::Read) return textFault(name, s.Visa);
    in.i16(s.StrechToFit) && in.i16(s.uiMode) && in.i16(s.AutoStart);
    return ReadResult::Read;
}

QByteArray browserBytes(const BrowserSettings& s) {
    Writer out;
    out.i16(s.Brusversion);
    writeRect(out, s.Left, s.Top, s.Width, s.height);
    const int count = std::clamp<int>(s.regionCount, 0, BrowserSettings::MaxRegions);
    out.i16(static_cast<int16_t>(count));
    out.text(s.startadress);
    for (int i = 0; i < count; ++i)
        out.text(s.regions[size_t(i)]);
    for (int16_t v :
         {s.Visa, s.AllowInSite, s.CutRight, s.CutUnder, s.CutOver, s.CutLeft, s.AllowNewWindow})
        out.i16(v);
    return out.bytes();
}

QByteArray mediaPlayerBytes(const MediaPlayerSettings& s) {
    Writer out;
    out.i16(s.PlayerVersion);
    writeRect(out, s.Left, s.Top, s.Width, s.height);
    for (int16_t v : {s.CutLeft, s.CutOver, s.CutRight, s.CutUnder, s.Visa})
        out.i16(v);
    out.text(s.MediaFiles);
    for (int16_t v : {s.StrechToFit, s.uiMode, s.AutoStart})
        out.i16(v);
    return out.bytes();
}

QByteArray overStart(const QByteArray& old, const QByteArray& bytes) {
    if (old.size() <= bytes.size()) return bytes;
    return bytes + old.mid(bytes.size());
}

namespace {
int twipsOf(double value) {
    return static_cast<int>(std::lround(value));
}
} // namespace

Placement place(float left, float top, float width, float height, int16_t cutLeft, int16_t cutOver,
                int16_t cutRight, int16_t cutUnder, float sx, float sy) {
    const double cl = cutLeft / 1000.0;
    const double co = cutOver / 1000.0;
    const double cr = cutRight / 1000.0;
    const double cu = cutUnder / 1000.0;
    Placement p;
    p.frame = {twipsOf((left + cl) * sx), twipsOf((top + co) * sy),
               twipsOf((width - (cr + cl)) * sx), twipsOf((height - (cu + co)) * sy)};
    p.control = {twipsOf(-cl * sx), twipsOf(-co * sy), twipsOf(double(width) * sx),
                 twipsOf(double(height) * sy)};
    return p;
}

} // namespace talvix::panefiles
