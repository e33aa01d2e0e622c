// Reading the background file: the records at each version threshold, the
// ratios, the count and long-text errors, damaged files, the old text file
// with the header's fields, KeepPictures; the slots and their copies.
#include "exercise/page/clsBackGround.h"

#include "exercise/tests/BackgroundFixture.h"
#include "exercise/tests/FileDamage.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace talvix {
namespace {

using test::BackgroundTest;
using test::RawPicture;
using test::RawText;
namespace pic = test::pic;
namespace el = test::el;
namespace fmt = test::fmt;

// --- whole files ------------------------------------------------------------------

TEST_F(BackgroundTest, EmptyFileIsFourBytesAndReadsNothing) {
    markSlots();
    write(workFile(), test::backgroundFile({}, {}));
    EXPECT_EQ(readBack(workFile()).size(), 4);
    EXPECT_TRUE(bg.ReadData());
    EXPECT_EQ(bg.Antaltexter(), 0);
    EXPECT_EQ(bg.AntalBilder(), 0);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(bg.Bild(1)->xpos(), 4242);
}

// Pictures before and from 223 (tiles), texts before and from 211 (the
// format record): each record starts where the one before it ends.
TEST_F(BackgroundTest, RecordsReadAtEachVersionThreshold) {
    bg.btx(2)->setSelLeftIndent(7); // an element without format record keeps its margins
    const QByteArray file =
        test::backgroundFile({RawPicture(222, "  old.bmp")
                                  .set8(pic::TileX, 255)
                                  .set8(pic::TileY, 255)
                                  .setF(pic::Scaling, 1.25f),
                              RawPicture(223, "new.bmp")
                                  .set8(pic::TileX, 255)
                                  .set8(pic::TileY, 0)
                                  .set8(pic::backstyle, 1)
                                  .set8(pic::borderstyle, 3)
                                  .set16(pic::xpos, 300)
                                  .set16(pic::Width, 64)},
                             {RawText(235, "{\\rtf1 first}")
                                  .set16(el::xpos, 120)
                                  .set32(el::BackColor, 0xFF00)
                                  .set16(el::backstyle, -1)
                                  .format16(fmt::SelLeftIndent, 15)
                                  .format16(fmt::SelRightIndent, 30)
                                  .format16(fmt::TopIndent, 45),
                              RawText(210, "plain second").set16(el::borderstyle, 2),
                              RawText(211, "{\\rtf1 third}").set16(el::Width, 2500)});
    write(workFile(), file);
    ASSERT_TRUE(bg.ReadData());
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(bg.AntalBilder(), 2);
    ASSERT_EQ(bg.Antaltexter(), 3);

    const clsBild& p1 = *bg.Bild(1);
    EXPECT_FALSE(p1.TileX());
    EXPECT_FALSE(p1.TileY());
    EXPECT_EQ(p1.FileName(), work() + "old.bmp");
    EXPECT_EQ(p1.ScaleY, 1.25f);
    const clsBild& p2 = *bg.Bild(2);
    EXPECT_TRUE(p2.TileX());
    EXPECT_FALSE(p2.TileY());
    EXPECT_TRUE(p2.backstyle());
    EXPECT_TRUE(p2.borderstyle());
    EXPECT_EQ(p2.xpos(), 300);
    EXPECT_EQ(p2.Width(), 64);
    EXPECT_EQ(p2.FileName(), work() + "new.bmp");

    const clsText& t1 = *bg.btx(1);
    EXPECT_EQ(t1.tx(), "{\\rtf1 first}");
    EXPECT_EQ(t1.xpos(), 120);
    EXPECT_EQ(t1.BackColor(), 0xFF00);
    EXPECT_TRUE(t1.backstyle());
    EXPECT_EQ(t1.SelLeftIndent(), 15);
    EXPECT_EQ(t1.SelRightIndent(), 30);
    EXPECT_EQ(t1.TopIndent(), 45);
    const clsText& t2 = *bg.btx(2);
    EXPECT_EQ(t2.tx(), "plain second");
    EXPECT_TRUE(t2.borderstyle());
    EXPECT_EQ(t2.SelLeftIndent(), 7);
    EXPECT_EQ(t2.format().SavedHeight, 9000); // the exercise's design size
    EXPECT_EQ(t2.format().SavedWidth, 12000);
    EXPECT_EQ(bg.btx(3)->tx(), "{\\rtf1 third}");
    EXPECT_EQ(bg.btx(3)->Width(), 2500);
}

// --- the ratios -------------------------------------------------------------------

struct RatioCase {
    const char* name;
    int16_t layoutW, layoutH;
    float factorX, factorY; // 0: the layout's own
    int16_t bgVersion, picVersion, picSavedW, picSavedH, textVersion, textSavedW, textSavedH;
    int16_t designW, designH;
    // expected: picture x, y, Scaling, ScaleY; text x, Width, y, height,
    // left margin, top margin, RatioX, RatioY
    int16_t px, py;
    float scaling, scaleY;
    int16_t tx, tw, ty, th, left, top;
    float rx, ry;
};

class BackgroundRatios : public BackgroundTest, public ::testing::WithParamInterface<RatioCase> {};

// A picture at 6000, 3001 of natural size and a text at 6000, 1001, 3000 by
// 501 twips with margins 100, 200 and 51 (from 211).
TEST_P(BackgroundRatios, ScaleToThisScreen) {
    const RatioCase& c = GetParam();
    the::basicData().set(c.layoutW, c.layoutH, 800, 600);
    if (c.factorX != 0) the::basicData().setFactors(c.factorX, c.factorY);
    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = c.bgVersion;
    h.DesignWidth = c.designW;
    h.DesignHeight = c.designH;
    write(workFile(), test::backgroundFile({RawPicture(c.picVersion)
                                                .set16(pic::xpos, 6000)
                                                .set16(pic::ypos, 3001)
                                                .set16(pic::SavedWidth, c.picSavedW)
                                                .set16(pic::SavedHeight, c.picSavedH)},
                                           {RawText(c.textVersion)
                                                .set16(el::xpos, 6000)
                                                .set16(el::Width, 3000)
                                                .set16(el::ypos, 1001)
                                                .set16(el::height, 501)
                                                .format16(fmt::SavedWidth, c.textSavedW)
                                                .format16(fmt::SavedHeight, c.textSavedH)
                                                .format16(fmt::SelLeftIndent, 100)
                                                .format16(fmt::SelRightIndent, 200)
                                                .format16(fmt::TopIndent, 51)}));
    ASSERT_TRUE(bg.ReadData());
    const clsBild& p = *bg.Bild(1);
    EXPECT_EQ(p.xpos(), c.px);
    EXPECT_EQ(p.ypos(), c.py);
    EXPECT_FLOAT_EQ(p.Scaling(), c.scaling);
    EXPECT_FLOAT_EQ(p.ScaleY, c.scaleY);
    const clsText& t = *bg.btx(1);
    EXPECT_EQ(t.xpos(), c.tx);
    EXPECT_EQ(t.Width(), c.tw);
    EXPECT_EQ(t.ypos(), c.ty);
    EXPECT_EQ(t.height(), c.th);
    EXPECT_EQ(t.SelLeftIndent(), c.left);
    EXPECT_EQ(t.TopIndent(), c.top);
    EXPECT_FLOAT_EQ(t.RatioX(), c.rx);
    EXPECT_FLOAT_EQ(t.RatioY(), c.ry);
}

INSTANTIATE_TEST_SUITE_P(
    Background, BackgroundRatios,
    ::testing::Values(RatioCase{"SavedAt12000ReadAt9600",
                                9600,
                                7200,
                                0,
                                0,
                                235,
                                235,
                                12000,
                                9000,
                                235,
                                12000,
                                9000,
                                12000,
                                9000,
                                4800,
                                2401,
                                0.8f,
                                0.8f,
                                4800,
                                2400,
                                801,
                                401,
                                80,
                                41,
                                0.8f,
                                0.8f},
                      RatioCase{"OldRecordsTakeTheLayoutFactors",
                                12000,
                                9000,
                                0.5f,
                                2.0f,
                                205,
                                210,
                                12000,
                                9000,
                                210,
                                12000,
                                9000,
                                12000,
                                9000,
                                3000,
                                6002,
                                0.5f,
                                2.0f,
                                3000,
                                1500,
                                2002,
                                1002,
                                0,
                                0,
                                0.5f,
                                2.0f},
                      RatioCase{"OldElementInNewBackgroundTakesTheDesignSize",
                                12000,
                                9000,
                                0,
                                0,
                                235,
                                235,
                                12000,
                                9000,
                                210,
                                0,
                                0,
                                6000,
                                4500,
                                6000,
                                3001,
                                1.0f,
                                1.0f,
                                12000,
                                6000,
                                2002,
                                1002,
                                0,
                                0,
                                2.0f,
                                2.0f},
                      RatioCase{"SavedSizeZeroGivesRatioOne",
                                9600,
                                7200,
                                0,
                                0,
                                235,
                                235,
                                0,
                                0,
                                235,
                                0,
                                0,
                                12000,
                                9000,
                                6000,
                                3001,
                                1.0f,
                                1.0f,
                                6000,
                                3000,
                                1001,
                                501,
                                100,
                                51,
                                1.0f,
                                1.0f},
                      RatioCase{"HalvesToEven", 12000, 4500,  0,    0,     235,  235,  12000,
                                9000,           235,   12000, 9000, 12000, 9000, 6000, 1500,
                                1.0f,           0.5f,  6000,  3000, 500,   250,  100,  26,
                                1.0f,           0.5f}),
    test::RowName());

// --- counts and long texts ---------------------------------------------------------

TEST_F(BackgroundTest, CountAboveTenEmptiesBothWithOneMessage) {
    for (auto [texts, pictures] : {std::pair<int16_t, int16_t>{11, 0}, {0, 11}, {11, 11}}) {
        dialogs.clear();
        write(workFile(), test::backgroundFile({RawPicture(235)}, {RawText(235)}, texts, pictures));
        EXPECT_FALSE(bg.ReadData());
        EXPECT_EQ(bg.Antaltexter(), 0);
        EXPECT_EQ(bg.AntalBilder(), 0);
        expectDamaged(workFile());
    }
}

TEST_F(BackgroundTest, NegativeCountIsKeptAndReadsNothing) {
    markSlots();
    write(workFile(), test::backgroundFile({}, {}, -1, -3));
    EXPECT_TRUE(bg.ReadData());
    EXPECT_EQ(bg.Antaltexter(), -1);
    EXPECT_EQ(bg.AntalBilder(), -3);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(bg.Bild(1)->xpos(), 4242);
}

TEST_F(BackgroundTest, TooLongTextStopsBeforeItsElement) {
    markSlots();
    write(workFile(), test::backgroundFile({}, {RawText(235, "one"),
                                                RawText(235, "two").set32(el::TextLength, 1000001),
                                                RawText(235, "three")}));
    EXPECT_FALSE(bg.ReadData());
    EXPECT_EQ(bg.Antaltexter(), 1);
    EXPECT_EQ(bg.btx(1)->tx(), "one");
    EXPECT_EQ(bg.btx(2)->xpos(), 4242);
    EXPECT_EQ(bg.btx(3)->xpos(), 4242);
    expectDamaged(workFile());
}

// --- damaged files -----------------------------------------------------------------

// The good file: two pictures (the first saved at half this width) and
// three texts, the second from before 211.
QByteArray goodFile() {
    return test::backgroundFile(
        {RawPicture(235).set16(pic::SavedWidth, 6000).set16(pic::xpos, 1000), RawPicture(235)},
        {RawText(235, "{\\rtf1 one}"), RawText(210, "two"),
         RawText(235, "{\\rtf1 three}").format16(fmt::SavedWidth, 3000).set16(el::Width, 100)});
}
constexpr int PicturesEnd = 4 + 2 * pic::Size;
constexpr int Text1End = PicturesEnd + el::Size + fmt::Size + 11;
constexpr int Text2End = Text1End + el::Size + 3;

struct DamageCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
    int16_t pictures, texts; // read whole
};

