#include "texts/clsanvis.h"

#include "platform/Component.h"
#include "platform/Rtf.h"
#include "tests/support/TestSupport.h"
#include "texts/LevelNoun.h"
#include "texts/TextTable.h"
#include "texts/windows/FormTranslator.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMetaProperty>
#include <QPixmap>
#include <QPluginLoader>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace talvix::texts {
namespace {

// The source tree: from CTest's environment, else from this file's place.
QString sourceDir() {
    const QString env = qEnvironmentVariable("TALVIX_SOURCE_DIR");
    if (!env.isEmpty()) return env + u'/';
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../");
}

// The build tree: from CTest's environment, else the parent of tests/.
QString binaryDir() {
    const QString env = qEnvironmentVariable("TALVIX_BINARY_DIR");
    if (!env.isEmpty()) return env + u'/';
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../");
}

QString sourceData() {
    return sourceDir() + QStringLiteral("texts/data/");
}
QString sourceIcons() {
    return sourceDir() + QStringLiteral("texts/icons/");
}

// A small PNG of one colour.
QByteArray pngBytes() {
    QPixmap p(8, 8);
    p.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p.save(&buffer, "PNG");
    return bytes;
}

// ---- the table reader ----

TEST(TextTable, SkipsMalformedLinesAndBoundsNumbers) {
    const TextTable t = TextTable::parse(QStringLiteral("\xFEFF"
                                                        "1\tfirst\r\n"
                                                        "no tab here\n"
                                                        "x12\tnot a number\n"
                                                        "\tno number\n"
                                                        "0\tbelow range\n"
                                                        "-5\tnegative\n"
                                                        "100000\tabove range\n"
                                                        "99999\tlast\n"
                                                        "7\t\n"
                                                        "8\ta\tb\n"
                                                        "9\tline¤break¤¤twice\n"
                                                        "1\treplaced"));
    EXPECT_EQ(t.numbers(), (QList<int>{1, 7, 8, 9, 99999}));
    EXPECT_EQ(t.text(1), QStringLiteral("replaced"));
    EXPECT_EQ(t.text(7), QString());
    EXPECT_EQ(t.text(8), QStringLiteral("a\tb"));
    EXPECT_EQ(t.text(9), QStringLiteral("line\r\nbreak\r\n\r\ntwice"));
    EXPECT_EQ(t.text(99999), QStringLiteral("last"));
    EXPECT_FALSE(t.text(0).has_value());
}

TEST(TextTable, MissingFileIsNoTable) {
    EXPECT_FALSE(TextTable::load(QStringLiteral("/nonexistent/english.tsv")).has_value());
}

// ---- the object on the shipped tables ----

class ShippedTables : public ::testing::Test {
protected:
    clsanvis texts{sourceData(), sourceIcons()};
};

TEST_F(ShippedTables, TxBeforeAnyLanguageAndAfter) {
    EXPECT_EQ(texts.tx(102), QStringLiteral("Text Error 102"));
    EXPECT_EQ(texts.caption(QStringLiteral("OK")), QString());
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("English")));
    EXPECT_EQ(texts.tx(102), QStringLiteral("OK"));
    EXPECT_EQ(texts.tx(3534).left(17), QStringLiteral("Click exercise.\r\n"));
    EXPECT_FALSE(texts.tx(3534).contains(u'¤'));
    EXPECT_EQ(texts.tx(4), QStringLiteral("Text Error 4"));
    EXPECT_EQ(texts.tx(-1), QStringLiteral("Text Error -1"));
}

TEST_F(ShippedTables, FyllI) {
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("English")));
    EXPECT_EQ(texts.FyllI(116, QStringLiteral("books")),
              QStringLiteral("The path for books is missing"));
    EXPECT_EQ(texts.FyllI(122, QStringLiteral("3")), QStringLiteral("exercise 3"));
    EXPECT_EQ(texts.FyllI(122, QStringLiteral("3"), true), QStringLiteral("Exercise 3"));
    EXPECT_EQ(texts.FyllI(4, QStringLiteral("x")), QStringLiteral("Text Error 4 x"));
}

