#include "exercise/run/clsTypData.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "exercise/file/BackgroundRecords.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"

namespace talvix {

namespace paths = platform::paths;

namespace {

constexpr int16_t WordSoundsBit = 4;

// Texts of the help.
constexpr int TextStudyScreen = 3500;
constexpr int TextListen = 3501;
constexpr int TextGoOn = 3502;
constexpr int TextWordOrder = 3503;
constexpr int TextGapText = 3504;
constexpr int TextSomeClicked = 3505;
constexpr int TextSomeChoices = 3506;
constexpr int TextAllChoices = 3507;
constexpr int TextDictationSounds = 3510;
constexpr int TextPronunciationSounds = 3512;
constexpr int TextPictureBoxes = 3513;
constexpr int TextMoveBoxes = 3514;
constexpr int TextCombineBoxes = 3515;
constexpr int TextOrderMatters = 3516;
constexpr int TextMarkedAtEnd = 3518;
constexpr int TextNoKey = 3519;
constexpr int TextToPronunciation = 3532;
constexpr int TextToDictation = 3533;
constexpr int TextAllClicked = 3534;
// Type names.
constexpr int TextFirstName = 3520;
constexpr int TextWordOrderName = 3531;
constexpr int TypeNameOffset = 3;

const QString Cr = QStringLiteral("\r");
const QString CrLf = QStringLiteral("\r\n");

QString tx(int number) {
    return the::texts().tx(number);
}

QString screen(const char* id) {
    return the::texts().getRTF(QString::fromLatin1(id));
}

IExerciseResults& counts() {
    return the::exerciseNeeds().results.get();
}

ISoundService& sound() {
    return the::exerciseNeeds().sound.get();
}

// The bytes of a help file (its path resolved); false when it cannot be
// read or is longer than any text the instruction window takes from a file,
// so that a damaged file is never taken into memory whole.
bool readHelpFile(const QString& file, QByteArray& bytes) {
    return platform::rtf::readFileBytes(file, bytes) == platform::rtf::FileResult::Read;
}

// The whole file as text; "" when it is gone or cannot be read.
QString fileText(const QString& path) {
    const QString file = paths::resolve(path);
    QByteArray bytes;
    if (!readHelpFile(file, bytes)) return {};
    return platform::fromCp1252(bytes);
}

} // namespace

// The help text as Info puts it together: the text so far and whether its
// last section is plain.
class clsTypData::Builder {
public:
    QString text;
    bool plain = false;

