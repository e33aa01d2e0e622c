#pragma once
// clsWords: the word model of one exercise text.
//
// The data file stores the text as a list of words (exercise/file/Words.h),
// each of which may begin with markup characters that give the word its
// role: given, picture, button, click word, alternatives, colour, size,
// tabs, grammar code and more. clsWords reads and writes that words block,
// splits every word's markup (SplitW) into its attribute record
// (words/WordAttributes.h), its key (kOrd: the correct answer, accepted
// alternatives separated by "\"; empty for a word that is not an item) and
// its printed form (pOrd), and answers for each attribute. It also compares
// typed answers with the keys and builds the hints (the members from
// CheckIfCorrect on).
//
// Words are numbered 1 to N (N = the header's AntalOrd). The accessors
// answer for a number outside 1 to N as for an empty word (false, 0, "")
// and the lets ignore it.
//
// Characters: a word's bytes are decoded with the code page of the text's
// character set (the header's charset, else the command line's charset=;
// 0 Windows-1252) and encoded back with it on saving.
//
// Font sizes: a record's size is read in the file's unit and held scaled
// by the screen's font factor (hs), halves to even; saving writes the size
// as it was read, or a size changed since divided by hs, so a read and a
// save leave the record's bytes as they were.

#include "exercise/file/Words.h"
#include "exercise/page/clsLine.h"
#include "words/WordAttributes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace talvix {

struct ExerciseState;
class clsRättning;
class IMainText;

class clsWords : public IWords, public ILineWords {
public:
    // Funct: the word's role.
    enum Funct : uint16_t {
        GivenBit = 1,
        FlerAltBit = 2,
        FlervalBit = 4,
        KlickaBit = 8,
        CapitalsBit = 32,
        SkiljeteckenBit = 64,
        PictBit = 128,
        SpeakerBit = 256,
        KnappBit = 512,
        KnappnrShift = 10, // bits 10-13: the button's number, 0-15
        KnappnrMask = 0x3C00,
        RutBreddBit = 16384,
        GrammowBit = 32768,
    };
    // location: where the word goes.
    enum Location : uint16_t {
        MoveCloseBit = 16,
        OrdLjudBit = 128,
        LeftOfPanelBit = 256,
        TabsShift = 9, // bits 9-10: the number of tabs, 0-3
        TabsMask = 0x600,
        TabNollBit = 2048,
        HeightBit = 4096,
        NoMicBit = 8192,
        ShiftRightBit = 16384,
    };
    // The file version from which the markers act as they do today.
    static constexpr int16_t AttributesFrom = 199;

    // The exercise whose words these are, and its marking options; both are
    // kept for the life of the object. Registers itself as the exercise
    // window's current word model (the::wordsNeeds().window).
    clsWords(ExerciseState& exercise, const clsRättning& marking);
    ~clsWords() override;
    clsWords(const clsWords&) = delete;
    clsWords& operator=(const clsWords&) = delete;

    // ---- the words block ----------------------------------------------------
    // The words as the data file's bytes hold them; the header's TextVersion
    // takes its clamped value. The rich text of the words (textrtfw.tvx of
    // the work folder) is read when the text has a character set of its own.
    // False, the model as it was, when the block is cut short or AntalOrd is
    // negative.
    bool read(const QByteArray& file, ExerciseHeaderRecord& header) override;
    void save(QByteArray& file) const override;
    int count() const override { return count_; }
    // Word i + 1's printed form.
    QString word(int i) const override { return pOrd(static_cast<int16_t>(i + 1)); }

    // The word arrays sized 1..n and cleared (n below 0: none).
    void redimm(int16_t n);
    // Splits every word's markup; the main text calls it each time it lays
    // the text out. A second call re-splits the printed forms.
    void SplitW();
    // Word n goes: every later word and record moves down one place and the
    // header's AntalOrd decreases by 1; the grammar codes stay where they are.
    void Remove(int16_t n);
    // The rest of the first blank-separated token of word i's AttribPart
    // that begins with key (case counts); "" when there is none.
    QString AttribPart(int16_t i, const QString& key) const;
    // The text's character set: the header's, else the command line's
    // charset= (read once and kept), else 0.
    int charset() const;
    // The owning main text.
    void setExmain(IMainText* main) { exmain_ = main; }
    IMainText* exmain() const { return exmain_; }

    // ---- the accessors -------------------------------------------------------
    QString pOrd(int16_t i) const;
    void setPOrd(int16_t i, const QString& text);
    QString kOrd(int16_t i) const override;
    void setKOrd(int16_t i, const QString& text);
    int16_t bold(int16_t i) const { return at(i).bold; }
    void setBold(int16_t i, int16_t v);
    int16_t UnderLine(int16_t i) const { return at(i).UnderLine; }
    void setUnderLine(int16_t i, int16_t v);
    int16_t Fontsize(int16_t i) const { return at(i).Fontsize; }
    void setFontsize(int16_t i, int16_t v);
    int32_t Forecolor(int16_t i) const { return at(i).Forecolor; }
    void setForecolor(int16_t i, int32_t v);
    // Trimmed; the let pads to 20 characters.
    QString Fontname(int16_t i) const;
    void setFontname(int16_t i, const QString& name);
    // All 50 characters.
    QString attr(int16_t i) const { return at(i).AttribPart; }
    bool Starred(int16_t i) const { return at(i).Starred != 0; }
    bool Funct(int16_t i) const { return at(i).Funct != 0; }
    bool location(int16_t i) const { return at(i).location != 0; }