TEST_F(ShippedTables, LanguageNamesAndUnknownLanguage) {
    for (const char* name :
         {"Svenska", "swedish", "NORSK", "Norwegian", "english", " Deutsch ", "GERMAN"})
        EXPECT_TRUE(texts.LoadLanguage(QString::fromUtf8(name))) << name;
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("Svenska")));
    EXPECT_FALSE(texts.LoadLanguage(QStringLiteral("Suomi")));
    EXPECT_FALSE(texts.LoadLanguage(QString()));
    EXPECT_EQ(texts.language(), Language::Swedish);
    EXPECT_EQ(texts.tx(105), QStringLiteral("Avbryt"));
    EXPECT_EQ(texts.Selnamn(true, 3, 0, 1), QStringLiteral("denna övning"));
}

TEST_F(ShippedTables, CaptionStringsAsProperties) {
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("Svenska")));
    EXPECT_EQ(texts.property("OK").toString(), QStringLiteral("OK"));
    EXPECT_EQ(texts.property("Saknas").toString(), QStringLiteral("saknas"));
    EXPECT_EQ(texts.property("avbryt").toString(), QStringLiteral("Avbryt"));
    EXPECT_EQ(texts.property("Nej").toString(), QStringLiteral("Nej"));
    EXPECT_EQ(texts.property("beteckning").toString(), QStringLiteral("Titel"));
    EXPECT_EQ(texts.property("Version").toInt(), 235);
    EXPECT_EQ(texts.property("Path").toString(), texts.Path());
    EXPECT_TRUE(texts.Path().endsWith(u'/'));
    EXPECT_EQ(texts.caption(QStringLiteral("ELEVREGISTER")), QStringLiteral("Elevregister"));
    EXPECT_EQ(texts.caption(QStringLiteral("nothing")), QString());
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("Deutsch")));
    EXPECT_EQ(texts.property("Ja").toString(), QStringLiteral("Ja"));
    EXPECT_EQ(texts.property("Nej").toString(), QStringLiteral("Nein"));
    // Every caption property has its text number.
    const QMetaObject* meta = texts.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (name == u"Version" || name == u"Path") continue;
        EXPECT_NE(captionNumber(name), 0) << name.toStdString();
        EXPECT_EQ(texts.property(meta->property(i).name()).toString(),
                  texts.tx(captionNumber(name)));
    }
}

TEST_F(ShippedTables, EveryLanguageHasEveryEnglishNumber) {
    const auto english = TextTable::load(sourceData() + QStringLiteral("english.tsv"));
    ASSERT_TRUE(english.has_value());
    ASSERT_GT(english->size(), 400);
    for (const char* lang : {"swedish", "norwegian", "german"}) {
        const auto table = TextTable::load(sourceData() + QString::fromLatin1(lang) + ".tsv");
        ASSERT_TRUE(table.has_value()) << lang;
        for (int n : english->numbers())
            EXPECT_TRUE(table->text(n).has_value()) << lang << " lacks " << n;
    }
}

// A heading of an instruction text reads as its words: no line of any
// screen's text, in any language, begins with a mark.
TEST_F(ShippedTables, InstructionTextsShowTheirHeadingsWithoutAMark) {
    int screens = 0;
    for (const char* lang : {"swedish", "norwegian", "english", "german"}) {
        const QString folder = sourceData() + "instructions/" + QString::fromLatin1(lang) + "/";
        for (const QString& name : QDir(folder).entryList({"*.rtf"}, QDir::Files)) {
            QFile f(folder + name);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
            ++screens;
            const QStringList lines = platform::rtf::plainText(f.readAll()).split(u'\n');
            for (const QString& line : lines)
                EXPECT_FALSE(line.trimmed().startsWith(u'*'))
                    << lang << "/" << name.toStdString() << ": " << line.toStdString();
        }
    }
    EXPECT_GT(screens, 40);
}

// ---- Selnamn ----

struct PhraseCase {
    const char* name;
    const char* language;
    bool typ;
    int level, form, det;
    const char* expected;
};

