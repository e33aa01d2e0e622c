// talvix-demobook: writes the demo book into a home folder, for `make run`.
//
//   talvix-demobook <home folder>
//
// Two books, so that the library has a choice: the sections "Demo" and
// "Travel" of the folder's talvix.ini get their folder keys (and a title
// when they have none); below the folder, in demobook/ and travelbook/:
//   cont/  the register: the root "X0.Tvx", 2 chapters of 2 topics of 3
//          exercises, every item's own list file, each exercise with its own
//          creation stamp (StatID)
//   ex/    the exercise folders of the first topic's exercises and of the
//          first exercise of every other topic (the others show as not
//          available in the contents window); they are empty, so each opens
//          as a new exercise, but for the demo book's first topic: its first
//          exercise has a page of its own, its second is a gap text and its
//          third a dictation with their words (DemoPage.h); the second
//          and third exercises of the demo book's third topic ("At the
//          shop") are its drag exercises, "Pair the words" and "Drag the
//          words into the gaps" (DemoDrag.h), and the first two of its
//          fourth ("The weather") are a move-to-hooks and a word-order
//          exercise, "Put the words in place" and "Put the words in order"
//          (DemoMoveOrder.h); the travel
//          book's first topic's second exercise ("Choose the answer") is a
//          multiple-choice exercise with a hotspot question, and its
//          second chapter's two topics open with a dictation beside the
//          browser pane and a gap text beside the media-player pane
//          (DemoPanes.h)
//   work/  the working folder
//   res/   the demo book's resource folder: its word list "words.txt"
//          (English words with their Swedish translations), which the
//          book's key Ordlista names
// and the pupil register "Pupils_Demo" in pupils/ (one class, one group,
// three pupils with their pupil files).
// An existing book is written over. Exit status 0 when all was written, 1
// (with the reason on stderr) when not, 2 for a wrong command line.
#include "app/talvix-demobook/DemoDrag.h"
#include "app/talvix-demobook/DemoMoveOrder.h"
#include "app/talvix-demobook/DemoPage.h"
#include "app/talvix-demobook/DemoPanes.h"
#include "books/BookFolders.h"
#include "core/clsSystem.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterListRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace talvix::demobook {

