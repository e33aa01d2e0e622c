#pragma once
// The field table of a fixed-size record codec: setting one field changes
// exactly its bytes, and those bytes alone, in an otherwise blank record,
// read back as the value.

#include <QByteArray>
#include <gtest/gtest.h>
#include <ostream>

namespace talvix::test {

template <typename R> struct RecordFieldRow {
    const char* name;
    int offset;
    QByteArray bytes; // the value as stored; its size is the field's width
    void (*set)(R&);
};

template <typename R> void PrintTo(const RecordFieldRow<R>& row, std::ostream* os) {
    *os << row.name << " at " << row.offset;
}

// Checks one row of the table. asRead turns the record as set into the
// record as read back (texts padded or cut to their widths).
template <typename R, typename AsRead>
void expectStoredAtItsOffsetAndWidthOnly(const RecordFieldRow<R>& row, AsRead asRead) {
    const QByteArray blank = R().toBytes();
    R r;
    row.set(r);
    const QByteArray bytes = r.toBytes();
    ASSERT_EQ(bytes.size(), R::Size);
    EXPECT_EQ(bytes.mid(row.offset, row.bytes.size()).toHex(' '), row.bytes.toHex(' '));
    QByteArray rest = bytes;
    rest.replace(row.offset, row.bytes.size(), blank.mid(row.offset, row.bytes.size()));
    EXPECT_EQ(rest, blank) << "bytes outside the field changed";

    QByteArray stored = blank;
    stored.replace(row.offset, row.bytes.size(), row.bytes);
    const auto read = R::fromBytes(stored);
    ASSERT_TRUE(read);
    R expected = r;
    asRead(expected);
    EXPECT_TRUE(*read == expected);
}

} // namespace talvix::test