class Phrases : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(Phrases, AgreeWithTheNoun) {
    const PhraseCase& c = GetParam();
    clsanvis texts(sourceData(), sourceIcons());
    ASSERT_TRUE(texts.LoadLanguage(QString::fromLatin1(c.language)));
    EXPECT_EQ(texts.Selnamn(c.typ, c.level, c.form, c.det), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Phrases,
    ::testing::Values(PhraseCase{"SvBare", "Svenska", true, 1, 0, 0, "Kapitel"},
                      PhraseCase{"SvBarePlural", "Svenska", true, 3, 1, 0, "övningar"},
                      PhraseCase{"SvNewNeuter", "Svenska", true, 1, 0, 2, "ett nytt kapitel"},
                      PhraseCase{"SvNewCommon", "Svenska", false, 3, 0, 2, "en ny elev"},
                      PhraseCase{"SvNewPlural", "Svenska", false, 1, 1, 2, "nya klasser"},
                      PhraseCase{"SvThisNeuter", "Svenska", true, 1, 0, 1, "detta kapitel"},
                      PhraseCase{"SvThisCommon", "Svenska", true, 3, 0, 1, "denna övning"},
                      PhraseCase{"SvThisPlural", "Svenska", true, 3, 1, 1, "dessa övningar"},
                      PhraseCase{"SvThisPluralSame", "Svenska", true, 2, 1, 1, "dessa avsnitt"},
                      PhraseCase{"SvANeuter", "Svenska", true, 2, 0, 3, "ett avsnitt"},
                      PhraseCase{"SvACommon", "Svenska", false, 2, 0, 3, "en grupp"},
                      PhraseCase{"SvAPlural", "Svenska", false, 3, 1, 3, "elever"},
                      PhraseCase{"NoANeuter", "Norsk", true, 1, 0, 3, "et kapittel"},
                      PhraseCase{"NoThisNeuter", "Norsk", true, 2, 0, 1, "dette emne"},
                      PhraseCase{"NoThisCommon", "Norsk", false, 1, 0, 1, "denne klasse"},
                      PhraseCase{"NoThisPlural", "Norsk", true, 1, 1, 1, "disse kapitler"},
                      PhraseCase{"NoNewCommon", "Norsk", true, 3, 0, 2, "en ny øvelse"},
                      PhraseCase{"NoNewNeuter", "Norsk", true, 2, 0, 2, "et nytt emne"},
                      PhraseCase{"NoNewPlural", "Norsk", false, 3, 1, 2, "nye elever"},
                      PhraseCase{"NoBarePlural", "Norsk", true, 2, 1, 0, "Emner"},
                      PhraseCase{"EnAnVowel", "English", true, 3, 0, 3, "an exercise"},
                      PhraseCase{"EnAConsonant", "English", true, 1, 0, 3, "a chapter"},
                      PhraseCase{"EnThis", "English", true, 2, 0, 1, "this topic"},
                      PhraseCase{"EnThese", "English", true, 1, 1, 1, "these chapters"},
                      PhraseCase{"EnNew", "English", true, 3, 0, 2, "a new exercise"},
                      PhraseCase{"EnNewPlural", "English", false, 3, 1, 2, "new students"},
                      PhraseCase{"EnBarePlural", "English", false, 1, 1, 0, "classes"},
                      PhraseCase{"EnBarePluralCapital", "English", true, 1, 1, 0, "Chapters"},
                      PhraseCase{"DeNewNeuter", "Deutsch", true, 1, 0, 2, "ein neues Kapitel"},
                      PhraseCase{"DeNewMasculine", "Deutsch", false, 3, 0, 2, "ein neuer Schüler"},
                      PhraseCase{"DeNewFeminine", "Deutsch", true, 3, 0, 2, "eine neue Übung"},
                      PhraseCase{"DeThisFeminine", "Deutsch", true, 3, 0, 1, "diese Übung"},
                      PhraseCase{"DeThisNeuter", "Deutsch", true, 2, 0, 1, "dieses Thema"},
                      PhraseCase{"DeThisMasculine", "Deutsch", false, 3, 0, 1, "dieser Schüler"},
                      PhraseCase{"DeThisPlural", "Deutsch", true, 3, 1, 1, "diese Übungen"},
                      PhraseCase{"DeAFeminine", "Deutsch", false, 1, 0, 3, "eine Klasse"},
                      PhraseCase{"DeNewPlural", "Deutsch", false, 2, 1, 2, "neue Gruppen"},
                      PhraseCase{"DeBarePlural", "Deutsch", true, 2, 1, 0, "Themen"},
                      PhraseCase{"LevelZero", "English", true, 0, 0, 0, ""},
                      PhraseCase{"LevelFour", "English", false, 4, 0, 1, ""},
                      PhraseCase{"UnknownDeterminer", "English", true, 3, 0, 7, "exercise"}),
    talvix::test::RowName());

// Every level word of every shipped table is one the grammar knows, and each
// determiner gives a phrase of the determiner and the noun.
TEST_F(ShippedTables, EveryLevelWordInflects) {
    for (const char* lang : {"Svenska", "Norsk", "English", "Deutsch"}) {
        ASSERT_TRUE(texts.LoadLanguage(QString::fromLatin1(lang)));
        for (int n : {120, 121, 122, 132, 133, 134})
            EXPECT_TRUE(LevelNoun(*texts.language(), texts.tx(n)).inflects()) << lang << " " << n;
        for (bool typ : {true, false})
            for (int level = 1; level <= 3; ++level)
                for (int form = 0; form <= 1; ++form)
                    for (int det = 0; det <= 3; ++det) {
                        const QString p = texts.Selnamn(typ, level, form, det);
                        const bool article = det != 0 && !(form == 1 && det == 3);
                        EXPECT_EQ(p.contains(u' '), article)
                            << lang << typ << level << form << det << " " << p.toStdString();
                    }
    }
}

TEST(LevelNounTest, UnknownTableWordIsUsedAsItIs) {
    const LevelNoun noun(Language::English, QStringLiteral("Drill"));
    EXPECT_FALSE(noun.inflects());
    EXPECT_EQ(noun.phrase(true, 3), QStringLiteral("Drill"));
    EXPECT_EQ(noun.phrase(false, 1), QStringLiteral("Drill"));
    // Known word, any case in the table.
    EXPECT_EQ(LevelNoun(Language::Swedish, QStringLiteral("ÖVNING")).phrase(false, 3),
              QStringLiteral("en övning"));
}

// ---- a data folder of its own ----

class OwnData : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.write("english.tsv", "102\tOK\n105\tCancel\n110\tPrint\n119\tContents\n"
                                 "163\tInfo\n220\tLeave\n255\tTip\n2600\tClose\n"
                                 "301\t{050Small print\n302\t{150Big print\n303\t{07\n");
        tmp.write("swedish.tsv", "102\tOK\n105\tAvbryt\n");
        tmp.write("instructions/swedish/onlyswedish.rtf", "{\\rtf1 sv only}");
        tmp.write("instructions/swedish/both.rtf", "{\\rtf1 sv both}");
        tmp.write("instructions/english/both.rtf", "{\\rtf1 en both}");
        tmp.write("instructions/english/MixedCase.rtf", "{\\rtf1 en mixed}");
        tmp.write("instructions/english/empty.rtf", "");
        tmp.write("instructions/x.rtf", "{\\rtf1 outside}");
        tmp.write("icons/goon.png", pngBytes());
        tmp.write("icons/Talvix.png", pngBytes());
        tmp.write("icons/broken.png", "not a picture");
    }
    test::TempDir tmp;
    clsanvis texts{tmp.path()};
};