namespace {

namespace paths = platform::paths;
namespace vb = platform::vb;

// A book: its section, title, folder below the home folder, the names of
// its two chapters, four topics and three exercises per topic, the first
// creation stamp, and whether its first exercise has the demo page.
struct BookPlan {
    QString section;
    QString title;
    QString folder;
    QStringList chapters;
    QStringList topics;
    QStringList exercises;
    QDateTime firstStamp;
    bool withPage = false;
    // The first topic's second exercise is a multiple-choice exercise.
    bool withChoice = false;
    // The third topic's second and third exercises are drag exercises.
    bool withDrags = false;
};

const BookPlan Demo{QStringLiteral("Demo"),
                    QStringLiteral("Talvix demo book"),
                    QStringLiteral("demobook/"),
                    {QStringLiteral("Greetings"), QStringLiteral("Everyday life")},
                    {QStringLiteral("Hello and goodbye"), QStringLiteral("Introducing yourself"),
                     QStringLiteral("At the shop"), QStringLiteral("The weather")},
                    {QStringLiteral("Listen and repeat"), QStringLiteral("Fill in the gaps"),
                     QStringLiteral("Dictation")},
                    QDateTime(QDate(2025, 1, 6), QTime(9, 0)),
                    true,
                    false,
                    true};

const BookPlan Travel{QStringLiteral("Travel"),
                      QStringLiteral("Talvix travel phrases"),
                      QStringLiteral("travelbook/"),
                      {QStringLiteral("On the way"), QStringLiteral("Arriving")},
                      {QStringLiteral("At the station"), QStringLiteral("Asking the way"),
                       QStringLiteral("At the hotel"), QStringLiteral("At the restaurant")},
                      {QStringLiteral("Listen and repeat"), QStringLiteral("Choose the answer"),
                       QStringLiteral("Dictation")},
                      QDateTime(QDate(2025, 2, 3), QTime(9, 0)),
                      false,
                      true,
                      false};

struct Item {
    RegisterListRecord record;
    std::vector<Item> children;
};

RegisterListRecord record(int32_t regNr, const QString& name, int children) {
    RegisterListRecord r;
    r.RegNr = regNr;
    r.Name = name;
    r.ChildCount = static_cast<int16_t>(children);
    r.RecordVersion = clsSystem::ProgramVersion;
    r.setSwitch(RegisterListRecord::Switch::SaveSound, false);
    r.setSwitch(RegisterListRecord::Switch::SaveText, false);
    r.setSwitch(RegisterListRecord::Switch::Prov, false);
    return r;
}

// The pupil's work is kept only inside the exercise's period: the demo's
// runs from 2025 to the end of 2099.
void keepWorkAllYears(RegisterListRecord& r) {
    r.StartDate = static_cast<float>(vb::toDateSerial(QDateTime(QDate(2025, 1, 1), QTime(0, 0))));
    r.Finishdate =
        static_cast<float>(vb::toDateSerial(QDateTime(QDate(2099, 12, 31), QTime(0, 0))));
}

Item book(const BookPlan& plan) {
    const QStringList& chapters = plan.chapters;
    const QStringList& topics = plan.topics;
    const QStringList& exercises = plan.exercises;
    // Made one second apart, in the order of the contents.
    double stamp = vb::toDateSerial(plan.firstStamp);
    Item root{record(0, plan.title, 2), {}};
    for (int c = 1; c <= 2; ++c) {
        Item chapter{record(c, chapters[c - 1], 2), {}};
        for (int t = 1; t <= 2; ++t) {
            const int32_t theme = c * 256 + t;
            Item topic{record(theme, topics[(c - 1) * 2 + t - 1], 3), {}};
            for (int e = 1; e <= 3; ++e) {
                RegisterListRecord ex = record(theme * 256 + e, exercises[e - 1], 0);
                ex.StatID = stamp;
                stamp += 1.0 / 86400;
                topic.children.push_back({ex, {}});
            }
            chapter.children.push_back(std::move(topic));
        }
        root.children.push_back(std::move(chapter));
    }
    return root;
}

bool fail(const QString& why) {
    std::fprintf(stderr, "talvix-demobook: %s\n", qUtf8Printable(why));
    return false;
}

// One list file: the item's own record, then its children's, in 128-byte
// slots.
bool writeList(const QString& folder, const Item& item,
               const QString& ext = QStringLiteral(".Tvx")) {
    const int32_t n = item.record.RegNr;
    const QString path = folder + (n == 0 ? QStringLiteral("X0") : vb::Hex(n)) + ext;
    QFile::remove(path);
    platform::RecordFile file;
    if (!file.open(path, RegisterListRecord::SlotSize, platform::RecordFile::Mode::ReadWrite))
        return fail(QStringLiteral("%1 cannot be written").arg(path));
    std::vector<RegisterListRecord> records{item.record};
    for (const Item& child : item.children)
        records.push_back(child.record);
    for (size_t i = 0; i < records.size(); ++i) {
        platform::RecordBuffer slot(RegisterListRecord::SlotSize);
        records[i].toBuffer(slot);
        if (!file.write(static_cast<int>(i) + 1, slot))
            return fail(QStringLiteral("%1 cannot be written").arg(path));
    }
    for (const Item& child : item.children)
        if (!writeList(folder, child, ext)) return false;
    return true;
}

// The first topic's exercises and the first exercise of every other topic.
bool makeExerciseFolders(const QString& folder, const Item& root) {
    for (const Item& chapter : root.children) {
        for (const Item& topic : chapter.children) {
            const bool all = topic.record.RegNr == 0x101;
            for (const Item& ex : topic.children) {
                if (!all && ex.record.RegNr % 256 != 1) continue;
                if (!QDir().mkpath(folder + vb::Hex(ex.record.RegNr)))
                    return fail(QStringLiteral("%1 cannot be made").arg(folder));
            }
        }
    }
    return true;
}

// The demo book's word list: the words of its texts, in the order of their
// keys, and their translations; a Tab between them.
const char* const WordListEntries[][2] = {
    {"a", "en, ett"},   {"am", "är"},          {"are", "är"},         {"fine", "bra"},
    {"good", "god"},    {"goodbye", "hej då"}, {"hello", "hej"},      {"home", "hem"},
    {"house", "hus"},   {"how", "hur"},        {"I", "jag"},          {"in", "i"},
    {"is", "är"},       {"live", "bor"},       {"morning", "morgon"}, {"my", "min, mitt"},
    {"name", "namn"},   {"near", "nära"},      {"sea", "hav"},        {"small", "liten"},
    {"thank", "tacka"}, {"the", "den, det"},   {"you", "du"},
};
const QString WordListFile = QStringLiteral("words.txt");

// The header (entries, one information line, the Tab layout, no language
// rules), the information line and the entries, in the ANSI code page.
bool writeWordList(const QString& folder) {
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("%1 cannot be made").arg(folder));
    const int count = static_cast<int>(std::size(WordListEntries));
    QString text = QStringLiteral("%1,1,0,0\r\nEnglish - Swedish\r\n").arg(count);
    for (const auto& [word, translation] : WordListEntries)
        text += QString::fromUtf8(word) + u'\t' + QString::fromUtf8(translation) +
                QStringLiteral("\r\n");
    QFile file(folder + WordListFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(platform::toCp1252(text)) < 0)
        return fail(QStringLiteral("%1 cannot be written").arg(folder + WordListFile));
    return true;
}