    void set(const QString& t) { text = t; }
    void setPlain(const QString& t) {
        text = u'*' + t;
        plain = true;
    }
    void addPlain(const QString& t) { plain = AddInfo(text, plain, t, true); }
    void addRtf(const QString& t) { plain = AddInfo(text, plain, t, false); }
};

// ---- type names -------------------------------------------------------------

QString clsTypData::Namn(int index) const {
    return tx(TextFirstName + index);
}

QString clsTypData::excnamn() const {
    if (!ex_.state().IsDiktut()) return Namn(ex_.state().header.Typ + TypeNameOffset);
    if (ex_.state().header.OrdFöljd) return tx(TextWordOrderName);
    return Namn(ex_.state().header.UnderTyp);
}

// ---- showing ------------------------------------------------------------------

void clsTypData::ResetHelp() {
    helpCache_.clear();
    DisplayHelp(true);
}

bool clsTypData::inPronunciationMode() const {
    return (ex_.state().SubDiUt() && ex_.state().ModeIsUttal()) || ex_.state().SubUt();
}

void clsTypData::DisplayHelp(bool refresh) {
    IMessageDisplay* display = the::display();
    if (!display) return;
    QString text = helpCache_;
    if (text.isEmpty()) {
        const bool pronunciation = ex_.state().IsDiktut() && inPronunciationMode();
        text = pronunciation ? ex_.state().instructionTextU : ex_.state().instructionText;
    }
    if (text.isEmpty()) text = Info();
    helpCache_ = text;
    if (text.isEmpty()) return;
    const QStringList sections = text.split(SectionMark);
    const QString title = QString::fromLatin1(InfoTitle);
    if (refresh)
        display->UpdateRTF(sections.front(), title, InfoColour);
    else
        display->ShowRTF(sections.front(), title, InfoColour, true);
    for (qsizetype i = 1; i < sections.size(); ++i)
        display->AddRTF(sections[i]);
}

// ---- building -----------------------------------------------------------------

bool clsTypData::AddInfo(QString& info, bool prevPlain, const QString& part, bool isPlain) {
    if (!isPlain)
        info += SectionMark + CrLf + SectionMark;
    else if (prevPlain)
        info += CrLf;
    else
        info += SectionMark + (u'*' + CrLf);
    info += part;
    return isPlain;
}

bool clsTypData::helpFile(QString& field) const {
    const QString file = paths::resolve(ex_.state().workdir + QStringLiteral("Anvis.tvx"));
    if (!platform::fileExists(file)) return false;
    QByteArray bytes;
    field = readHelpFile(file, bytes) ? SequentialFields(bytes).next() : QString();
    return true;
}

bool clsTypData::bookFile(const QString& kind, QString& text) const {
    const clsBook& book = the::book();
    if (!book.InstructionFiles().contains(kind, Qt::CaseInsensitive)) return false;
    text = fileText(book.ResourcePrefix() + kind + QStringLiteral(".rtf"));
    return true;
}

bool clsTypData::introSoundExists() const {
    if (!(ex_.state().header.Finns & clsIntroAv::HasIntroSoundBit)) return false;
    const QString intro = sound().Intro();
    return !intro.isEmpty() && platform::fileExists(paths::resolve(intro));
}

bool clsTypData::wordSounds() {
    int16_t& finns = ex_.state().header.Finns;
    if (!(finns & WordSoundsBit)) return false;
    if (sound().FinnsOrd()) return true;
    finns = static_cast<int16_t>(finns & ~WordSoundsBit);
    return false;
}

// A pronunciation exercise's recorded "T.wav" sound is let go before its
// help shows.
void clsTypData::closeRecordedPlayer() const {
    if (sound().SecondPlayerFile().contains(QStringLiteral("T.wav"), Qt::CaseInsensitive))
        the::parts().sound->sClose(2);
}

// The box text of a picture, move or combine exercise ("" for another).
QString clsTypData::listEntry() const {
    switch (ex_.state().header.Typ) {
    case 3:
        return tx(TextPictureBoxes);
    case 5:
        return tx(TextMoveBoxes);
    case 6:
        return tx(TextCombineBoxes);
    default:
        return {};
    }
}

QString clsTypData::Info() {
    QString field;
    if (helpFile(field)) return field;
    Builder help;
    if (counts().ItemCount() == 0) {
        withoutItems(help);
        return help.text;
    }
    switch (ex_.state().header.Typ) {
    case 0:
        if (ex_.state().ModeIsUttal())
            pronunciation(help);
        else if (ex_.state().IsLuck())
            gapText(help);
        else
            dictation(help);
        break;
    case 3:
    case 5:
    case 6:
        boxes(help);
        break;
    case 4: {
        QString text;
        help.set(bookFile(QStringLiteral("Mulchoice"), text) ? text : screen("MultipleChoice"));
        break;
    }
    default:
        break;
    }
    if (ex_.state().IsDiktut() && ex_.state().ModeIsUttal()) return help.text;
    const clsRättning& marking = ex_.Rättning();
    if (!marking.Hjälp()) help.addPlain(tx(TextMarkedAtEnd));
    if (!marking.facit()) help.addPlain(tx(TextNoKey));
    return help.text;
}

void clsTypData::withoutItems(Builder& help) const {
    const clsKnappar& buttons = ex_.Knappar();
    QString text;
    if (buttons.HarKaraoke) {
        help.set(bookFile(QStringLiteral("ButtKaraoke"), text) ? text : screen("BUTTONKARAOKE"));
    } else if (buttons.HarKnappljud) {
        help.set(bookFile(QStringLiteral("ButtonClick"), text) ? text : screen("BUTTONklick"));
    } else {
        help.setPlain(tx(TextStudyScreen));
        if (introSoundExists()) help.addPlain(tx(TextListen));
        help.addPlain(tx(TextGoOn));
    }
}

void clsTypData::pronunciation(Builder& help) {
    closeRecordedPlayer();
    QString text;
    if (bookFile(QStringLiteral("Pronon"), text)) {
        help.set(text);
        return;
    }
    help.set(screen("pronunciation"));
    if (the::exerciseNeeds().intonation->Strof() != 0) help.addRtf(screen("pronkerrowin"));
    if (wordSounds())
        help.addPlain(tx(TextPronunciationSounds)
                          .replace(QStringLiteral("avvikande"), QStringLiteral("grön")));
    if (ex_.state().SubDiUt()) help.addPlain(tx(TextToDictation));
}

void clsTypData::dictation(Builder& help) {
    help.set(screen("dictation"));
    if (wordSounds()) help.addPlain(tx(TextDictationSounds));
    if (ex_.state().SubDiUt()) help.addPlain(tx(TextToPronunciation));
}

void clsTypData::gapText(Builder& help) const {
    if (ex_.state().header.OrdFöljd) {
        help.setPlain(tx(TextWordOrder));
        return;
    }
    QString text;
    if (bookFile(QStringLiteral("Cloze"), text)) {
        help.set(text);
        return;
    }
    const IExerciseResults& n = counts();
    if (n.ItemCount() > n.ClickCount()) {
        if (ex_.Knappar().HarKaraoke) {
            help.set(screen("ButtonLuck"));
        } else {
            help.set(tx(TextGapText));
            help.plain = true;
        }
    }
    if (n.ClickCount() > 0)
        help.addPlain(tx(n.ClickCount() != n.ItemCount() ? TextSomeClicked : TextAllClicked));
    if (n.ChoiceCount() == n.ItemCount())
        help.set(u'*' + tx(TextAllChoices));
    else if (n.ChoiceCount() >= 1)
        help.addPlain(tx(TextSomeChoices));
}

void clsTypData::boxes(Builder& help) const {
    if (ex_.state().IsBild() && ex_.Knappar().HarKnappljud) {
        help.set(screen("BUTTONLUCK"));
        return;
    }
    QString text;
    if ((ex_.state().IsBild() && bookFile(QStringLiteral("Pict"), text)) ||
        (ex_.state().IsFlytt() && bookFile(QStringLiteral("Dragdrop"), text))) {
        help.set(text);
        return;
    }
    help.setPlain(listEntry());
    if (ex_.state().header.Ordning && !ex_.state().IsFlytt()) help.addPlain(tx(TextOrderMatters));
}

// ---- the designer's form --------------------------------------------------------

QString clsTypData::HjälpText() {
    if (!helpCache_.isEmpty()) return helpCache_;
    if (helpFile(helpCache_)) return helpCache_;
    if (counts().ItemCount() == 0) {
        authoringWithoutItems();
        return helpCache_;
    }
    switch (ex_.state().header.Typ) {
    case 0:
        if (ex_.state().ModeIsUttal())
            authoringPronunciation();
        else if (ex_.state().IsLuck())
            authoringGapText();
        else
            authoringDictation();
        break;
    case 3:
    case 5:
    case 6:
        authoringBoxes();
        break;
    case 4:
        if (ex_.state().instructionText.isEmpty())
            ex_.state().instructionText = screen("MultipleChoice");
        helpCache_ = QStringLiteral("$");
        break;
    default:
        break;
    }
    if (helpCache_ == QLatin1String("$") || (ex_.state().IsDiktut() && ex_.state().ModeIsUttal()))
        return helpCache_;
    const clsRättning& marking = ex_.Rättning();
    if (!marking.Hjälp()) helpCache_ += CrLf + CrLf + tx(TextMarkedAtEnd);
    if (!marking.facit()) helpCache_ += Cr + tx(TextNoKey);
    return helpCache_;
}

void clsTypData::authoringWithoutItems() {
    const clsKnappar& buttons = ex_.Knappar();
    if (!ex_.state().instructionText.isEmpty()) {
        helpCache_ = QStringLiteral("$");
    } else if (buttons.HarKaraoke) {
        ex_.state().instructionText = screen("BUTTONKARAOKE");
    } else if (buttons.HarKnappljud) {
        ex_.state().instructionText = screen("BUTTONklick");
    } else {
        helpCache_ = tx(TextStudyScreen);
        if (introSoundExists()) helpCache_ += Cr + tx(TextListen);
        helpCache_ += Cr + tx(TextGoOn);
    }
}

void clsTypData::authoringGapText() {
    if (!ex_.state().instructionText.isEmpty()) {
        helpCache_ = QStringLiteral("$");
        return;
    }
    const IExerciseResults& n = counts();
    helpCache_.clear();
    if (ex_.state().header.OrdFöljd) {
        helpCache_ = tx(TextWordOrder);
    } else if (n.ItemCount() > n.ClickCount()) {
        if (ex_.Knappar().HarKaraoke)
            ex_.state().instructionText = screen("ButtonLuck");
        else
            helpCache_ = tx(TextGapText);
    }
    if (n.ClickCount() > 0) {
        if (n.ClickCount() == n.ItemCount())
            helpCache_ = tx(TextAllClicked);
        else
            helpCache_ += u' ' + tx(TextSomeClicked);
    }
    if (n.ChoiceCount() == n.ItemCount())
        helpCache_ = tx(TextAllChoices);
    else if (n.ChoiceCount() > 0)
        helpCache_ += u' ' + tx(TextSomeChoices);
}

void clsTypData::authoringDictation() {
    if (!ex_.state().instructionText.isEmpty()) {
        helpCache_ = QStringLiteral("$");
        return;
    }
    ex_.state().instructionText = screen("dictation");
    helpCache_ = QStringLiteral("$");
    if (wordSounds()) helpCache_ += Cr + tx(TextDictationSounds);
    if (ex_.state().SubDiUt()) helpCache_ += CrLf + tx(TextToPronunciation);
}

void clsTypData::authoringPronunciation() {
    closeRecordedPlayer();
    if (!ex_.state().instructionTextU.isEmpty()) {
        helpCache_ = QStringLiteral("$");
        return;
    }
    ex_.state().instructionTextU = screen("pronunciation");
    helpCache_ = QStringLiteral("$");
    if (wordSounds())
        helpCache_ += tx(TextPronunciationSounds)
                          .replace(QStringLiteral("avvikande"), QStringLiteral("grön")) +
                      Cr + Cr;
    if (ex_.state().SubDiUt()) helpCache_ += CrLf + tx(TextToDictation);
    if (the::exerciseNeeds().intonation->Strof() != 0)
        ex_.state().instructionTextU = ex_.state().instructionTextU + SectionMark + CrLf +
                                       SectionMark + screen("pronkerrowin");
}

void clsTypData::authoringBoxes() {
    if (!ex_.state().instructionText.isEmpty()) {
        helpCache_ = QStringLiteral("$");
        return;
    }
    helpCache_.clear();
    if (ex_.state().IsBild() && ex_.Knappar().HarKnappljud) {
        ex_.state().instructionText = screen("BUTTONLUCK");
        return;
    }
    helpCache_ = listEntry();
    if (ex_.state().header.Ordning && !ex_.state().IsFlytt())
        helpCache_ += u' ' + tx(TextOrderMatters);
}

} // namespace talvix