TEST_F(OwnData, UnreadableTableKeepsTheOldOne) {
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("English")));
    EXPECT_FALSE(texts.LoadLanguage(QStringLiteral("Deutsch"))); // no german.tsv
    EXPECT_EQ(texts.tx(105), QStringLiteral("Cancel"));
    EXPECT_EQ(texts.language(), Language::English);
}

TEST_F(OwnData, GetRtfFallsBackToSwedish) {
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("English")));
    EXPECT_EQ(texts.getRTF(QStringLiteral("Both")), QStringLiteral("{\\rtf1 en both}"));
    EXPECT_EQ(texts.getRTF(QStringLiteral("ONLYSWEDISH")), QStringLiteral("{\\rtf1 sv only}"));
    EXPECT_EQ(texts.getRTF(QStringLiteral("mixedcase")), QStringLiteral("{\\rtf1 en mixed}"));
    EXPECT_EQ(texts.getRTF(QStringLiteral("nothing")), QString());
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("Svenska")));
    EXPECT_EQ(texts.getRTF(QStringLiteral("both")), QStringLiteral("{\\rtf1 sv both}"));
    EXPECT_EQ(texts.getRTF(QStringLiteral("MixedCase")), QString());
}

TEST_F(OwnData, GetRtfLooksUpPlainIdsOnly) {
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("English")));
    for (const char* id : {"../x", "..", "swedish/both", "both.rtf", "", " both", "both\n"})
        EXPECT_EQ(texts.getRTF(QString::fromLatin1(id)), QString()) << id;
    EXPECT_EQ(texts.getRTF(QStringLiteral("empty")), QString());
}

