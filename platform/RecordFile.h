#pragma once
// Random-access record files and the little-endian field codecs of the stored
// record formats.
//
// A RecordFile is opened shared (others may have it open too) with a fixed
// slot size (128 bytes for register list files, 512 for pupil files).
// Records are numbered from 1 as in the stored data. Reading a record past
// the end gives a slot of zero bytes; writing past the end fills the gap
// with zero bytes.
//
// Fields are read and written through RecordBuffer at byte offsets given by
// each record type's own offset table; a writer changes only the bytes of
// the fields it writes, so bytes it does not own are kept as found (read the
// slot, set the fields, write the slot back).
//
// Numbers: Integer = 16-bit signed, Long = 32-bit signed, Single = IEEE
// 32-bit, Double = IEEE 64-bit, all little-endian. Fixed strings are
// one byte per character in Windows-1252, padded with blanks.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class QFile;

namespace talvix::platform {

class RecordBuffer {
public:
    explicit RecordBuffer(int size) : bytes_(size, '\0') {}
    explicit RecordBuffer(QByteArray bytes) : bytes_(std::move(bytes)) {}

    int size() const { return static_cast<int>(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }
    QByteArray& bytes() { return bytes_; }

    // Reads outside the buffer give 0 / ""; writes outside it are ignored.
    int16_t i16(int offset) const;
    uint16_t u16(int offset) const;
    int32_t i32(int offset) const;
    uint8_t u8(int offset) const;
    float f32(int offset) const;
    double f64(int offset) const;
    // A fixed string of length bytes, decoded from Windows-1252, trailing
    // blanks kept (callers trim where the format says so).
    QString fixed(int offset, int length) const;

    void setI16(int offset, int16_t v);
    void setU16(int offset, uint16_t v);
    void setI32(int offset, int32_t v);
    void setU8(int offset, uint8_t v);
    void setF32(int offset, float v);
    void setF64(int offset, double v);
    // Writes text into length bytes: cut when longer, blank-padded when
    // shorter; characters outside Windows-1252 become "?".
    void setFixed(int offset, int length, const QString& text);

private:
    // Written so that no offset, however large, overflows.
    bool inside(int offset, int n) const { return offset >= 0 && n >= 0 && offset <= size() - n; }
    QByteArray bytes_;
};

// Windows-1252 conversions used wherever the stored data holds text.
QString fromCp1252(const QByteArray& bytes);
QByteArray toCp1252(const QString& text);
// text becomes the n bytes decoded from Windows-1252. A text that holds
// them already is left as it is (its copies stay shared), and one that is
// not shared and has that length is written over in place: decoding many
// records one after another into the same fields makes few new strings.
void assignCp1252(QString& text, const char* bytes, qsizetype n);

class RecordFile {
public:
    enum class Mode { Read, ReadWrite };

    RecordFile();
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens path with the given slot size. ReadWrite creates a missing file.
    // Goes through FileOps, so injected faults and read-only apply.
    bool open(const QString& path, int slotSize, Mode mode);
    void close();
    bool isOpen() const;

    QString path() const;
    int slotSize() const { return slot_; }
    Mode mode() const { return mode_; }
    qint64 byteSize() const;
    // Whole and partial records in the file.
    int recordCount() const;

    // Record n (from 1). Past the end: a zero-filled slot.
    RecordBuffer read(int n) const;
    // Writes record n (from 1); the buffer is cut or zero-padded to the slot.
    bool write(int n, const RecordBuffer& record);
    // Raw bytes at a byte position (for formats with variable parts).
    QByteArray readBytes(qint64 pos, int n) const;
    bool writeBytes(qint64 pos, const QByteArray& data);
    bool flush();

private:
    std::unique_ptr<QFile> file_;
    int slot_ = 128;
    Mode mode_ = Mode::Read;
};

// The program's file numbers: small positive numbers that name open record
// files, as the stored code passes them around. 1 to 511.
class FileNumbers {
public:
    // The lowest free number and the file put there; 0 when all are in use.
    static int add(std::unique_ptr<RecordFile> file);
    // The open file of a number, nullptr when none.
    static RecordFile* get(int number);
    // Closes and frees the number; nothing happens for a free number.
    static void close(int number);
    static void closeAll();
    static int openCount();
};

} // namespace talvix::platform
