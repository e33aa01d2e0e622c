// The exercise's type names and help texts: what the help is built from
// for each kind of exercise, how it reaches the instruction window, how
// long it is kept, and the designer's form of it.

#include "core/clsDLLObject.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/print/ExerciseDocumentationModel.h"
#include "exercise/run/clsRattning.h"
#include "exercise/run/clsTypData.h"
#include "exercise/tests/ExerciseFixture.h"
#include "platform/Rtf.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/NeedsDoubles.h"

#include <QRegularExpression>
#include <QStringList>

namespace talvix::test {
namespace {

struct Counts : ResultsDouble, IntonationDouble {
    int16_t items = 5, clicks = 0, choices = 0, strof = 0;
    mutable int asked = 0;
    int16_t ItemCount() const override {
        ++asked;
        return items;
    }
    int16_t ClickCount() const override { return clicks; }
    int16_t ChoiceCount() const override { return choices; }
    int16_t Strof() const override { return strof; }
};

struct Sounds : SoundDouble {
    QString intro, secondPlayer;
    bool wordSounds = false;
    QList<int> closed;
    QString Intro() const override { return intro; }
    bool FinnsOrd() const override { return wordSounds; }
    QString SecondPlayerFile() const override { return secondPlayer; }
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int flags) override { closed << flags; }
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}
};

// The instruction window's calls, one line each.
struct InfoWindow : DisplayDouble {
    QStringList calls;
    void ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop) override {
        calls << QString("Show %1|%2|%3|%4").arg(rtf, title).arg(colour).arg(onTop ? 1 : 0);
    }
    void UpdateRTF(const QString& rtf, const QString& title, int colour) override {
        calls << QString("Update %1|%2|%3").arg(rtf, title).arg(colour);
    }
    void AddRTF(const QString& rtf) override { calls << "Add " + rtf; }
};

// An exercise as the help sees it. Book files are the resource folder's
// instruction files, made before the book opens.
struct Kind {
    int16_t typ = 0;
    int16_t sub = 2;
    int mode = 0;
    bool wordOrder = false;
    int16_t items = 5, clicks = 0, choices = 0, strof = 0;
    bool karaoke = false, buttonSound = false;
    int16_t finns = 0;
    bool introFile = false, wordSounds = false;
    bool order = false;
    bool help = true, key = true;
    const char* bookFiles = "";
};

class TypDataTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        textsObject_ = loader_.createUnregistered(loader_.rowOf("talvhelp700.clsanvis"));
        english_ = qobject_cast<ITexts*>(textsObject_.get());
        ASSERT_TRUE(english_ && english_->LoadLanguage("English"));
        the::setTexts(english_);
        the::exerciseNeeds().results.connect(counts);
        the::exerciseNeeds().intonation.connect(counts);
        the::exerciseNeeds().sound.connect(sounds);
        the::parts().sound.connect(sounds);
        window.install();
    }

    QString resources() const { return folder("res"); }
    // The book with the named instruction files (";"-separated, as spelled
    // on disk), its exercise 10101 current.
    void openWith(const QString& bookFiles) {
        for (const QString& name : bookFiles.split(';', Qt::SkipEmptyParts))
            home.write("verbs/res/" + name, bookText(name).toLatin1());
        QDir().mkpath(resources());
        openBook("Resourcedir=" + resources());
        choose(0x10101);
    }
    static QString bookText(const QString& fileName) {
        return "{\\rtf1 book " + fileName.section('.', 0, 0).toLower() + "}";
    }
    void make(const Kind& k) {
        openWith(k.bookFiles);
        clsExercise& ex = exercise();
        ex.setTyp(k.typ);
        ex.setUnderTyp(k.sub);
        ex.setMode(k.mode);
        ex.setOrdFöljd(k.wordOrder);
        ex.header().Finns = k.finns;
        ex.header().Ordning = k.order;
        ex.Knappar().HarKaraoke = k.karaoke;
        ex.Knappar().HarKnappljud = k.buttonSound;
        ex.Rättning().setHjälp(k.help);
        ex.Rättning().setFacit(k.key);
        counts.items = k.items;
        counts.clicks = k.clicks;
        counts.choices = k.choices;
        counts.strof = k.strof;
        sounds.wordSounds = k.wordSounds;
        sounds.intro = ex.Workdir() + "intro.wav";
        if (k.introFile) inWorkFolder("intro.wav", "RIFF");
    }
    // The expected text: {n} text n, <id> the instruction screen, [kind]
    // the book's file of that kind.
    QString expand(QString pattern) const {
        static const QRegularExpression token(R"(\{(\d+)\}|<(\w+)>|\[(\w+)\])");
        QString out;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : token.globalMatch(pattern)) {
            out += pattern.mid(at, m.capturedStart() - at);
            if (m.hasCaptured(1))
                out += english_->tx(m.captured(1).toInt());
            else if (m.hasCaptured(2))
                out += english_->getRTF(m.captured(2));
            else
                out += bookText(m.captured(3));
            at = m.capturedEnd();
        }
        return out + pattern.mid(at);
    }
    clsTypData& typdata() { return exercise().Typdata(); }
    void inWorkFolder(const QString& name, const QByteArray& bytes) {
        QFile file(exercise().Workdir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void anvis(const QByteArray& bytes, const QString& name = "Anvis.tvx") {
        inWorkFolder(name, bytes);
    }

    Counts counts;
    Sounds sounds;
    InfoWindow window;
    ITexts* english_ = nullptr;

private:
    clsDLLObject loader_;
    std::unique_ptr<QObject> textsObject_;
};

// ---- building the help ------------------------------------------------------------

struct InfoRow {
    const char* name;
    Kind kind;
    const char* expected;
};

class Info : public TypDataTest, public ::testing::WithParamInterface<InfoRow> {};

TEST_P(Info, BuildsTheSectionsOfTheKind) {
    make(GetParam().kind);
    EXPECT_EQ(typdata().Info(), expand(GetParam().expected));
}

Kind with(Kind k, auto change) {
    change(k);
    return k;
}

const Kind dictation{.typ = 0, .sub = 2};
const Kind pronunciation{.typ = 0, .sub = 0, .mode = 1};
const Kind gap{.typ = 0, .sub = 3};

INSTANTIATE_TEST_SUITE_P(
    Kinds, Info,
    ::testing::Values(
        // Without scored items: the buttons' screens, else the page's own
        // plain lines, never a marking note.
        InfoRow{
            "NoItemsKaraokeBook",
            with(dictation,
                 [](Kind& k) { k.items = 0, k.karaoke = true, k.bookFiles = "ButtKaraoke.rtf"; }),
            "[ButtKaraoke]"},
        InfoRow{"NoItemsKaraokeScreen",
                with(dictation,
                     [](Kind& k) {
                         k.items = 0, k.karaoke = true, k.buttonSound = true,
                         k.bookFiles = "ButtonClick.rtf";
                     }),
                "<BUTTONKARAOKE>"},
        InfoRow{"NoItemsButtonSoundBook",
                with(dictation,
                     [](Kind& k) {
                         k.items = 0, k.buttonSound = true, k.bookFiles = "buttonclick.RTF";
                     }),
                "[ButtonClick]"},
        InfoRow{"NoItemsButtonSoundScreen",
                with(dictation, [](Kind& k) { k.items = 0, k.buttonSound = true; }),
                "<BUTTONklick>"},
        InfoRow{"NoItemsIntroSound",
                with(dictation,
                     [](Kind& k) {
                         k.items = 0, k.finns = 2, k.introFile = true, k.help = false,
                         k.key = false;
                     }),
                "*{3500}\r\n{3501}\r\n{3502}"},
        InfoRow{"NoItemsIntroBitWithoutFile",
                with(dictation, [](Kind& k) { k.items = 0, k.finns = 2; }), "*{3500}\r\n{3502}"},
        InfoRow{"NoItemsIntroFileWithoutBit",
                with(dictation, [](Kind& k) { k.items = 0, k.introFile = true; }),
                "*{3500}\r\n{3502}"},
        // Pronunciation: no marking notes whatever the options.
        InfoRow{"PronunciationEverything",
                with(pronunciation,
                     [](Kind& k) {
                         k.strof = 64, k.finns = 4, k.wordSounds = true, k.help = false,
                         k.key = false;
                     }),
                "<pronunciation>¤\r\n¤<pronkerrowin>¤*\r\n{3512}\r\n{3533}"},
        InfoRow{"PronunciationOnly",
                with(pronunciation, [](Kind& k) { k.sub = 1, k.finns = 4, k.help = false; }),
                "<pronunciation>"},
        InfoRow{"PronunciationBook",
                with(pronunciation, [](Kind& k) { k.strof = 64, k.bookFiles = "PRONON.rtf"; }),
                "[Pronon]"},
        // Dictation.
        InfoRow{"DictationAndPronunciation",
                with(dictation, [](Kind& k) { k.sub = 0, k.finns = 4, k.wordSounds = true; }),
                "<dictation>¤*\r\n{3510}\r\n{3532}"},
        InfoRow{"DictationOnlyMarkedAtEndNoKey",
                with(dictation, [](Kind& k) { k.help = false, k.key = false; }),
                "<dictation>¤*\r\n{3518}\r\n{3519}"},
        // Gap texts.
        InfoRow{"WordOrder",
                with(gap,
                     [](Kind& k) {
                         k.wordOrder = true, k.bookFiles = "Cloze.rtf", k.help = false,
                         k.key = false;
                     }),
                "*{3503}\r\n{3518}\r\n{3519}"},
        InfoRow{"ClozeBook",
                with(gap, [](Kind& k) { k.bookFiles = "cloze.rtf", k.clicks = 2, k.key = false; }),
                "[Cloze]¤*\r\n{3519}"},
        InfoRow{"GapTypedMarkedAtEndNoKey",
                with(gap, [](Kind& k) { k.help = false, k.key = false; }),
                "{3504}\r\n{3518}\r\n{3519}"},
        InfoRow{"GapSomeClickedSomeChosen", with(gap, [](Kind& k) { k.clicks = 2, k.choices = 1; }),
                "{3504}\r\n{3505}\r\n{3506}"},
        InfoRow{"GapAllClicked", with(gap, [](Kind& k) { k.clicks = 5; }), "¤*\r\n{3534}"},
        InfoRow{"GapAllChosen",
                with(gap, [](Kind& k) { k.choices = 5, k.clicks = 1, k.help = false; }),
                "*{3507}\r\n{3518}"},
        InfoRow{"GapKaraoke", with(gap, [](Kind& k) { k.karaoke = true, k.help = false; }),
                "<ButtonLuck>¤*\r\n{3518}"},
        // Boxes.
        InfoRow{"PictureButtonSound", Kind{.typ = 3, .buttonSound = true, .bookFiles = "Pict.rtf"},
                "<BUTTONLUCK>"},
        InfoRow{"PictureBook", Kind{.typ = 3, .order = true, .bookFiles = "pict.rtf"}, "[Pict]"},
        InfoRow{"PictureOrder", Kind{.typ = 3, .order = true}, "*{3513}\r\n{3516}"},
        InfoRow{"MoveOrderIgnored", Kind{.typ = 5, .order = true, .bookFiles = "Pict.rtf"},
                "*{3514}"},
        InfoRow{"MoveBook", Kind{.typ = 5, .bookFiles = "DragDrop.rtf"}, "[Dragdrop]"},
        InfoRow{"CombineOrderMarkedAtEnd", Kind{.typ = 6, .order = true, .help = false},
                "*{3515}\r\n{3516}\r\n{3518}"},
        // Multiple choice: the book's file is "MulChoice.rtf".
        InfoRow{"MultipleChoiceBook", Kind{.typ = 4, .bookFiles = "MulChoice.rtf"}, "[MulChoice]"},
        InfoRow{"MultipleChoiceNoKey", Kind{.typ = 4, .key = false},
                "<MultipleChoice>¤*\r\n{3519}"},
        // Kinds without a help of their own.
        InfoRow{"InternetSupport", Kind{.typ = 1}, ""},
        InfoRow{"TypeTwoMarkedAtEnd", Kind{.typ = 2, .help = false}, "¤*\r\n{3518}"},
        InfoRow{"UnknownType", Kind{.typ = 9}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypDataTest, TheHelpFileIsTheHelpWhateverTheKind) {
    make(Kind{.typ = 4, .items = 0, .karaoke = true, .bookFiles = "MulChoice.rtf"});
    anvis("  \"Read\xA4*this, then\r\nthat\",\"second\"\r\n", "ANVIS.TVX");
    EXPECT_EQ(typdata().Info(), "Read¤*this, then\r\nthat");
    EXPECT_EQ(counts.asked, 0);
}

TEST_F(TypDataTest, ADamagedHelpFileGivesWhatItHolds) {
    make(Kind{.typ = 3});
    const struct {
        QByteArray bytes;
        QString expected;
    } cases[] = {{"", ""},
                 {"\"cut short\xA4", "cut short¤"},
                 {"bare text, more\r\n", "bare text"},
                 {QByteArray("\"a\0b\"", 5), QString("a") + QChar(0) + "b"}};
    for (const auto& c : cases) {
        anvis(c.bytes);
        EXPECT_EQ(typdata().Info(), c.expected) << c.bytes.toHex().constData();
    }
}

TEST_F(TypDataTest, AListedBookFileThatIsGoneGivesAnEmptyText) {
    make(Kind{.typ = 0, .sub = 3, .bookFiles = "Cloze.rtf"});
    ASSERT_TRUE(QFile::remove(resources() + "Cloze.rtf"));
    EXPECT_EQ(typdata().Info(), "");
}

// A file longer than the instruction window takes from a file is no help
// text: it is not read, not even for its first field.
TEST_F(TypDataTest, AHelpFileLongerThanAnyTextIsNotRead) {
    make(Kind{.typ = 0, .sub = 3, .bookFiles = "Cloze.rtf"});
    const auto padded = [](const QByteArray& text, qint64 size) {
        return text + QByteArray(size - text.size(), ' ');
    };
    anvis(padded("\"own help\"\r\n", platform::rtf::MaxFileBytes));
    EXPECT_EQ(typdata().Info(), "own help");
    anvis(padded("\"own help\"", platform::rtf::MaxFileBytes + 1));
    EXPECT_EQ(typdata().Info().size(), 0);

    ASSERT_TRUE(QFile::remove(exercise().Workdir() + "Anvis.tvx"));
    home.write("verbs/res/Cloze.rtf", padded("{\\rtf1 big}", platform::rtf::MaxFileBytes + 1));
    EXPECT_EQ(typdata().Info().size(), 0);
}

TEST_F(TypDataTest, WordSoundsThatAreMissingClearTheFlag) {
    make(with(pronunciation, [](Kind& k) { k.finns = 4 | 2; }));
    sounds.secondPlayer = exercise().Workdir() + "aT.WAV";
    EXPECT_EQ(typdata().Info(), expand("<pronunciation>¤*\r\n{3533}"));
    EXPECT_EQ(exercise().header().Finns, 2);
    EXPECT_EQ(sounds.closed, QList<int>{2});

    sounds.secondPlayer = exercise().Workdir() + "a.wav";
    exercise().header().Finns = 4;
    exercise().setMode(0);
    sounds.wordSounds = true;
    EXPECT_EQ(typdata().Info(), expand("<dictation>¤*\r\n{3510}\r\n{3532}"));
    EXPECT_EQ(exercise().header().Finns, 4);
    EXPECT_EQ(sounds.closed, QList<int>{2});
}

TEST(TypDataAddInfo, SeparatesByTheKindsOfTheTwoParts) {
    const struct {
        bool prevPlain, isPlain;
        const char* expected;
    } cases[] = {{true, true, "a\r\nb"},
                 {false, true, "a¤*\r\nb"},
                 {true, false, "a¤\r\n¤b"},
                 {false, false, "a¤\r\n¤b"}};
    for (const auto& c : cases) {
        QString info = "a";
        EXPECT_EQ(clsTypData::AddInfo(info, c.prevPlain, "b", c.isPlain), c.isPlain);
        EXPECT_EQ(info, QString::fromUtf8(c.expected));
    }
}

// ---- showing it ---------------------------------------------------------------------

const QString Colour = QString::number(0xFFCFCF);

TEST_F(TypDataTest, ShowsTheSectionsInOrder) {
    make(with(dictation, [](Kind& k) { k.sub = 0, k.finns = 4, k.wordSounds = true; }));
    typdata().DisplayHelp(false);
    EXPECT_EQ(window.calls, (QStringList{expand("Show <dictation>|Info|") + Colour + "|1",
                                         expand("Add *\r\n{3510}\r\n{3532}")}));
    window.calls.clear();
    typdata().DisplayHelp(true);
    EXPECT_EQ(window.calls.front(), expand("Update <dictation>|Info|") + Colour);
    EXPECT_EQ(window.calls.size(), 2);
}

TEST_F(TypDataTest, APlainTextInOneSectionOpensTheWindowAlone) {
    make(Kind{.typ = 6});
    typdata().DisplayHelp(false);
    EXPECT_EQ(window.calls, QStringList{expand("Show *{3515}|Info|") + Colour + "|1"});
}

TEST_F(TypDataTest, AnEmptyHelpShowsNothing) {
    make(Kind{.typ = 1});
    typdata().DisplayHelp(false);
    typdata().ResetHelp();
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(typdata().HelpCache(), "");
}

TEST_F(TypDataTest, TheHelpIsKeptUntilReset) {
    make(Kind{.typ = 3});
    typdata().DisplayHelp(false);
    counts.items = 0;
    exercise().setTyp(5);
    typdata().DisplayHelp(false);
    EXPECT_EQ(window.calls.size(), 2);
    EXPECT_EQ(window.calls[0], window.calls[1]);
    EXPECT_EQ(counts.asked, 1);

    window.calls.clear();
    typdata().ResetHelp();
    EXPECT_EQ(window.calls, QStringList{expand("Update *{3500}\r\n{3502}|Info|") + Colour});
    EXPECT_EQ(typdata().HelpCache(), expand("*{3500}\r\n{3502}"));
}

TEST_F(TypDataTest, TheModesInstructionTextComesBeforeTheBuiltHelp) {
    make(pronunciation);
    exercise().setInstructionText("dictation text");
    exercise().setInstructionTextU("pronunciation text¤more");
    const struct {
        int16_t typ, sub;
        int mode;
        const char* first;
    } cases[] = {{0, 0, 1, "pronunciation text"},
                 {0, 1, 0, "pronunciation text"},
                 {0, 0, 0, "dictation text"},
                 {0, 3, 1, "dictation text"},
                 {5, 1, 1, "dictation text"}};
    for (const auto& c : cases) {
        exercise().setTyp(c.typ);
        exercise().setUnderTyp(c.sub);
        exercise().setMode(c.mode);
        window.calls.clear();
        typdata().ResetHelp();
        EXPECT_TRUE(window.calls.front().startsWith(QString("Update ") + c.first + "|"))
            << window.calls.front().toStdString();
    }
    EXPECT_EQ(counts.asked, 0);

    exercise().setInstructionText("");
    typdata().ResetHelp();
    EXPECT_EQ(typdata().HelpCache(), expand("*{3514}"));
}

TEST_F(TypDataTest, WithoutAMessageDisplayNothingIsBuilt) {
    make(Kind{.typ = 3});
    the::setDisplay(nullptr);
    the::exerciseNeeds().results.disconnect();
    typdata().ResetHelp();
    typdata().DisplayHelp(false);
    EXPECT_EQ(typdata().HelpCache(), "");
}

// ---- the designer's form ----------------------------------------------------------

struct AuthoringRow {
    const char* name;
    Kind kind;
    const char* instructionBefore;
    const char* expected;
    const char* instructionAfter; // the instruction text of the mode afterwards
};

class Authoring : public TypDataTest, public ::testing::WithParamInterface<AuthoringRow> {};

TEST_P(Authoring, KeepsTheOlderForm) {
    const AuthoringRow& row = GetParam();
    make(row.kind);
    const bool pronunciationMode = row.kind.typ == 0 && row.kind.mode == 1;
    if (pronunciationMode)
        exercise().setInstructionTextU(row.instructionBefore);
    else
        exercise().setInstructionText(row.instructionBefore);
    EXPECT_EQ(typdata().HjälpText(), expand(row.expected));
    EXPECT_EQ(pronunciationMode ? exercise().InstructionTextU() : exercise().InstructionText(),
              expand(row.instructionAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Authoring,
    ::testing::Values(
        AuthoringRow{"NoItemsInstruction", with(dictation, [](Kind& k) { k.items = 0; }), "own",
                     "$", "own"},
        AuthoringRow{"NoItemsKaraoke",
                     with(dictation, [](Kind& k) { k.items = 0, k.karaoke = true; }), "", "",
                     "<BUTTONKARAOKE>"},
        AuthoringRow{
            "NoItemsIntro",
            with(dictation,
                 [](Kind& k) { k.items = 0, k.finns = 2, k.introFile = true, k.help = false; }),
            "", "{3500}\r{3501}\r{3502}", ""},
        AuthoringRow{"Dictation",
                     with(dictation,
                          [](Kind& k) {
                              k.sub = 0, k.finns = 4, k.wordSounds = true, k.help = false,
                              k.key = false;
                          }),
                     "", "$\r{3510}\r\n{3532}\r\n\r\n{3518}\r{3519}", "<dictation>"},
        AuthoringRow{"DictationOwnText", with(dictation, [](Kind& k) { k.help = false; }), "own",
                     "$", "own"},
        AuthoringRow{
            "Pronunciation",
            with(pronunciation,
                 [](Kind& k) { k.finns = 4, k.wordSounds = true, k.strof = 128, k.help = false; }),
            "", "${3512}\r\r\r\n{3533}", "<pronunciation>¤\r\n¤<pronkerrowin>"},
        AuthoringRow{"GapClickedAndChosen",
                     with(gap, [](Kind& k) { k.clicks = 2, k.choices = 1, k.key = false; }), "",
                     "{3504} {3505} {3506}\r{3519}", ""},
        AuthoringRow{"GapKaraokeSomeClicked",
                     with(gap, [](Kind& k) { k.karaoke = true, k.clicks = 2; }), "", " {3505}",
                     "<ButtonLuck>"},
        AuthoringRow{"GapAllClicked", with(gap, [](Kind& k) { k.karaoke = true, k.clicks = 5; }),
                     "", "{3534}", ""},
        AuthoringRow{"WordOrderAllChosen",
                     with(gap, [](Kind& k) { k.wordOrder = true, k.choices = 5; }), "", "{3507}",
                     ""},
        AuthoringRow{"PictureButtonSound", Kind{.typ = 3, .buttonSound = true, .help = false}, "",
                     "\r\n\r\n{3518}", "<BUTTONLUCK>"},
        AuthoringRow{"CombineOrder", Kind{.typ = 6, .order = true}, "", "{3515} {3516}", ""},
        AuthoringRow{"MultipleChoice", Kind{.typ = 4, .help = false}, "", "$", "<MultipleChoice>"},
        AuthoringRow{"InternetSupport", Kind{.typ = 1, .key = false}, "own", "\r{3519}", "own"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypDataTest, TheDesignersFormIsKeptAndTakesTheHelpFile) {
    make(Kind{.typ = 6});
    EXPECT_EQ(typdata().HjälpText(), expand("{3515}"));
    exercise().setTyp(3);
    EXPECT_EQ(typdata().HjälpText(), expand("{3515}"));
    anvis("\"own help\"");
    typdata().ResetHelp();
    EXPECT_EQ(typdata().HjälpText(), "own help");
}

// ---- type names ------------------------------------------------------------------------

TEST_F(TypDataTest, NamesEveryType) {
    openWith("");
    const struct {
        int16_t typ, sub;
        bool wordOrder;
        const char* name;
    } cases[] = {{0, 0, false, "Dictation/Pronunciation"},
                 {0, 1, false, "Pronunciation only"},
                 {0, 2, false, "Dictation only"},
                 {0, 3, false, "Gap text"},
                 {0, 3, true, "Word order exercise"},
                 {1, 0, false, "Internet support"},
                 {2, 0, false, "Text Error 3525"},
                 {3, 0, true, "Picture exercise"},
                 {4, 0, false, "Multiple-Choice"},
                 {5, 0, false, "Move to fixed positions"},
                 {6, 0, false, "Combine"}};
    const ExerciseDocumentationModel documentation(exercise());
    for (const auto& c : cases) {
        exercise().setTyp(c.typ);
        exercise().setUnderTyp(c.sub);
        exercise().setOrdFöljd(c.wordOrder);
        EXPECT_EQ(typdata().excnamn(), c.name) << c.typ << "/" << c.sub;
        EXPECT_EQ(documentation.excnamn(), c.name);
    }
    EXPECT_EQ(typdata().Namn(32767), "Text Error 36287");
}

} // namespace
} // namespace talvix::test
