#include "pupils/PupilRegisterList.h"

#include <QSet>
#include <algorithm>

namespace talvix {

namespace {

const QString NoStatName = QStringLiteral("PupilsNoStat");
const QString RegisterPrefix = QStringLiteral("Pupils");

bool isTrue(const QString& word) {
    return word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool hasControlCharacter(const QString& name) {
    return std::any_of(name.begin(), name.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

std::vector<PupilRegisterList::Section> PupilRegisterList::registerSections(const QString& text,
                                                                            QStringList& leftOut) {
    std::vector<Section> sections;
    QSet<QString> taken;
    Section* current = nullptr;
    int found = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty()) continue;
        const qsizetype close = line.front() == u'[' ? line.indexOf(u']') : -1;
        if (close < 0) {
            if (current) current->lines << line.toString();
            continue;
        }
        current = nullptr;
        const QString name = line.sliced(1, close - 1).toString();
        if (!name.startsWith(RegisterPrefix, Qt::CaseInsensitive)) continue;
        if (taken.contains(name.toUpper())) {
            leftOut << QStringLiteral("[%1] is a second section of that name").arg(name);
            continue;
        }
        taken.insert(name.toUpper());
        if (++found > MostSections) {
            leftOut << QStringLiteral("[%1] is past the %2th register section")
                           .arg(name)
                           .arg(MostSections);
            continue;
        }
        sections.push_back({name, {}});
        current = &sections.back();
    }
    return sections;
}

PupilRegisterList::PupilRegisterList(const QString& iniText, bool teacherMode, const Words& words) {
    for (const Section& section : registerSections(iniText, leftOut_))
        add(section, teacherMode, words);
}

void PupilRegisterList::add(const Section& section, bool teacherMode, const Words& words) {
    QString title = section.name;
    bool hidden = false;
    bool single = false;
    bool noStat = section.name.compare(NoStatName, Qt::CaseInsensitive) == 0;
    bool configured = false;
    for (const QString& line : section.lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed().toLower();
        const qsizetype next = line.indexOf(u'=', equals + 1);
        const QString value = line.mid(equals + 1, next < 0 ? -1 : next - equals - 1);
        const QString trimmedValue = value.trimmed();
        const QString word = trimmedValue.left(trimmedValue.indexOf(u' '));
        const bool takesWord = key == QLatin1String("singlestat") ||
                               key == QLatin1String("nostat") || key == QLatin1String("invisible");
        if (takesWord && word.isEmpty()) continue;
        if (key == QLatin1String("singlestat")) {
            if (!noStat) single = isTrue(word);
        } else if (key == QLatin1String("nostat")) {
            noStat = isTrue(word);
        } else if (key == QLatin1String("invisible")) {
            hidden = isTrue(word);
        } else if (key == QLatin1String("title")) {
            if (!value.trimmed().isEmpty()) title = value;
        } else if (key != QLatin1String("pupildir") && key != QLatin1String("pupildrive") &&
                   key != QLatin1String("visiblebooks")) {
            continue;
        }
        configured = true;
    }
    if (!configured || (hidden && !teacherMode)) return;
    if (hasControlCharacter(section.name)) {
        refused_ << section.name;
        return;
    }
    if (noStat) noStatListed_ = true;
    items_.push_back({section.name.toUpper(), title, section.name,
                      noStat   ? words.noStat
                      : single ? words.single
                               : words.full,
                      hidden ? words.hidden : words.visible});
}

} // namespace talvix
