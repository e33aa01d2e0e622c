#pragma once
// clsMainTx: the main text of the current exercise. It shows the words of
// the word model (clsWords) as the exercise window's word labels (Label1;
// label w - 1 shows word w) in one of three print modes, counts the given
// items, builds the labels (FillLabels) and hands them to the layout of
// the exercise kind: the text layout clsDiktutX, the stored places of a
// picture exercise, or a drag layout (the::wordsNeeds().layouts). Its other
// members are properties over the exercise header's text fields.
//
// Units: twips of the exercise window; colours 0x00BBGGRR. Items are 1 to
// 400 (the result counters, the::exerciseNeeds().results): an item beyond
// that is left out of what is counted or set, never an error.
//
// The window's controls are reached through the::recordWindow(), the
// score display and the result counters through the::exerciseNeeds(), the
// sound panels, the control panel, the multiple-choice control and the
// drag layouts through the::wordsNeeds().

#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/needs/MainText.h"
#include "exercise/page/clsLine.h"
#include "words/WordList.h"
#include "words/WordsNeeds.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace talvix {

class AnswerBox;
class IExerciseModel;
class IExerciseResults;
class IRecordControl;
class IRecordWindow;
class clsMainTx;
class clsWords;
struct ExerciseState;

// The layout of text exercises (clsDiktutX) as the main text calls it.
class ITextLayout {
public:
    virtual ~ITextLayout() = default;
    virtual void Position() = 0;
    virtual void CheckHelp(int16_t& nWrong) = 0;
};
// Made by clsDiktutX.cpp for the main text it lays out.
std::unique_ptr<ITextLayout> makeTextLayout(clsMainTx& text);

class clsMainTx : public IMainText, private ILineWords, private ILineScores, private ILineExercise {
public:
    static constexpr int LastItem = 400;
    enum PrintModes : int16_t { Hide = 0, Empty = 1, Filled = 2 };
    // The results window's mode from the main text, and its "statistics
    // erased" answer bit.
    static constexpr int16_t ResultsMode = 7168;
    static constexpr int16_t Erased = 8;

    // The exercise whose text this is; kept for the life of the object.
    explicit clsMainTx(IExerciseModel& exercise);
    ~clsMainTx() override;
    clsMainTx(const clsMainTx&) = delete;
    clsMainTx& operator=(const clsMainTx&) = delete;

    // The word model whose words this text shows (not owned: the exercise
    // owns it); it gets this text as its exmain.
    void setWords(clsWords& words);
    clsWords& Words() const;
    IExerciseModel& ex() const { return exercise_; }
    ExerciseState& state() const;
    ExerciseHeaderRecord& header() const;

    // ---- print modes -----------------------------------------------------------
    void setPrintmode(int mode) override { printmode_ = static_cast<int16_t>(mode); }
    int16_t Printmode() const { return printmode_; }
    bool PrintHide() const { return printmode_ == Hide; }
    bool PrintEmpty() const { return printmode_ == Empty; }
    bool PrintFilled() const { return printmode_ == Filled; }

    // Shows the text in the current print mode.
    void PrintText() override;
    // Marks the given items in the result counters and counts the items.
    void FinnGivna() override;
    // Builds the word labels (captions, fonts, colours, box styles, sizes).
    void FillLabels() override;
    // Lays the labels out by the exercise's type.
    void PositionLabels() override;
    // Unloads the labels the text does not need (label 0 stays).
    void UnLoadNoNeed();

    // ---- what FillLabels computes ------------------------------------------------
    int16_t FylldBack() const { return fylldBack_; }
    int16_t FylldBorder() const { return fylldBorder_; }
    int16_t TomBack() const override { return tomBack_; }
    int16_t TomBorder() const override { return tomBorder_; }
    int16_t RadPosDiff() const { return radPosDiff_; }
    void setRadPosDiff(int16_t v) { radPosDiff_ = v; }
    int16_t labelHeight() const { return labelHeight_; }
    // The word index (N - 1) the word-click handlers stop at.
    int16_t lastWordIndex() const { return lastWordIndex_; }

    // ---- the layouts -------------------------------------------------------------
    // The text layout (clsDiktutX).
    ITextLayout& DiktUtX();
    IDragLayout& KombiX();
    IDragLayout& FlyttX();
    IDragLayout& OrdföljdX();
    IDragLayout& LuckFlytt();
    int16_t CheckHelp(Layout layout) override;
    int16_t DiktUtCheckHelp() override;
    // Sound panel i; nullptr outside the panels made.
    ISoundPanelPlace* Panel(int i) const;

