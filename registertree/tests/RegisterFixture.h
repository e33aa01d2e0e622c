#pragma once
// Fixture registers on disk for the register tree's tests and benchmark: a
// tree of items written as the list files the tree build reads.

#include "core/clsNet.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/RegisterListRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <vector>

namespace talvix::test {

// One item of a fixture register and the items below it. hidden and
// version are the record's Hidden and RecordVersion.
struct FixtureItem {
    int32_t regNr = 0;
    QString name;
    std::vector<FixtureItem> children = {};
    int16_t hidden = 0;
    int16_t version = 250;
    double statId = 0;
    QString bookmark = {};
    float personalCode = 0;
};

inline RegisterListRecord fixtureRecord(const FixtureItem& item) {
    RegisterListRecord r;
    r.RegNr = item.regNr;
    r.Name = item.name;
    r.ChildCount = static_cast<int16_t>(item.children.size());
    r.Hidden = item.hidden;
    r.RecordVersion = item.version;
    r.StatID = item.statId;
    r.Bookmark = item.bookmark;
    r.PersonalCode = item.personalCode;
    return r;
}

// A list file: own record first, then the children, in 128-byte slots.
inline bool writeList(const QString& path, const RegisterListRecord& own,
                      const std::vector<RegisterListRecord>& children) {
    QByteArray bytes;
    auto append = [&](const RegisterListRecord& r) {
        platform::RecordBuffer slot(RegisterListRecord::SlotSize);
        r.toBuffer(slot);
        bytes += slot.bytes();
    };
    append(own);
    for (const RegisterListRecord& child : children)
        append(child);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The root as "X0" & ext in folder (ends with "/"), every other item as
// Hex(regNr) & ext; an exercise's or pupil's own file holds only its record.
inline void writeRegister(const QString& folder, const QString& ext, const FixtureItem& item) {
    std::vector<RegisterListRecord> children;
    for (const FixtureItem& child : item.children) {
        children.push_back(fixtureRecord(child));
        writeRegister(folder, ext, child);
    }
    const QString name = item.regNr == 0 ? QStringLiteral("X0") : platform::vb::Hex(item.regNr);
    writeList(folder + name + ext, fixtureRecord(item), children);
}

// Record n (from 1) of a list file on disk.
inline RegisterListRecord readListFileRecord(const QString& path, int n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    f.seek(qint64(n - 1) * RegisterListRecord::SlotSize);
    return RegisterListRecord::fromBuffer(platform::RecordBuffer(f.read(RegisterListRecord::Size)));
}

// An exercise's data file "data.tqx" in folder (made when missing) as far
// as its header goes: the marking-option word at offset 166 and the first
// ten characters of the name at 861; the rest of the 1024 bytes 0.
inline bool writeExerciseData(const QString& folder, const QString& name, int16_t markingWord) {
    platform::RecordBuffer header(1024);
    header.setI16(166, markingWord);
    header.setFixed(861, 10, name);
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(QStringLiteral("data.tqx")));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(header.bytes()) == header.size();
}

// A full book: chapters x topics x exercises, every exercise with its own
// stamp. Numbers are places, as in a consistent register.
inline FixtureItem fullBook(int chapters, int topics, int exercises) {
    FixtureItem root{0, QStringLiteral("Full book")};
    double stamp = 45000.0;
    for (int c = 1; c <= chapters; ++c) {
        FixtureItem chapter{c, QStringLiteral("Chapter %1").arg(c)};
        for (int t = 1; t <= topics; ++t) {
            FixtureItem topic{c * 256 + t, QStringLiteral("Topic %1").arg(t)};
            for (int e = 1; e <= exercises; ++e) {
                stamp += 0.001;
                topic.children.push_back({(c * 256 + t) * 256 + e,
                                          QStringLiteral("Exercise %1").arg(e),
                                          {},
                                          0,
                                          250,
                                          stamp});
            }
            chapter.children.push_back(std::move(topic));
        }
        root.children.push_back(std::move(chapter));
    }
    return root;
}

// A topic of exercises named by letters ("ABC": exercises 1 to 3 named A, B
// and C), each with its own stamp: stamp + the topic's number + place / 100.
inline FixtureItem topic(int32_t number, const QString& name, const QString& letters,
                         double stamp = 45000.5) {
    FixtureItem t{number, name};
    for (int i = 0; i < letters.size(); ++i)
        t.children.push_back({number * 256 + i + 1,
                              QString(letters[i]),
                              {},
                              0,
                              250,
                              stamp + number + (i + 1) / 100.0});
    return t;
}

// A book shaped for the window's expansion rules: chapters chapters, the
// first of them with topics topics, the first topic with exercises
// exercises; the other chapters have one topic of one exercise. Node 2 is
// then the first chapter, node 3 its first topic and node 4 that topic's
// first exercise.
inline FixtureItem shapedBook(int chapters, int topics, int exercises) {
    FixtureItem root{0, QStringLiteral("Shaped book")};
    for (int c = 1; c <= chapters; ++c) {
        FixtureItem chapter{c, QStringLiteral("Chapter %1").arg(c)};
        const int ts = c == 1 ? topics : 1;
        for (int t = 1; t <= ts; ++t) {
            FixtureItem topic{c * 256 + t, QStringLiteral("Topic %1.%2").arg(c).arg(t)};
            const int es = c == 1 && t == 1 ? exercises : 1;
            for (int e = 1; e <= es; ++e)
                topic.children.push_back(
                    {(c * 256 + t) * 256 + e,
                     QStringLiteral("Exercise %1.%2.%3").arg(c).arg(t).arg(e)});
            chapter.children.push_back(std::move(topic));
        }
        root.children.push_back(std::move(chapter));
    }
    return root;
}

// The open book as the tree build sees it; connect() makes it
// the::registerTreeParts().book.
struct TreeBook : IRegisterTreeBook {
    QString sectionName;
    QString exercisePrefix;
    QString hourGlass;
    bool useId = false;

    QString section() const override { return sectionName; }
    QString Xprefix2() const override { return exercisePrefix; }
    QString HourGlass() const override { return hourGlass; }
    void setUseID(bool on) override { useId = on; }
    int noExpansion = 0;
    QString selector;
    QString resourcePrefix;
    bool internet = false;
    clsNet bookNet;
    int modifyAllCalls = 0;
    int NoExpansion() const override { return noExpansion; }
    QString Selector() const override { return selector; }
    QString ResourcePrefix() const override { return resourcePrefix; }
    bool INTERNET() const override { return internet; }
    clsNet& net() override { return bookNet; }
    void ModifyAll() override { ++modifyAllCalls; }
    void connect() { the::registerTreeParts().book.connect(*this); }
};

} // namespace talvix::test
