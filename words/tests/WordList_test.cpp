#include "platform/CodePage.h"
#include "tests/support/TestSupport.h"
#include "words/WordList.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvix {
namespace {

class WordListTest : public ::testing::Test {
protected:
    WordListTest() : list(collator()) {}
    static QCollator collator() { return QCollator(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    // Writes lines (CR LF between) in the ANSI code page and reads them.
    WordList::Read load(const QStringList& lines,
                        const QString& name = QStringLiteral("list.txt")) {
        path = dir.path() + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::CodePage::ofCharset(0).encode(lines.join(QStringLiteral("\r\n")) +
                                                        QStringLiteral("\r\n")));
        f.close();
        return list.read(path);
    }
    int search(const QString& text) {
        QString t = list.FoldKey(text);
        int index = -1;
        QString result;
        list.FindOrd(t, index, result);
        return index;
    }

    QTemporaryDir dir;
    QString path;
    WordList list;
};

TEST_F(WordListTest, FrenchArticlesLeaveTheKeysAndTheTranslationNeedsTheWholeWord) {
    ASSERT_EQ(
        load({QStringLiteral("3,1,0,3"), QStringLiteral("Mes mots"), QStringLiteral("le chat\tcat"),
              QStringLiteral("la maison\thouse"), QStringLiteral("l'homme\tman")}),
        WordList::Read::Ok);
    EXPECT_EQ(list.infoText(), QStringLiteral("Mes mots"));
    EXPECT_EQ(
        (QStringList{list.Keys(1), list.Keys(2), list.Keys(3)}),
        (QStringList{QStringLiteral("chat"), QStringLiteral("maison"), QStringLiteral("homme")}));
    EXPECT_EQ(search(QStringLiteral("mai")), 1);
    EXPECT_EQ(list.GetTranslation(QStringLiteral("chat")), QString());
    EXPECT_EQ(list.lines()[1],
              WordList::listLine(QStringLiteral("la maison"), QStringLiteral("house")));
}

TEST_F(WordListTest, GermanKeysFoldAndStartAtTheFirstW) {
    ASSERT_EQ(load({QStringLiteral("6,0,0,1"), QStringLiteral("Bär\tbear"),
                    QStringLiteral("sich freuen\tbe glad"), QStringLiteral("der Hund\tdog"),
                    QStringLiteral("sicher\tsafe"), QStringLiteral("Wald\tforest"),
                    QStringLiteral("Wand\twall")}),
              WordList::Read::Ok);
    EXPECT_EQ(list.Keys(2), QStringLiteral("freuen"));
    EXPECT_EQ(list.Keys(3), QStringLiteral("Hund"));
    EXPECT_EQ(list.Keys(4), QStringLiteral("sicher"));
    EXPECT_EQ(list.FirstW(), 5);
    EXPECT_EQ(search(QStringLiteral("bar")), 0);
    EXPECT_EQ(search(QStringLiteral("wan")), 5);
    EXPECT_EQ(list.GetTranslation(QStringLiteral("Wald.")), QStringLiteral("forest"));
    EXPECT_EQ(search(QStringLiteral("zzz")), list.EntryCount());
}

TEST_F(WordListTest, DisregardedWordsAndColumnLayout) {
    ASSERT_EQ(load({QStringLiteral("2,0,12,2,x;Disregards=to \\a "), QStringLiteral("go"),
                    QStringLiteral("Hund       Tier   ")}),
              WordList::Read::Ok);
    EXPECT_EQ(list.Disregards(), (QStringList{QStringLiteral("to "), QStringLiteral("a ")}));
    EXPECT_EQ(list.Keys(1), QStringLiteral("go"));
    EXPECT_EQ(list.entry(0).second, QString());
    EXPECT_EQ(list.Keys(2), QStringLiteral("Hund"));
    EXPECT_EQ(list.entry(1).second, QStringLiteral("Tier"));
    QString word = QStringLiteral("to hund");
    int index = -1;
    QString result;
    list.FindOrd(word, index, result);
    EXPECT_EQ(word, QStringLiteral("hund"));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(result, QStringLiteral("Tier"));
}

TEST_F(WordListTest, BadHeadersGiveAnEmptyListAndShortListsKeepWhatWasRead) {
    for (const char* header : {"", "x,0,0,1", "70000,0,0,1", "2,99999,0,1"}) {
        SCOPED_TRACE(header);
        load({QStringLiteral("1,0,0,1"), QStringLiteral("a\tb")});
        EXPECT_EQ(load({QString::fromLatin1(header), QStringLiteral("a\tb")}),
                  WordList::Read::BadHeader);
        EXPECT_EQ(list.EntryCount(), 0);
        EXPECT_FALSE(list.SaveFile(path));
    }
    ASSERT_EQ(load({QStringLiteral("4,0,0,0"), QStringLiteral("a\tb"), QStringLiteral("c\td"),
                    QStringLiteral("no tab"), QStringLiteral("e\tf")}),
              WordList::Read::Ok);
    EXPECT_EQ(list.EntryCount(), 2);
    EXPECT_EQ(list.read(dir.path() + QStringLiteral("/none.txt")), WordList::Read::CannotOpen);
    EXPECT_EQ(list.EntryCount(), 2);
}

TEST_F(WordListTest, EditsDeletesAndASaveReadBack) {
    ASSERT_EQ(load({QStringLiteral("5,2,0,1,disregards=to "), QStringLiteral("one"),
                    QStringLiteral("two"), QStringLiteral("Apfel\tapple"),
                    QStringLiteral("Brot\tbread"), QStringLiteral("Haus\thouse"),
                    QStringLiteral("Kind\tchild"), QStringLiteral("Zug\ttrain")},
                   QStringLiteral("own.txt")),
              WordList::Read::Ok);
    EXPECT_TRUE(list.remove(1));
    EXPECT_EQ(list.Keys(1), QStringLiteral("Apfel"));
    EXPECT_FALSE(list.remove(9));
    EXPECT_EQ(list.saveWord(0, QStringLiteral("Baum"), QStringLiteral("tree")), 1);
    EXPECT_EQ(list.saveWord(3, QStringLiteral("Katze"), QStringLiteral("cat")), 2);
    EXPECT_EQ(list.EntryCount(), 5);
    ASSERT_TRUE(list.SaveFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(written[0], QStringLiteral("5,2,0,1,disregards=to "));
    EXPECT_EQ(written[3], WordList::listLine(QStringLiteral("Apfel"), QStringLiteral("apple")));
    EXPECT_EQ(written[3].indexOf(u'\t'), WordList::WordColumn);
    WordList again(collator());
    ASSERT_EQ(again.read(path), WordList::Read::Ok);
    EXPECT_EQ(again.lines(), list.lines());
    EXPECT_EQ(again.infoText(), QStringLiteral("one\rtwo"));
    EXPECT_FALSE(list.SaveFile(dir.path() + QStringLiteral("/other.txt")));
}

} // namespace
} // namespace talvix
