#pragma once
// One language's user-interface texts by number, read from a UTF-8 table
// with one "number<TAB>text" per line.
//
// A line without a tab, with a number that is not a whole number from
// MinNumber to MaxNumber, or past MaxLines is skipped; a later line for the
// same number replaces the earlier one. "¤" in a text is stored as a line
// break (CR LF). A trailing CR (a table saved with CR LF) and a leading
// byte-order mark are dropped.

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace talvix::texts {

class TextTable {
public:
    static constexpr int MinNumber = 1;
    static constexpr int MaxNumber = 99999;
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr int MaxLines = 200000;

    // Reads a table file; nothing when it cannot be read or is larger than
    // MaxFileBytes.
    static std::optional<TextTable> load(const QString& file);
    // Reads a table from its text.
    static TextTable parse(const QString& content);

    // The text of a number, nothing when the table has none.
    std::optional<QString> text(int number) const;
    // The numbers that have a text, ascending.
    QList<int> numbers() const;
    int size() const { return static_cast<int>(texts_.size()); }

private:
    QHash<int, QString> texts_;
};

} // namespace talvix::texts
