#include "registertree/RegisterListRecord.h"

#include "platform/FileOps.h"
#include "platform/Vb.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>

namespace talvix {

namespace vb = platform::vb;
using platform::RecordBuffer;
using platform::RecordFile;

// ---- Registration numbers ----------------------------------------------

int ItemLevel(int32_t regNr) {
    int level = 1;
    for (int32_t n = regNr; n > 0 && level < 4; n /= 256)
        ++level;
    return level;
}

bool isRegNr(int32_t regNr) {
    if (regNr < 0 || regNr > LastRegNr) return false;
    for (int32_t n = regNr; n > 0; n /= 256)
        if (n % 256 == 0) return false;
    return true;
}

std::optional<int32_t> childRegNr(int32_t parent, int place) {
    if (place < 1 || place > MaxPlace || !isRegNr(parent) || ItemLevel(parent) >= 4) return {};
    return parent * 256 + place;
}

int32_t parentRegNr(int32_t regNr) {
    return regNr > 0 ? regNr / 256 : 0;
}

int placeOf(int32_t regNr) {
    return regNr > 0 ? regNr % 256 : 0;
}

int32_t themeOf(int32_t exercise) {
    return exercise / 256;
}

int32_t chapterOf(int32_t exercise) {
    return exercise / 65536;
}

// ---- Node keys -----------------------------------------------------------

QString nodeKey(int32_t regNr) {
    if (regNr == RootRegNr) return QStringLiteral("&H0X");
    // Hex(regNr) & "X" made in one piece: every node and lookup makes one.
    char text[9];
    int at = 8;
    text[at] = 'X';
    auto u = static_cast<uint32_t>(regNr);
    do {
        text[--at] = "0123456789ABCDEF"[u % 16];
        u /= 16;
    } while (u != 0);
    return QString::fromLatin1(text + at, 9 - at);
}

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

} // namespace