class DamagedBackground : public BackgroundTest,
                          public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedBackground, KeepsWhatWasReadWholeWithOneMessage) {
    QByteArray file = goodFile();
    GetParam().damage(file);
    write(workFile(), file);
    const QStringList before = workFiles();
    markSlots();
    EXPECT_FALSE(bg.ReadData());
    expectDamaged(workFile());
    EXPECT_EQ(bg.AntalBilder(), GetParam().pictures);
    EXPECT_EQ(bg.Antaltexter(), GetParam().texts);
    if (GetParam().pictures < 2) {
        EXPECT_EQ(bg.Bild(GetParam().pictures + 1)->xpos(), 4242);
    }
    if (GetParam().texts < 3) {
        EXPECT_EQ(bg.btx(GetParam().texts + 1)->xpos(), 4242);
    }
    EXPECT_EQ(readBack(workFile()), file);
    EXPECT_EQ(workFiles(), before);
}

void cut(QByteArray& f, int size) {
    f.truncate(size);
}

INSTANTIATE_TEST_SUITE_P(
    Background, DamagedBackground,
    ::testing::Values(
        DamageCase{"CountsCutShort", [](QByteArray& f) { cut(f, 3); }, 0, 0},
        DamageCase{"InsideThePictures", [](QByteArray& f) { cut(f, 4 + pic::Size + 40); }, 1, 0},
        DamageCase{"InsideAnElementRecord", [](QByteArray& f) { cut(f, PicturesEnd + 10); }, 2, 0},
        DamageCase{"InsideAFormatRecord", [](QByteArray& f) { cut(f, PicturesEnd + 50); }, 2, 0},
        DamageCase{"InsideAText", [](QByteArray& f) { cut(f, Text1End - 1); }, 2, 0},
        DamageCase{"InsideAnOldElementsText", [](QByteArray& f) { cut(f, Text2End - 1); }, 2, 1},
        DamageCase{"LastTextCutShort", [](QByteArray& f) { cut(f, f.size() - 1); }, 2, 2},
        DamageCase{"NegativeTextLength",
                   [](QByteArray& f) {
                       platform::RecordBuffer b(f);
                       b.setI32(Text1End + el::TextLength, -5);
                       f = b.bytes();
                   },
                   2, 1},
        DamageCase{"TextLengthPastTheEnd",
                   [](QByteArray& f) {
                       platform::RecordBuffer b(f);
                       b.setI32(Text1End + el::TextLength, 5000);
                       f = b.bytes();
                   },
                   2, 1},
        DamageCase{"PicturePositionCannotBeScaled",
                   [](QByteArray& f) {
                       platform::RecordBuffer b(f);
                       b.setI16(4 + pic::xpos, 20000); // twice that leaves 16 bits
                       f = b.bytes();
                   },
                   0, 0},
        DamageCase{"TextWidthCannotBeScaled",
                   [](QByteArray& f) {
                       platform::RecordBuffer b(f);
                       b.setI16(Text2End + el::Width, 9000); // four times that
                       f = b.bytes();
                   },
                   2, 2}),
    test::RowName());