bool writeSection(const QString& home, const BookPlan& plan, const QString& bookFolder) {
    const QString ini = paths::resolve(home + QStringLiteral("talvix.ini"));
    std::vector<std::pair<QString, QString>> keys = {
        {QStringLiteral("XDir1"), bookfolders::dirKey(bookFolder + QStringLiteral("work"))},
        {QStringLiteral("XDir2"), bookfolders::dirKey(bookFolder + QStringLiteral("ex"))},
        {QStringLiteral("Exercisedir"), bookfolders::dirKey(bookFolder + QStringLiteral("cont"))},
    };
    // The demo book has a resource folder with its word list.
    if (plan.withPage) {
        keys.emplace_back(QStringLiteral("Resourcedir"),
                          bookfolders::dirKey(bookFolder + QStringLiteral("res")));
        keys.emplace_back(QStringLiteral("Ordlista"), WordListFile);
    }
    if (!platform::ini::hasKey(ini, plan.section, QStringLiteral("Title")))
        keys.emplace_back(QStringLiteral("Title"), plan.title);
    if (!platform::ini::write(ini, plan.section, keys))
        return fail(QStringLiteral("%1 cannot be written").arg(ini));
    return true;
}

struct Drag {
    QString name;
    DemoPage (*make)(const QString&, double);
};

// The exercises of topic from its first-th on (counted from 0) become the
// drag exercises given.
bool writeDrags(const QString& ex, Item& topic, size_t first, std::initializer_list<Drag> drags) {
    size_t k = first;
    for (const Drag& drag : drags) {
        RegisterListRecord& r = topic.children[k++].record;
        r.Name = drag.name;
        const DemoPage page = drag.make(r.Name, r.StatID);
        r.setMarkingWord(page.header.Kontroll);
        if (!writeDemoPage(ex + vb::Hex(r.RegNr) + QLatin1Char('/'), page)) return false;
    }
    return true;
}

