#pragma once
// The list of pupil registers that the register administration window
// shows, read from the system INI file's own text (not through the INI
// reader): one item per register section.
//
// Sections. A trimmed line that begins with "[" and holds a "]" starts a
// section named by the text in between. A section whose name begins with
// "Pupils" (case ignored) is a register section; at most MostSections of
// them are taken, in file order (the rest are logged). A second section of
// a name already taken (case ignored) is logged and its lines ignored, as
// the INI reader ignores it. A name holding a control character cannot be
// a key of the list: it is refused (refused()) and not listed.
//
// Lines. Inside a register section each trimmed, non-empty line with an
// "=" is a key (before the first "=", trimmed, case ignored) and a value
// (up to the next "=" or the end). Lines without "=" are skipped. The value
// word is the first blank-separated word of the trimmed value; the keys
// SingleStat, NoStat and Invisible with an empty value word are skipped.
//   SingleStat  single statistics = (word is "true", case ignored), unless
//               the register keeps no statistics already
//   NoStat      no statistics = (word is "true"); the section
//               "PupilsNoStat" starts with no statistics
//   Invisible   hidden = (word is "true")
//   Title       the title: the value as it stands, leading blanks kept;
//               a blank value leaves the section name
//   PupilDir, PupilDrive, VisibleBooks   no value of their own
// Each of these keys makes the section a configured one; other keys have
// no effect. A configured section is listed, outside teacher mode only
// when it is not hidden.

#include <QString>
#include <QStringList>
#include <vector>

namespace talvix {

// One register of the administration window's list.
struct RegisterListItem {
    QString key;        // the section name in upper case (as written for created ones)
    QString title;      // the item's text
    QString section;    // sub-item 1: the section name as written
    QString type;       // sub-item 2: one of the type words
    QString visibility; // sub-item 3: one of the visibility words
};

class PupilRegisterList {
public:
    static constexpr int MostSections = 100;

    // The words the list shows, in the language of the window's load.
    struct Words {
        QString noStat, single, full; // texts 202, 203, 204
        QString hidden, visible;      // the Osynlig and Synlig captions
    };

    // Builds the list from the INI file's text.
    PupilRegisterList(const QString& iniText, bool teacherMode, const Words& words);

    const std::vector<RegisterListItem>& items() const { return items_; }
    // A listed register keeps no statistics.
    bool noStatListed() const { return noStatListed_; }
    // The section names that cannot be keys of the list.
    const QStringList& refused() const { return refused_; }
    // One line per section left out for its name or its place (log lines).
    const QStringList& leftOut() const { return leftOut_; }

private:
    struct Section {
        QString name;
        QStringList lines;
    };
    static std::vector<Section> registerSections(const QString& text, QStringList& leftOut);
    void add(const Section& section, bool teacherMode, const Words& words);

    std::vector<RegisterListItem> items_;
    bool noStatListed_ = false;
    QStringList refused_;
    QStringList leftOut_;
};

} // namespace talvix