    // ---- header properties ---------------------------------------------------------
    int16_t AntalOrd() const;
    void setAntalOrd(int16_t v);
    int16_t AntalStrofer() const;
    void setAntalStrofer(int16_t v);
    int16_t posX() const;
    void setPosX(int16_t v);
    int16_t posY() const;
    void setPosY(int16_t v);
    QString Fontname() const;
    void setFontname(const QString& name);
    // The low 6 bits of the field; the let keeps the upper 2.
    int16_t Fontsize() const;
    void setFontsize(int16_t v);
    bool Fontbold() const;
    void setFontbold(bool on);
    int32_t Textcolor() const;
    void setTextcolor(int32_t v);
    // The text's background colour.
    int32_t BackColor() const;
    void setBackColor(int32_t v);
    int32_t FacitFore() const;
    void setFacitFore(int32_t v);
    int32_t FacitBack() const;
    void setFacitBack(int32_t v);
    int32_t LjudFore() const;
    void setLjudFore(int32_t v);
    int32_t LjudBack() const;
    void setLjudBack(int32_t v);
    int16_t backstyle() const;
    void setBackstyle(int16_t v);
    int16_t RamBak() const;
    void setRamBak(int16_t v);
    int16_t Maxwidth() const;
    void setMaxwidth(int16_t v);
    // Tab stop i (0 to 4), stored label place i (0 to 41); nullopt outside.
    std::optional<int16_t> tabb(int i) const;
    std::optional<int16_t> textX(int i) const;
    std::optional<int16_t> TextY(int i) const;
    int16_t Spacing() const;
    // Stores value limited to 255 and gives the limited value back.
    void SetSpacing(int16_t& value);
    // The header's character set; else the command line's charset= (read
    // once and kept); else 0.
    int16_t charset() const;
    void setCharset(int16_t v);
    int16_t GrammowKod() const;
    void setGrammowKod(int16_t v);

    // ---- the words, for the exercise model ------------------------------------------
    const clsLine& Line() const override;
    bool Starred(int16_t w) const override;
    bool Skiljetecken(int16_t w) const override;
    QString kOrd(int16_t w) const override;
    QString pOrd(int16_t w) const override;
    // A key for the answer box (AnswerBox::Text_KeyPress).
    void Text_KeyPress(int keyAscii) override;
    // A press on word label index (WordClicks.cpp): with Alt, or Shift when
    // the book has no word list, the intonation display for the word, with
    // Ctrl the outside analysis; else a half-typed answer is marked, the
    // word's sounds play, a click word is found, the answer box opens over
    // the word, and then Shift shows the word list beside the word or a
    // plain press starts a drag (the drag record of the::answerValues()).
    // The button and the place in the label change nothing.
    void Label1_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y) override;
    // The mouse over word label index: the label's tooltip says what a
    // press does in the word's state.
    void Label1_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y) override;
    // The answer box's road over this text, made on first use (both in
    // AnswerBox.cpp).
    AnswerBox& answerBox();
    // The book's word-list window, when the program has one (else none is
    // open).
    void setWordListWindow(IWordListWindow* window) { wordList_ = window; }
    bool wordListOpen() const override { return wordList_ != nullptr && wordList_->isOpen(); }
    void wordListOnTop(bool on) override {
        if (wordList_ != nullptr) wordList_->OnTop(on);
    }
    void hideWordList() override {
        if (wordList_ != nullptr) wordList_->Hide();
    }

    // ---- for the layouts --------------------------------------------------------------
    // Label1(w - 1) of word w, loaded when it is not there.
    IRecordControl& label(int w) const;
    IRecordWindow& window() const;
    IExerciseResults& scores() const;
    // Item i is untouched / given; false for an item outside 1 to 400.
    bool isStart(int i) const;
    bool isGiven(int i) const;

private:
    // ILineWords, ILineScores, ILineExercise
    bool NoMic(int16_t w) const override;
    bool ShiftRight(int16_t w) const override;
    bool NoShiftChange(int16_t w) const override;
    std::optional<bool> start(int w) const override;
    bool ModeIsUttal() const override;

    void hideAll();
    void placeIntroButton();
    void earlierAnswers();
    void showLabels();
    void restartItems();

    void fillWord(int16_t i);

    // WordClicks.cpp
    bool markPending(int16_t w);
    bool opensAfterTextPress(int16_t i);
    void afterMovePress(int16_t i);
    void markFound(int16_t i);
    void restartOwnSound(int16_t i);
    void showWordList(int16_t i);
    void startDrag(int16_t i);
    QString answerableTip(int16_t i);
    QString dragTip(int16_t i, int text);
    IExerciseModel& exercise_;
    clsWords* words_ = nullptr;
    std::unique_ptr<clsLine> line_;
    std::unique_ptr<ITextLayout> diktUtX_;
    struct DropAnswerBox {
        void operator()(AnswerBox* box) const; // AnswerBox.cpp
    };
    std::unique_ptr<AnswerBox, DropAnswerBox> answerBox_;
    std::unique_ptr<IDragLayout> kombiX_, flyttX_, ordföljdX_, luckFlytt_;
    bool registered_ = false;
    int16_t printmode_ = Hide;
    int16_t fylldBack_ = 0, fylldBorder_ = 0, tomBack_ = 0, tomBorder_ = 0;
    int16_t radPosDiff_ = 0, labelHeight_ = 0;
    int16_t lastWordIndex_ = 0;
    IWordListWindow* wordList_ = nullptr;
};

} // namespace talvix