bool writeBook(const QString& home, const BookPlan& plan) {
    const QString bookFolder = home + plan.folder;
    const QString problem = bookfolders::folderProblem(bookFolder);
    if (!problem.isEmpty())
        return fail(QStringLiteral("%1 cannot be a book's folder: %2").arg(bookFolder, problem));
    const QString cont = bookFolder + QStringLiteral("cont/");
    for (const QString& f :
         {cont, bookFolder + QStringLiteral("ex/"), bookFolder + QStringLiteral("work/")})
        if (!QDir().mkpath(f)) return fail(QStringLiteral("%1 cannot be made").arg(f));
    Item root = book(plan);
    const QString ex = bookFolder + QStringLiteral("ex/");
    if (plan.withPage) {
        // The first exercise's register record carries its page's marking word.
        RegisterListRecord& first = root.children[0].children[0].children[0].record;
        const DemoPage page = demoPage(plan.exercises[0], first.StatID);
        first.setMarkingWord(page.header.Kontroll);
        // The pupil's recordings of its lines are kept in the pupil's folder.
        first.setSwitch(RegisterListRecord::Switch::SaveSound, true);
        keepWorkAllYears(first);
        if (!writeDemoPage(ex + vb::Hex(first.RegNr) + QLatin1Char('/'), page)) return false;
        // The topic's gap text and dictation have their words.
        const TextKind kinds[] = {TextKind::GapText, TextKind::Dictation};
        for (int k = 1; k <= 2; ++k) {
            RegisterListRecord& r =
                root.children[0].children[0].children[static_cast<size_t>(k)].record;
            const DemoPage text = demoText(plan.exercises[k], r.StatID, kinds[k - 1]);
            r.setMarkingWord(text.header.Kontroll);
            // The dictation keeps what the pupil types.
            if (kinds[k - 1] == TextKind::Dictation) {
                r.setSwitch(RegisterListRecord::Switch::SaveText, true);
                keepWorkAllYears(r);
            }
            if (!writeDemoPage(ex + vb::Hex(r.RegNr) + QLatin1Char('/'), text)) return false;
        }
    }
    if (plan.withDrags &&
        (!writeDrags(ex, root.children[1].children[0], 1,
                     {{QStringLiteral("Pair the words"), demoPairing},
                      {QStringLiteral("Drag the words into the gaps"), demoGapMoving}}) ||
         !writeDrags(ex, root.children[1].children[1], 0,
                     {{QStringLiteral("Put the words in place"), demoMove},
                      {QStringLiteral("Put the words in order"), demoWordOrder}})))
        return false;
    if (plan.withPage && !writeWordList(bookFolder + QStringLiteral("res/"))) return false;
    if (plan.withChoice) {
        RegisterListRecord& r = root.children[0].children[0].children[1].record;
        const DemoPage choice = demoChoice(plan.exercises[1], r.StatID);
        r.setMarkingWord(choice.header.Kontroll);
        if (!writeDemoPage(ex + vb::Hex(r.RegNr) + QLatin1Char('/'), choice)) return false;
        // The second chapter's topics open with the two panes.
        const std::pair<QString, DemoPage (*)(const QString&, double)> panes[] = {
            {QStringLiteral("The hotel's web page"), demoBrowser},
            {QStringLiteral("Listen to the tune"), demoMedia}};
        for (int t = 0; t < 2; ++t) {
            RegisterListRecord& first = root.children[1].children[size_t(t)].children[0].record;
            first.Name = panes[t].first;
            const DemoPage page = panes[t].second(first.Name, first.StatID);
            first.setMarkingWord(page.header.Kontroll);
            if (!writeDemoPage(ex + vb::Hex(first.RegNr) + QLatin1Char('/'), page)) return false;
        }
    }
    return writeList(cont, root) && makeExerciseFolders(ex, root) &&
           writeSection(home, plan, bookFolder);
}

// The pupil register: one class of one group of three pupils, each with
// the pupil's file (the pupil's own list file): Anna uses no code, Björn
// the code 1234, Cecilia has not chosen one yet.
Item school() {
    Item group{record(0x101, QStringLiteral("Group 1"), 3), {}};
    const std::pair<const char*, float> pupils[] = {{"Anna", 1}, {"Björn", 1234}, {"Cecilia", 0}};
    int place = 1;
    for (const auto& [name, code] : pupils) {
        RegisterListRecord pupil = record(0x101 * 256 + place++, QString::fromUtf8(name), 0);
        pupil.PersonalCode = code;
        group.children.push_back({pupil, {}});
    }
    Item form{record(1, QStringLiteral("Class 7A"), 1), {}};
    form.children.push_back(std::move(group));
    Item root{record(0, QStringLiteral("Demo school"), 1), {}};
    root.children.push_back(std::move(form));
    return root;
}

bool writePupils(const QString& home) {
    const QString folder = home + QStringLiteral("pupils/");
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("%1 cannot be made").arg(folder));
    if (!writeList(folder, school(), QStringLiteral(".elv"))) return false;
    const QString ini = paths::resolve(home + QStringLiteral("talvix.ini"));
    if (!platform::ini::write(ini, QStringLiteral("Pupils_Demo"),
                              {{QStringLiteral("Pupildir"), bookfolders::dirKey(folder)},
                               {QStringLiteral("Title"), QStringLiteral("Demo school")}}))
        return fail(QStringLiteral("%1 cannot be written").arg(ini));
    return true;
}

bool writeBooks(const QString& home) {
    return writeBook(home, Demo) && writeBook(home, Travel) && writePupils(home);
}

} // namespace

} // namespace talvix::demobook

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 1) {
        std::fputs("Usage: talvix-demobook <home folder>\n", stderr);
        return 2;
    }
    const QString home = talvix::platform::paths::asFolder(QDir(args[0]).absolutePath());
    return talvix::demobook::writeBooks(home) ? 0 : 1;
}
