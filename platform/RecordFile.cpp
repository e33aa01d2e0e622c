#include "platform/RecordFile.h"

#include "platform/FileOps.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <mutex>

namespace talvix::platform {

namespace {

// The 256 characters of Windows-1252 and the way back, built once from the
// codec. Tables rather than a codec per call: fields are decoded one by one,
// from any thread. The five bytes that Windows-1252 leaves undefined decode
// to the C1 controls of the same value, as Windows itself does. Without the
// codec (a Qt built without ICU) the table falls back to Latin-1.
struct Cp1252 {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;
    // True when only the bytes 0x80 to 0x9F stand for other characters
    // than their own value (as Latin-1 reads them).
    bool latin1OutsideC1 = true;

    Cp1252() {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        QStringDecoder decode("windows-1252");
        const QString text = decode.decode(all);
        for (int i = 0; i < 256; ++i) {
            toUnicode[i] = text.size() == 256 ? text[i].unicode() : char16_t(i);
            fromUnicode.insert(toUnicode[i], static_cast<char>(i));
            if ((i < 0x80 || i > 0x9F) && toUnicode[i] != i) latin1OutsideC1 = false;
        }
    }
};

const Cp1252& cp1252() {
    static const Cp1252 table;
    return table;
}

template <typename T> T readLe(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

template <typename T> void writeLe(QByteArray& bytes, int offset, T v) {
    qToLittleEndian<T>(v, bytes.data() + offset);
}

} // namespace

namespace {

// Most stored text is plain: each byte widened is its character (Qt's
// Latin-1 conversion), and only the bytes 0x80 to 0x9F are looked up.
QString decodeCp1252(const char* bytes, qsizetype n) {
    const Cp1252& codec = cp1252();
    unsigned char c1 = codec.latin1OutsideC1 ? 0 : 1;
    for (qsizetype i = 0; i < n; ++i)
        c1 |= (static_cast<unsigned char>(bytes[i]) & 0xE0) == 0x80;
    if (!c1) return QString::fromLatin1(bytes, n);
    QString text(n, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = QChar(codec.toUnicode[static_cast<uint8_t>(bytes[i])]);
    return text;
}

} // namespace

void assignCp1252(QString& text, const char* bytes, qsizetype n) {
    const auto& table = cp1252().toUnicode;
    if (text.size() == n) {
        const QChar* held = text.constData();
        qsizetype same = 0;
        while (same < n && held[same].unicode() == table[static_cast<uint8_t>(bytes[same])])
            ++same;
        if (same == n) return;
        if (text.isDetached()) {
            QChar* out = text.data();
            for (qsizetype i = same; i < n; ++i)
                out[i] = QChar(table[static_cast<uint8_t>(bytes[i])]);
            return;
        }
    }
    text = decodeCp1252(bytes, n);
}

QString fromCp1252(const QByteArray& bytes) {
    return decodeCp1252(bytes.constData(), bytes.size());
}

QByteArray toCp1252(const QString& text) {
    const auto& table = cp1252().fromUnicode;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is one unknown character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        bytes.append(table.value(c.unicode(), '?'));
    }
    return bytes;
}

// RecordBuffer

int16_t RecordBuffer::i16(int offset) const {
    return inside(offset, 2) ? readLe<qint16>(bytes_, offset) : 0;
}

uint16_t RecordBuffer::u16(int offset) const {
    return inside(offset, 2) ? readLe<quint16>(bytes_, offset) : 0;
}

int32_t RecordBuffer::i32(int offset) const {
    return inside(offset, 4) ? readLe<qint32>(bytes_, offset) : 0;
}

uint8_t RecordBuffer::u8(int offset) const {
    return inside(offset, 1) ? static_cast<uint8_t>(bytes_[offset]) : 0;
}

float RecordBuffer::f32(int offset) const {
    return inside(offset, 4) ? std::bit_cast<float>(readLe<quint32>(bytes_, offset)) : 0.0f;
}

double RecordBuffer::f64(int offset) const {
    return inside(offset, 8) ? std::bit_cast<double>(readLe<quint64>(bytes_, offset)) : 0.0;
}

QString RecordBuffer::fixed(int offset, int length) const {
    if (length <= 0 || !inside(offset, length)) return {};
    return decodeCp1252(bytes_.constData() + offset, length);
}

void RecordBuffer::setI16(int offset, int16_t v) {
    if (inside(offset, 2)) writeLe<qint16>(bytes_, offset, v);
}

void RecordBuffer::setU16(int offset, uint16_t v) {
    if (inside(offset, 2)) writeLe<quint16>(bytes_, offset, v);
}

void RecordBuffer::setI32(int offset, int32_t v) {
    if (inside(offset, 4)) writeLe<qint32>(bytes_, offset, v);
}

void RecordBuffer::setU8(int offset, uint8_t v) {
    if (inside(offset, 1)) bytes_[offset] = static_cast<char>(v);
}

void RecordBuffer::setF32(int offset, float v) {
    if (inside(offset, 4)) writeLe<quint32>(bytes_, offset, std::bit_cast<quint32>(v));
}

void RecordBuffer::setF64(int offset, double v) {
    if (inside(offset, 8)) writeLe<quint64>(bytes_, offset, std::bit_cast<quint64>(v));
}

void RecordBuffer::setFixed(int offset, int length, const QString& text) {
    if (length <= 0 || !inside(offset, length)) return;
    QByteArray encoded = toCp1252(text).left(length);
    encoded.append(QByteArray(length - encoded.size(), ' '));
    std::copy(encoded.cbegin(), encoded.cend(), bytes_.begin() + offset);
}

// RecordFile

RecordFile::RecordFile() = default;
RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open(const QString& path, int slotSize, Mode mode) {
    close();
    if (slotSize <= 0 || path.isEmpty()) return false;
    // Unbuffered: others may have the file open too, so every read and write
    // goes to the file itself. Nothing is locked.
    auto file = std::make_unique<QFile>(path);
    const auto how = mode == Mode::ReadWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    if (!openFile(*file, how | QIODevice::Unbuffered)) return false;
    file_ = std::move(file);
    slot_ = slotSize;
    mode_ = mode;
    return true;
}

void RecordFile::close() {
    if (file_) file_->close();
    file_.reset();
}

bool RecordFile::isOpen() const {
    return file_ && file_->isOpen();
}

QString RecordFile::path() const {
    return file_ ? file_->fileName() : QString();
}

qint64 RecordFile::byteSize() const {
    return isOpen() ? file_->size() : 0;
}

int RecordFile::recordCount() const {
    const qint64 size = byteSize();
    return static_cast<int>((size + slot_ - 1) / slot_);
}

RecordBuffer RecordFile::read(int n) const {
    if (n < 1) return RecordBuffer(slot_);
    return RecordBuffer(readBytes(static_cast<qint64>(n - 1) * slot_, slot_));
}

bool RecordFile::write(int n, const RecordBuffer& record) {
    if (n < 1) return false;
    QByteArray slot = record.bytes().left(slot_);
    slot.append(QByteArray(slot_ - slot.size(), '\0'));
    return writeBytes(static_cast<qint64>(n - 1) * slot_, slot);
}

// Always n bytes: what lies past the end of the file reads as zero bytes.
QByteArray RecordFile::readBytes(qint64 pos, int n) const {
    if (n <= 0) return {};
    QByteArray out(n, '\0');
    if (!isOpen() || pos < 0 || pos >= file_->size() || !file_->seek(pos)) return out;
    const qint64 got = file_->read(out.data(), n);
    if (got < n) std::fill(out.begin() + std::max<qint64>(got, 0), out.end(), '\0');
    return out;
}

bool RecordFile::writeBytes(qint64 pos, const QByteArray& data) {
    if (!isOpen() || mode_ != Mode::ReadWrite || pos < 0) return false;
    if (FileFaults::shouldFail(FileOp::Write, file_->fileName())) return false;
    // Growing the file first makes the gap zero bytes (a seek past the end
    // followed by a write leaves it undefined).
    if (pos > file_->size() && !file_->resize(pos)) return false;
    if (!file_->seek(pos)) return false;
    return file_->write(data) == data.size();
}

bool RecordFile::flush() {
    return isOpen() && file_->flush();
}

// FileNumbers

namespace {

constexpr int kMaxFileNumber = 511;

struct NumberTable {
    std::mutex lock;
    std::array<std::unique_ptr<RecordFile>, kMaxFileNumber + 1> files; // [0] unused
};

NumberTable& numbers() {
    static NumberTable table;
    return table;
}

} // namespace

int FileNumbers::add(std::unique_ptr<RecordFile> file) {
    if (!file) return 0;
    auto& t = numbers();
    std::lock_guard g(t.lock);
    for (int n = 1; n <= kMaxFileNumber; ++n) {
        if (t.files[n]) continue;
        t.files[n] = std::move(file);
        return n;
    }
    return 0;
}

RecordFile* FileNumbers::get(int number) {
    if (number < 1 || number > kMaxFileNumber) return nullptr;
    auto& t = numbers();
    std::lock_guard g(t.lock);
    return t.files[number].get();
}

void FileNumbers::close(int number) {
    if (number < 1 || number > kMaxFileNumber) return;
    std::unique_ptr<RecordFile> closing;
    {
        auto& t = numbers();
        std::lock_guard g(t.lock);
        closing = std::move(t.files[number]);
    }
}

void FileNumbers::closeAll() {
    auto& t = numbers();
    std::lock_guard g(t.lock);
    for (auto& f : t.files)
        f.reset();
}

int FileNumbers::openCount() {
    auto& t = numbers();
    std::lock_guard g(t.lock);
    return static_cast<int>(
        std::count_if(t.files.begin(), t.files.end(), [](const auto& f) { return f != nullptr; }));
}

} // namespace talvix::platform