    bool Given(int16_t i) const { return functBit(i, GivenBit); }
    bool FlerAlt(int16_t i) const { return functBit(i, FlerAltBit); }
    bool Flerval(int16_t i) const { return functBit(i, FlervalBit); }
    bool Klicka(int16_t i) const { return functBit(i, KlickaBit); }
    bool Capitals(int16_t i) const { return functBit(i, CapitalsBit); }
    bool Skiljetecken(int16_t i) const override { return functBit(i, SkiljeteckenBit); }
    bool Pict(int16_t i) const { return functBit(i, PictBit); }
    bool Speaker(int16_t i) const { return functBit(i, SpeakerBit); }
    bool Knapp(int16_t i) const { return functBit(i, KnappBit); }
    bool RutBredd(int16_t i) const { return functBit(i, RutBreddBit); }
    bool Grammow(int16_t i) const { return functBit(i, GrammowBit); }
    int16_t knappnr(int16_t i) const { return (at(i).Funct & KnappnrMask) >> KnappnrShift; }

    bool MoveClose(int16_t i) const { return locationBit(i, MoveCloseBit); }
    bool OrdLjud(int16_t i) const { return locationBit(i, OrdLjudBit); }
    bool LeftOfPanel(int16_t i) const { return locationBit(i, LeftOfPanelBit); }
    bool TabNoll(int16_t i) const { return locationBit(i, TabNollBit); }
    bool height(int16_t i) const { return locationBit(i, HeightBit); }
    bool NoMic(int16_t i) const override { return locationBit(i, NoMicBit); }
    bool ShiftRight(int16_t i) const override { return locationBit(i, ShiftRightBit); }
    bool NoShiftChange(int16_t i) const override { return NoMic(i); }
    int16_t tabs(int16_t i) const { return (at(i).location & TabsMask) >> TabsShift; }
    QString Gramkod(int16_t i) const;

    // The common width of the answer boxes (per cent of the screen width) and
    // the change-width flag: one signed field of the header. The lets store
    // the field too.
    int16_t Sammabredd() const { return sammabredd_; }
    void setSammabredd(int16_t value);
    bool ÄndraBredd() const { return ändraBredd_; }
    void setÄndraBredd(bool on);
    // True after read, false after the first SplitW.
    bool FirstTime() const { return firstTime_; }
    void setFirstTime(bool on) { firstTime_ = on; }
    // The rich text of the words; "" when none was read.
    const QString& richText() const { return richText_; }
    // The whole record of word i (a copy of an empty one outside).
    const WordAttributes& record(int16_t i) const { return at(i); }

    // ---- comparing answers ------------------------------------------------------
    // typed: the answer trimmed (upper case when letter case does not
    // count); cmp: the key to compare with (in upper case then), and on
    // acceptance the form of the key that matched; key: word i's key as
    // stored. nAlt and alts receive the alternatives (alts[0] the first).
    bool CheckIfCorrect(const QString& typed, QString& cmp, const QString& key, int16_t i,
                        int16_t& nAlt, QStringList& alts) const;
    // The same, with the punctuation rules applied to every alternative.
    bool CheckIfCorrectN(const QString& typed, QString& cmp, const QString& key, int16_t i,
                         int16_t& nAlt, QStringList& alts) const;
    // The hint mask of typed against key: the characters that fit, "*" where
    // they do not. A final punctuation mark may be taken off both strings.
    QString comparestrings(QString& typed, QString& key) const;
    // The mask of the alternative that fits best (k: its number, from 1);
    // "" and k unchanged when none fits at all.
    QString CompareStrings2(QString& typed, int16_t nAlt, QStringList& alts, int16_t& k) const;
    // The leading part (typed's length) of the mask of the alternative whose
    // beginning fits best; on a tie one with more blanks than typed wins.
    QString Comparestringstart(QString& typed, int16_t nAlt, QStringList& alts, int16_t& k) const;

private:
    struct WordPair {
        QString pOrd;
        QString kOrd;
    };
    // A record's size as the file held it and as it was scaled then.
    struct StoredSize {
        bool read = false;
        int16_t file = 0;
        int16_t scaled = 0;
    };
    struct SplitState;

    bool inRange(int16_t i) const { return i >= 1 && i <= count(); }
    const WordAttributes& at(int16_t i) const;
    WordAttributes* rec(int16_t i);
    bool functBit(int16_t i, uint16_t bit) const { return (at(i).Funct & bit) != 0; }
    bool locationBit(int16_t i, uint16_t bit) const { return (at(i).location & bit) != 0; }
    QString readRichText() const;
    int16_t sizeToSave(size_t index) const;
    void splitSetup(SplitState& state);
    void splitWord(int16_t i, SplitState& state);
    bool marker(int16_t i, QString& s, QString& kept, SplitState& state);
    void addToken(WordAttributes& a, const QString& consumed);
    void storeSammabredd();
    // The punctuation rules for word i and the comparison string c.
    bool punctuationAccepts(const QString& typed, const QString& c, int16_t i) const;
    int16_t splitAlternatives(const QString& key, QStringList& alts) const;
    bool matchAlternative(const QString& typed, QString& cmp, QStringList& alts) const;
    QString bestMask(QString& typed, int16_t nAlt, QStringList& alts, int16_t& k,
                     bool fromStart) const;

    ExerciseState& exercise_;
    const clsRättning& marking_;
    IMainText* exmain_ = nullptr;
    std::vector<WordPair> pairs_;
    std::vector<WordAttributes> attributes_;
    std::vector<StoredSize> sizes_;
    std::vector<QString> grammar_;
    int count_ = 0; // the words held; the arrays keep their size on Remove
    int16_t sammabredd_ = 0;
    bool ändraBredd_ = false;
    bool firstTime_ = false;
    QString richText_;
    mutable int charsetCache_ = 0;
};

} // namespace talvix