// Random damage to a good file never crashes the reader (the tests run
// under the sanitizers), and always ends in a whole read or one message
// with counts no higher than the file's.
TEST_F(BackgroundTest, FuzzedFilesReadWholeOrRefusedCleanly) {
    const QByteArray good = goodFile();
    const int fields[] = {0,
                          2,
                          4 + pic::Version,
                          4 + pic::SavedWidth,
                          PicturesEnd + el::TextLength,
                          PicturesEnd + el::Version,
                          Text1End + el::TextLength,
                          Text1End + el::Version,
                          Text2End + el::Version,
                          Text2End + el::Width};
    std::mt19937 random(2026);
    for (int round = 0; round < 1500; ++round) {
        const QByteArray file = test::damaged(good, fields, random);
        write(workFile(), file);
        exercise().header().BackgroundVersion = static_cast<int16_t>(199 + random() % 60);
        dialogs.clear();
        const bool whole = bg.ReadData(random() % 4 == 0);
        if (whole) {
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{clsBackGround::TextFileDamaged});
        }
        EXPECT_LE(bg.Antaltexter(), clsBackGround::Slots);
        EXPECT_LE(bg.AntalBilder(), clsBackGround::Slots);
        if (HasFailure()) {
            ADD_FAILURE() << "round " << round << ": " << file.toHex().toStdString();
            break;
        }
    }
}