int32_t keyNumber(const QString& key) {
    uint32_t value = 0;
    int digits = 0;
    for (const QChar c : key) {
        const int d = hexDigit(c);
        if (d < 0) break;
        if (++digits > 8) return 0;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return static_cast<int32_t>(value);
}

std::optional<uint32_t> nodeKeyNumber(const QString& key, bool ignoreCase) {
    const qsizetype digits = key.size() - 1;
    if (digits < 1 || digits > 8) return {};
    const char16_t last = key[digits].unicode();
    if (last != u'X' && !(ignoreCase && last == u'x')) return {};
    uint32_t value = 0;
    for (qsizetype i = 0; i < digits; ++i) {
        const char16_t u = key[i].unicode();
        const int d = hexDigit(key[i]);
        if (d < 0 || (i == 0 && d == 0) || (!ignoreCase && u >= u'a')) return {};
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return value;
}

// ---- The record ------------------------------------------------------------

namespace {

// The record on disk (126 bytes, little-endian, strings Windows-1252
// padded with blanks). Bytes 126 and 127 of a list-file slot belong to no
// field.
//
//  Offset  Size  Type         Field
//       0     4  Long         RegNr
//       4    60  String*60    Name
//      64     2  Integer      ChildCount
//      66     2  Integer      Reserved1
//      68     8  Double       StatID
//      76     4  Single       StartDate
//      80     4  Single       PersonalCode
//      84     8  Long x 2     Reserved2 (elements 2, 3)
//      92     8  String*8     Bookmark
//     100     4  Long         StartExercise
//     104     4  Single       Finishdate
//     108     1  String*1     SaveSound
//     109     1  String*1     SaveText
//     110     1  String*1     prov
//     111     1  String*1     FlagsMark
//     112     2  Integer      RecordVersion
//     114     2  Integer      Hidden
//     116    10  Integer x 5  Extra (elements 2 to 6)
namespace off {
constexpr int RegNr = 0;
constexpr int Name = 4;
constexpr int ChildCount = 64;
constexpr int Reserved1 = 66;
constexpr int StatID = 68;
constexpr int StartDate = 76;
constexpr int PersonalCode = 80;
constexpr int Reserved2 = 84;
constexpr int Bookmark = 92;
constexpr int StartExercise = 100;
constexpr int Finishdate = 104;
constexpr int SaveSound = 108;
constexpr int SaveText = 109;
constexpr int prov = 110;
constexpr int FlagsMark = 111;
constexpr int RecordVersion = 112;
constexpr int Hidden = 114;
constexpr int Extra = 116;
constexpr int End = 126;
} // namespace off

static_assert(off::Extra + 5 * 2 == off::End && off::End == RegisterListRecord::Size);

constexpr int FirstExtra = 2;
constexpr int LastExtra = 6;

QString withoutPadding(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && (text[n - 1] == u' ' || text[n - 1] == QChar(0)))
        --n;
    return text.left(n);
}

} // namespace

QString RegisterListRecord::nameText() const {
    return withoutPadding(Name);
}

QString RegisterListRecord::bookmarkText() const {
    return withoutPadding(Bookmark);
}

bool RegisterListRecord::switchOn(Switch which) const {
    const uint8_t byte = which == Switch::SaveSound  ? SaveSound
                         : which == Switch::SaveText ? SaveText
                                                     : prov;
    return byte == SwitchOn && FlagsMark == ValidMark;
}

void RegisterListRecord::setSwitch(Switch which, bool on) {
    uint8_t& byte = which == Switch::SaveSound  ? SaveSound
                    : which == Switch::SaveText ? SaveText
                                                : prov;
    byte = on ? SwitchOn : SwitchOff;
    FlagsMark = ValidMark;
}

int16_t RegisterListRecord::extra(int element) const {
    if (element < FirstExtra || element > LastExtra) return 0;
    return Extra[static_cast<size_t>(element - FirstExtra)];
}

void RegisterListRecord::setExtra(int element, int16_t value) {
    if (element < FirstExtra || element > LastExtra) return;
    Extra[static_cast<size_t>(element - FirstExtra)] = value;
}

void RegisterListRecord::setPassMark(double mark) {
    if (std::isnan(mark)) mark = 0;
    const double tenths = std::clamp(vb::roundHalfEven(mark * 10), -32768.0, 32767.0);
    setExtra(6, static_cast<int16_t>(tenths));
}

bool RegisterListRecord::markedHidden() const {
    return RecordVersion >= FirstVersion && RecordVersion <= LastVersion && Hidden != 0;
}

namespace {

template <typename T> T le(const char* at) {
    return qFromLittleEndian<T>(at);
}

// The fields from a whole record's bytes, into r in place: the strings
// take what they held when the bytes are the same (see assignCp1252).
void decodeInto(const char* p, RegisterListRecord& r) {
    r.RegNr = le<qint32>(p + off::RegNr);
    platform::assignCp1252(r.Name, p + off::Name, RegisterListRecord::NameLength);
    r.ChildCount = le<qint16>(p + off::ChildCount);
    r.Reserved1 = le<qint16>(p + off::Reserved1);
    r.StatID = std::bit_cast<double>(le<quint64>(p + off::StatID));
    r.StartDate = std::bit_cast<float>(le<quint32>(p + off::StartDate));
    r.PersonalCode = std::bit_cast<float>(le<quint32>(p + off::PersonalCode));
    for (size_t i = 0; i < r.Reserved2.size(); ++i)
        r.Reserved2[i] = le<qint32>(p + off::Reserved2 + 4 * i);
    platform::assignCp1252(r.Bookmark, p + off::Bookmark, RegisterListRecord::BookmarkLength);
    r.StartExercise = le<qint32>(p + off::StartExercise);
    r.Finishdate = std::bit_cast<float>(le<quint32>(p + off::Finishdate));
    r.SaveSound = static_cast<uint8_t>(p[off::SaveSound]);
    r.SaveText = static_cast<uint8_t>(p[off::SaveText]);
    r.prov = static_cast<uint8_t>(p[off::prov]);
    r.FlagsMark = static_cast<uint8_t>(p[off::FlagsMark]);
    r.RecordVersion = le<qint16>(p + off::RecordVersion);
    r.Hidden = le<qint16>(p + off::Hidden);
    for (size_t i = 0; i < r.Extra.size(); ++i)
        r.Extra[i] = le<qint16>(p + off::Extra + 2 * i);
}

} // namespace

RegisterListRecord RegisterListRecord::fromBuffer(const RecordBuffer& b) {
    RegisterListRecord r;
    if (b.size() >= Size) {
        decodeInto(b.bytes().constData(), r);
        return r;
    }
    r.RegNr = b.i32(off::RegNr);
    r.Name = b.fixed(off::Name, NameLength);
    r.ChildCount = b.i16(off::ChildCount);
    r.Reserved1 = b.i16(off::Reserved1);
    r.StatID = b.f64(off::StatID);
    r.StartDate = b.f32(off::StartDate);
    r.PersonalCode = b.f32(off::PersonalCode);
    for (size_t i = 0; i < r.Reserved2.size(); ++i)
        r.Reserved2[i] = b.i32(off::Reserved2 + 4 * static_cast<int>(i));
    r.Bookmark = b.fixed(off::Bookmark, BookmarkLength);
    r.StartExercise = b.i32(off::StartExercise);
    r.Finishdate = b.f32(off::Finishdate);
    r.SaveSound = b.u8(off::SaveSound);
    r.SaveText = b.u8(off::SaveText);
    r.prov = b.u8(off::prov);
    r.FlagsMark = b.u8(off::FlagsMark);
    r.RecordVersion = b.i16(off::RecordVersion);
    r.Hidden = b.i16(off::Hidden);
    for (size_t i = 0; i < r.Extra.size(); ++i)
        r.Extra[i] = b.i16(off::Extra + 2 * static_cast<int>(i));
    return r;
}

void RegisterListRecord::toBuffer(RecordBuffer& b) const {
    b.setI32(off::RegNr, RegNr);
    b.setFixed(off::Name, NameLength, Name);
    b.setI16(off::ChildCount, ChildCount);
    b.setI16(off::Reserved1, Reserved1);
    b.setF64(off::StatID, StatID);
    b.setF32(off::StartDate, StartDate);
    b.setF32(off::PersonalCode, PersonalCode);
    for (size_t i = 0; i < Reserved2.size(); ++i)
        b.setI32(off::Reserved2 + 4 * static_cast<int>(i), Reserved2[i]);
    b.setFixed(off::Bookmark, BookmarkLength, Bookmark);
    b.setI32(off::StartExercise, StartExercise);
    b.setF32(off::Finishdate, Finishdate);
    b.setU8(off::SaveSound, SaveSound);
    b.setU8(off::SaveText, SaveText);
    b.setU8(off::prov, prov);
    b.setU8(off::FlagsMark, FlagsMark);
    b.setI16(off::RecordVersion, RecordVersion);
    b.setI16(off::Hidden, Hidden);
    for (size_t i = 0; i < Extra.size(); ++i)
        b.setI16(off::Extra + 2 * static_cast<int>(i), Extra[i]);
}

// ---- Records in open files ---------------------------------------------

namespace {

qint64 slotStart(int n) {
    return static_cast<qint64>(n - 1) * RegisterListRecord::SlotSize;
}

// Records past the last one a list file can have are never read.
constexpr qint64 MaxListBytes = static_cast<qint64>(MaxListRecords) * RegisterListRecord::SlotSize;

bool readAt(int fileNumber, qint64 pos, int length, RegisterListRecord& record) {
    const RecordFile* file = platform::FileNumbers::get(fileNumber);
    if (!file || pos + RegisterListRecord::Size > file->byteSize()) return false;
    record = RegisterListRecord::fromBuffer(RecordBuffer(file->readBytes(pos, length)));
    return true;
}

// Writes the record's bytes and whatever of the slot's last bytes the file
// already holds, so a file that ends after a record's 126 bytes keeps its
// length.
bool writeAt(int fileNumber, qint64 pos, int length, const RegisterListRecord& record) {
    RecordFile* file = platform::FileNumbers::get(fileNumber);
    if (!file || file->mode() != RecordFile::Mode::ReadWrite) return false;
    const qint64 held = std::clamp<qint64>(file->byteSize() - pos, 0, length);
    RecordBuffer slot(
        file->readBytes(pos, static_cast<int>(std::max<qint64>(held, RegisterListRecord::Size))));
    record.toBuffer(slot);
    return file->writeBytes(pos, slot.bytes());
}

} // namespace

bool readListRecord(int fileNumber, int n, RegisterListRecord& record) {
    if (n < 1 || n > MaxListRecords) return false;
    return readAt(fileNumber, slotStart(n), RegisterListRecord::SlotSize, record);
}

bool writeListRecord(int fileNumber, int n, const RegisterListRecord& record) {
    if (n < 1 || n > MaxListRecords) return false;
    return writeAt(fileNumber, slotStart(n), RegisterListRecord::SlotSize, record);
}

ListRecords::ListRecords(int fileNumber) {
    if (const RecordFile* file = platform::FileNumbers::get(fileNumber)) *this = ListRecords(*file);
}

ListRecords::ListRecords(const RecordFile& file) {
    const qint64 size = std::min(file.byteSize(), MaxListBytes);
    if (size > 0) bytes_ = file.readBytes(0, static_cast<int>(size));
}

// Through the platform's whole-file read (and its file seam): a folder does
// not open, and a missing or empty file gives no bytes.
bool ListRecords::readPresent(const QString& path) {
    if (!platform::readWholeFile(path, bytes_)) bytes_.clear();
    return !bytes_.isEmpty();
}

bool ListRecords::read(int n, RegisterListRecord& record) const {
    if (n < 1 || n > MaxListRecords) return false;
    const qint64 pos = slotStart(n);
    if (pos + RegisterListRecord::Size > bytes_.size()) return false;
    // Straight from the file's bytes into the record.
    decodeInto(bytes_.constData() + pos, record);
    return true;
}

bool readHeadRecord(int fileNumber, RegisterListRecord& record) {
    return readAt(fileNumber, 0, RegisterListRecord::Size, record);
}

bool writeHeadRecord(int fileNumber, const RegisterListRecord& record) {
    return writeAt(fileNumber, 0, RegisterListRecord::Size, record);
}

} // namespace talvix