TEST_F(OwnData, GetIconByNameCaseIgnoredAndCached) {
    EXPECT_FALSE(texts.GetIcon(QStringLiteral("GoOn")).isNull());
    EXPECT_FALSE(texts.GetIcon(QStringLiteral("TALVIX"), 1).isNull());
    EXPECT_TRUE(texts.GetIcon(QStringLiteral("missing")).isNull());
    EXPECT_TRUE(texts.GetIcon(QStringLiteral("broken")).isNull());
    EXPECT_TRUE(texts.GetIcon(QStringLiteral("../icons/goon")).isNull());
    QFile::remove(tmp.file("icons/goon.png"));
    EXPECT_FALSE(texts.GetIcon(QStringLiteral("goon")).isNull());
}

TEST_F(OwnData, SetCaptionTranslatesTheForm) {
    ASSERT_TRUE(texts.LoadLanguage(QStringLiteral("English")));
    QWidget form;
    form.setObjectName(QStringLiteral("frmicTalvix"));
    form.setProperty("Tag", QStringLiteral("119"));
    auto button = [&](const char* name, const char* tag) {
        auto* b = new QPushButton(QStringLiteral("design"), &form);
        b->setObjectName(QString::fromUtf8(name));
        if (tag) b->setProperty("Tag", QString::fromLatin1(tag));
        return b;
    };
    QPushButton* tagged = button("cmdGo", "102 220");
    QPushButton* notNumbers = button("cmdStart", "START");
    QPushButton* klart = button("CmdKlart", nullptr);
    QPushButton* avbryt = button("cmdAvbryt", nullptr);
    QPushButton* stang = button("cmdStäng", nullptr);
    QPushButton* info = button("cmdInfo", nullptr);
    QPushButton* klartTagged = button("cmdklart", "105");
    QPushButton* other = button("cmdOther", nullptr);
    QPushButton* iconButton = button("CmdicGoOn", nullptr);
    QPushButton* noIcon = button("cmdicMissing", nullptr);

    auto label = [&](const char* tag, double points) {
        auto* l = new QLabel(QStringLiteral("keep"), &form);
        l->setProperty("Tag", QString::fromLatin1(tag));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        l->setFont(f);
        return l;
    };
    QLabel* tipOnly = label("0 255", 10);
    QLabel* small = label("301", 10);
    QLabel* big = label("302", 10);
    QLabel* shortBrace = label("303", 10);

    auto* group = new QGroupBox(&form);
    group->setProperty("Tag", QStringLiteral("110"));
    auto* check = new QCheckBox(group); // a grandchild
    check->setProperty("Tag", QStringLiteral("163"));
    auto* menu = new QMenu(&form);
    menu->setProperty("Tag", QStringLiteral("110"));
    QAction* action = menu->addAction(QStringLiteral("design"));
    action->setProperty("Tag", QStringLiteral("2600 255"));

    texts.SetCaption(&form);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Contents"));
    EXPECT_FALSE(form.windowIcon().pixmap(8, 8).isNull());
    EXPECT_EQ(tagged->text(), QStringLiteral("OK"));
    EXPECT_EQ(tagged->toolTip(), QStringLiteral("Leave"));
    EXPECT_EQ(notNumbers->text(), QStringLiteral("design"));
    EXPECT_EQ(klart->text(), QStringLiteral("OK"));
    EXPECT_EQ(avbryt->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(stang->text(), QStringLiteral("Close"));
    EXPECT_EQ(info->text(), QStringLiteral("Info"));
    EXPECT_EQ(klartTagged->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(other->text(), QStringLiteral("design"));
    EXPECT_FALSE(iconButton->icon().isNull());
    EXPECT_TRUE(noIcon->icon().isNull());

    EXPECT_EQ(tipOnly->text(), QStringLiteral("keep"));
    EXPECT_EQ(tipOnly->toolTip(), QStringLiteral("Tip"));
    EXPECT_EQ(small->text(), QStringLiteral("Small print"));
    EXPECT_DOUBLE_EQ(small->font().pointSizeF(), 5.0);
    EXPECT_EQ(small->font().family(), FormTranslator::SmallFontFamily);
    EXPECT_EQ(big->text(), QStringLiteral("Big print"));
    EXPECT_DOUBLE_EQ(big->font().pointSizeF(), 15.0);
    EXPECT_EQ(big->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(shortBrace->text(), QString()); // "{07": 7 %, nothing left to show
    EXPECT_DOUBLE_EQ(shortBrace->font().pointSizeF(), FormTranslator::MinPointSize);

    EXPECT_EQ(group->title(), QStringLiteral("Print"));
    EXPECT_EQ(check->text(), QStringLiteral("Info"));
    EXPECT_EQ(menu->title(), QStringLiteral("Print"));
    EXPECT_EQ(action->text(), QStringLiteral("Close"));
    EXPECT_EQ(action->toolTip(), QStringLiteral("Tip"));
}

TEST(FormTranslatorTest, ScaledFontKeepsAFloor) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8);
    EXPECT_DOUBLE_EQ(FormTranslator::scaledFont(f, 100).pointSizeF(), 8.0);
    EXPECT_EQ(FormTranslator::scaledFont(f, 100).family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(FormTranslator::scaledFont(f, 0).pointSizeF(), FormTranslator::MinPointSize);
    EXPECT_EQ(FormTranslator::scaledFont(f, 90).family(), FormTranslator::SmallFontFamily);
}

// ---- the module ----

TEST(Module, LoadsAndCreatesByProgId) {
    const QString file = binaryDir() + QStringLiteral("lib/talvix/libtalvhelp700.so");
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QPluginLoader loader(file);
    QObject* root = loader.instance();
    ASSERT_NE(root, nullptr) << loader.errorString().toStdString();
    auto* factory = qobject_cast<platform::IComponentFactory*>(root);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->progIds(), QStringList{QStringLiteral("talvhelp700.clsanvis")});
    EXPECT_EQ(factory->version(QStringLiteral("Talvhelp700.Clsanvis")), 235);
    EXPECT_EQ(factory->create(QStringLiteral("farlink32.clsfarlink")), nullptr);

    std::unique_ptr<QObject> object(factory->create(QStringLiteral("TALVHELP700.CLSANVIS")));
    ASSERT_NE(object, nullptr);
    auto* texts = qobject_cast<ITexts*>(object.get());
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->Version(), 235);
    EXPECT_EQ(
        QFileInfo(texts->Path()).canonicalFilePath(),
        QFileInfo(binaryDir() + QStringLiteral("lib/talvix/talvhelp700")).canonicalFilePath());
    EXPECT_EQ(texts->tx(102), QStringLiteral("Text Error 102"));
    ASSERT_TRUE(texts->LoadLanguage(QStringLiteral("English")));

    // By name, as late callers reach it.
    QString text;
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "tx", Q_RETURN_ARG(QString, text),
                                          Q_ARG(int, 119)));
    EXPECT_EQ(text, QStringLiteral("List of contents"));
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "Selnamn", Q_RETURN_ARG(QString, text),
                                          Q_ARG(bool, true), Q_ARG(int, 3), Q_ARG(int, 0),
                                          Q_ARG(int, 3)));
    EXPECT_EQ(text, QStringLiteral("an exercise"));
    EXPECT_EQ(object->property("OK").toString(), QStringLiteral("OK"));
    EXPECT_EQ(object->property("Version").toInt(), 235);
    // The tables came along with the library.
    for (const char* lang : {"Svenska", "Norsk", "Deutsch"})
        EXPECT_TRUE(texts->LoadLanguage(QString::fromLatin1(lang))) << lang;
    if (QFileInfo::exists(texts->Path() + QStringLiteral("icons/goon.png"))) {
        EXPECT_FALSE(texts->GetIcon(QStringLiteral("GoOn")).isNull());
    }
}

} // namespace
} // namespace talvix::texts