// --- KeepPictures, missing files, the marking folder ----------------------------------

TEST_F(BackgroundTest, KeepPicturesReadsOnlyTheTexts) {
    write(workFile(), test::backgroundFile({RawPicture(235, "a.bmp"), RawPicture(235, "b.bmp"),
                                            RawPicture(235, "c.bmp")},
                                           {RawText(235, "old")}));
    ASSERT_TRUE(bg.ReadData());
    const clsBild second = *bg.Bild(2);
    for (const QByteArray& file :
         {test::backgroundFile({RawPicture(235, "x.bmp").set16(pic::xpos, 77)},
                               {RawText(235, "new 1"), RawText(235, "new 2")}),
          test::backgroundFile({}, {RawText(235, "new 1"), RawText(235, "new 2")})}) {
        write(workFile(), file);
        EXPECT_TRUE(bg.ReadData(true));
        EXPECT_EQ(bg.AntalBilder(), 3);
        EXPECT_EQ(*bg.Bild(2), second);
        EXPECT_EQ(bg.Bild(1)->FileName(), work() + "a.bmp");
        EXPECT_EQ(bg.Antaltexter(), 2);
        EXPECT_EQ(bg.btx(2)->tx(), "new 2");
    }
    // A count error keeps them too.
    write(workFile(), test::backgroundFile({}, {}, 11, 0));
    EXPECT_FALSE(bg.ReadData(true));
    EXPECT_EQ(bg.AntalBilder(), 3);
    EXPECT_EQ(bg.Antaltexter(), 0);
}

TEST_F(BackgroundTest, MissingFileGivesNoTextsAndOnlyOldPictures) {
    bg.setAntaltexter(3);
    bg.setAntalBilder(3);
    EXPECT_TRUE(bg.ReadData());
    EXPECT_EQ(bg.Antaltexter(), 0);
    EXPECT_EQ(bg.AntalBilder(), 0);

    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = 198;
    for (auto [stored, counted] : {std::pair<int16_t, int16_t>{3, 3}, {7, 4}}) {
        h.OldAntalBilder = stored;
        bg.setAntaltexter(2);
        EXPECT_TRUE(bg.ReadData());
        EXPECT_EQ(bg.Antaltexter(), 0);
        EXPECT_EQ(bg.AntalBilder(), counted);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(BackgroundTest, MarkingFolderCopyIsReadFirst) {
    const QString marking = home.path() + "k10101/";
    QDir().mkpath(marking);
    exercise().setKORRDIR(marking);
    write(workFile(), test::backgroundFile({}, {RawText(235, "work")}));
    EXPECT_EQ(bg.fileToRead(), workFile());
    write(marking + "Background.TVX", test::backgroundFile({}, {RawText(235, "marked")}));
    ASSERT_TRUE(bg.ReadData());
    EXPECT_EQ(bg.btx(1)->tx(), "marked");
}

// --- the old text file ---------------------------------------------------------------

TEST_F(BackgroundTest, OldTextFileWithTheHeadersCounts) {
    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = 190;
    the::basicData().setFactors(0.8f, 0.75f);
    bg.btx(5)->setTx("kept");
    bg.btx(3)->setTx("emptied");
    write(workFile("Bakgrund.tvx"), "\"first, text\"\r\nsecond\r\n");
    h.OldAntalTexter = 3;
    EXPECT_TRUE(bg.ReadData());
    EXPECT_EQ(h.OldAntalTexter, 2); // lowered to the fields there were
    EXPECT_EQ(bg.Antaltexter(), 2);
    EXPECT_EQ(bg.btx(1)->tx(), "first, text");
    EXPECT_EQ(bg.btx(1)->ShortText(), "first, text");
    EXPECT_EQ(bg.btx(2)->tx(), "second");
    EXPECT_EQ(bg.btx(2)->RatioX(), 0.8f);
    EXPECT_EQ(bg.btx(2)->RatioY(), 0.75f);
    EXPECT_EQ(bg.btx(3)->tx(), "");
    EXPECT_EQ(bg.btx(5)->tx(), "kept");

    write(workFile("Bakgrund.tvx"), "a\r\nb\r\nc\r\nd\r\ne\r\n");
    h.OldAntalTexter = 6;
    EXPECT_TRUE(bg.ReadData());
    EXPECT_EQ(bg.Antaltexter(), 4);
    EXPECT_EQ(h.OldAntalTexter, 6);
    EXPECT_EQ(bg.btx(4)->tx(), "d");
    EXPECT_TRUE(dialogs.shown().empty());
}

struct VersionCase {
    const char* name;
    int16_t dataVersion, bgVersion;
    int16_t after;
    const char* read; // the text read
};

class BackgroundVersions : public BackgroundTest,
                           public ::testing::WithParamInterface<VersionCase> {};

TEST_P(BackgroundVersions, ChooseTheFile) {
    write(workFile(), test::backgroundFile({}, {RawText(235, "binary")}));
    write(workFile("bakgrund.tvx"), "old\r\n");
    ExerciseHeaderRecord& h = exercise().header();
    h.OldAntalTexter = 1;
    h.Version = GetParam().dataVersion;
    h.BackgroundVersion = GetParam().bgVersion;
    EXPECT_TRUE(bg.ReadData());
    EXPECT_EQ(bg.Version(), GetParam().after);
    EXPECT_EQ(bg.btx(1)->tx(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Background, BackgroundVersions,
                         ::testing::Values(VersionCase{"OldDataFile", 189, 235, 190, "old"},
                                           VersionCase{"DataFileFrom190", 190, 235, 235, "binary"},
                                           VersionCase{"Below199", 235, 198, 198, "old"},
                                           VersionCase{"From199", 235, 199, 199, "binary"},
                                           VersionCase{"Above300", 235, 301, 190, "old"},
                                           VersionCase{"Just300", 235, 300, 300, "binary"}),
                         test::RowName());

// --- the slots, convert and Reset -----------------------------------------------------

TEST_F(BackgroundTest, SlotsAreMadeOnceAndRefuseOtherIndexes) {
    EXPECT_EQ(bg.btx(0), nullptr);
    EXPECT_EQ(bg.btx(11), nullptr);
    EXPECT_EQ(bg.Bild(0), nullptr);
    EXPECT_EQ(bg.Bild(11), nullptr);
    clsText* first = bg.btx(1);
    EXPECT_EQ(bg.btx(1), first);
    auto own = std::make_shared<clsText>();
    EXPECT_TRUE(bg.setBtx(10, own));
    EXPECT_EQ(bg.btx(10), own.get());
    EXPECT_FALSE(bg.setBtx(11, own));
    EXPECT_FALSE(bg.setAntaltexter(11));
    EXPECT_FALSE(bg.setAntalBilder(11));
    EXPECT_TRUE(bg.setAntalBilder(10));
    bg.Reset();
    EXPECT_EQ(bg.AntalBilder(), 0);
    EXPECT_EQ(bg.EditMode, 0);
    // The colour and version are the header's own.
    bg.setBackColor(0x112233);
    bg.setVersion(211);
    EXPECT_EQ(exercise().header().BackColor, 0x112233);
    EXPECT_EQ(exercise().header().BackgroundVersion, 211);
}

TEST_F(BackgroundTest, SettingAPictureCopiesOnlyItsLayout) {
    clsBild* own = bg.Bild(3);
    own->setTileX(255);
    own->setTileY(255);
    own->setShortFileName("own.bmp");
    clsBild other;
    other.setShortFileName("other.bmp");
    other.setBackstyle(1);
    other.setBorderstyle(1);
    other.setHeight(40);
    other.setWidth(50);
    other.setScaling(1.5f);
    other.setXpos(60);
    other.setYpos(70);
    ASSERT_TRUE(bg.setBild(3, other));
    EXPECT_EQ(bg.Bild(3), own);
    EXPECT_TRUE(own->TileX());
    EXPECT_TRUE(own->TileY());
    EXPECT_EQ(trimBlanks(own->record().ShortFileName), "own.bmp");
    EXPECT_EQ(own->FileName(), work() + "other.bmp");
    EXPECT_TRUE(own->backstyle());
    EXPECT_TRUE(own->borderstyle());
    EXPECT_EQ(own->height(), 40);
    EXPECT_EQ(own->Width(), 50);
    EXPECT_EQ(own->Scaling(), 1.5f);
    EXPECT_EQ(own->xpos(), 60);
    EXPECT_EQ(own->ypos(), 70);
    EXPECT_FALSE(bg.setBild(11, other));
}

TEST_F(BackgroundTest, ShortFileNameIsCutButFileNameTakesItWhole) {
    const QString name = QString(60, 'n') + ".bmp";
    clsBild& p = *bg.Bild(1);
    p.setShortFileName(name);
    EXPECT_EQ(p.record().ShortFileName, name.left(56));
    EXPECT_EQ(p.FileName(), work() + name);
}

TEST_F(BackgroundTest, ConvertTakesOldTextFromTheHeader) {
    ExerciseHeaderRecord& h = exercise().header();
    h.OldTextColors = {1, 0x0000FF, 3, 4};
    h.OldTextSizes = {10, 20, 30, 40};
    h.OldTextFont = "  Times New Roman   ";
    h.OldTextLeft = {1, 500, 3, 4};
    h.OldTextTop = {1, 600, 3, 4};
    h.OldTextWidth = {1, 2500, 3, 4};
    h.OldTextFlag = true;
    h.OldTextStyle = 2;
    h.OldLayoutColor = 0xABCDEF;
    the::basicData().set(12000, 11250, 800, 750); // FactorY 1.25
    clsText& t = *bg.btx(1);
    ASSERT_TRUE(t.convert(2));
    EXPECT_EQ(t.ForeColor(), 0x0000FF);
    EXPECT_FLOAT_EQ(t.FontSize(), 20 * 1.25f * 0.97f);
    EXPECT_EQ(t.FontName(), "Times New Roman");
    EXPECT_EQ(h.OldTextFont, "  Times New Roman   ");
    EXPECT_EQ(t.xpos(), 500);
    EXPECT_EQ(t.ypos(), 600);
    EXPECT_EQ(t.Width(), 2500);
    EXPECT_TRUE(t.FontBold());
    EXPECT_FALSE(t.backstyle());
    EXPECT_TRUE(t.borderstyle());
    EXPECT_EQ(t.BackColor(), 0xABCDEF);
    EXPECT_EQ(t.height(), 2250);

    the::basicData().set(9600, 7200, 640, 480);
    ASSERT_TRUE(t.convert(4));
    EXPECT_FLOAT_EQ(t.FontSize(), 40);
    EXPECT_EQ(t.height(), 1440);
    EXPECT_FALSE(t.convert(0));
    EXPECT_FALSE(t.convert(5));
    EXPECT_EQ(t.xpos(), 4);
}

TEST_F(BackgroundTest, ResetMakesADefaultElementForThisScreen) {
    the::basicData().set(9600, 7200, 640, 480);
    clsText& t = *bg.btx(1);
    t.setBackstyle(1);
    t.setRatioX(3);
    t.Reset();
    EXPECT_EQ(t.xpos(), 2400);
    EXPECT_EQ(t.ypos(), 1800);
    EXPECT_EQ(t.Width(), 2400); // a third of the height
    EXPECT_EQ(t.height(), 720);
    EXPECT_FALSE(t.backstyle());
    EXPECT_EQ(t.RatioX(), 1.0f);
    EXPECT_EQ(t.RatioY(), 1.0f);
    EXPECT_EQ(t.format().SavedWidth, 9600);
    EXPECT_EQ(t.format().SavedHeight, 7200);
}

} // namespace
} // namespace talvix
