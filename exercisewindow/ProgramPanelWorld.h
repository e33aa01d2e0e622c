#pragma once
// The control panel's surroundings in the program: the current exercise
// (the::exercise()), the book (the::book()), the program's flags, the score
// and result counters, the main text, the exercise window's answer box,
// the link history, the pupil's portfolio (the::student().Portfolio, by
// member name), the sound service and the dialogs.
//
// Two steps belong to the window and are handed in: the focus to the
// answer box and the window's key handling (Form_KeyPress); without them
// the step is logged. The mixer is the sound service's (clsSound.CallMixer);
// the volume is the sound system's and not there yet.

#include "exercisewindow/PanelWorld.h"

#include <functional>

namespace talvix {

class clsMainTx;

class ProgramPanelWorld : public IPanelWorld {
public:
    // The program's main text (colours, font, word count); not owned.
    clsMainTx* mainText = nullptr;
    std::function<void()> focusText1;
    std::function<void(int keyAscii)> formKeyPress;

    int16_t& PanelBits() override;
    int16_t& tecken() override;
    int16_t& PanelPos() override;
    int16_t Version() const override;
    PanelExercise exercise() const override;
    int32_t Textcolor() const override;
    int32_t FacitFore() const override;
    int32_t LjudBack() const override;

    bool waitRuns(const char* what) override;
    bool FörsökAvsluta() override;
    bool LoggedIn() const override;
    bool ScoresChanged() const override;
    void setScoresChanged(bool on) override;
    bool KeyInProgress() const override;
    void setKeyInProgress(bool on) override;
    bool Designer() const override;
    clsLink& startLink() override;

    bool NoContext() const override;
    int32_t Menu() const override;
    bool GoToNext(bool back) override;
    bool ExitBook() override;
    QString bookSection() const override;
    QString bookName() const override;
    bool NoOptions() const override;

    QString exerciseSection() const override;
    int16_t mode() const override;
    bool IsDiktut() const override;
    bool IsMulti() const override;
    bool facit() const override;
    bool prov() const override;
    bool startup(int mode) override;
    void CheckHelp() override;
    void ShowFacit() override;
    void DisplayHelp(bool refresh) override;
    void showButtonsAgain() override;
    void choiceInit() override;

    int points(int item) const override;
    void SetFacit(int item) override;
    void saveResults() override;
    void resetResults() override;
    int16_t Max() const override;
    int16_t Total() const override;
    void setUpDateMode(bool on) override;
    int16_t Bigshow(int16_t options) override;
    void recount() override;
    bool NoStat() const override;

    int16_t AntalOrd() const override;
    void relabel() override;
    bool answerBoxVisible() const override;
    void Text_KeyPress(int keyAscii) override;
    void focusAnswerBox() override;
    void clearAnswerBox() override;
    void Form_KeyPress(int keyAscii) override;

    int linkCount() const override;
    bool GoBack() override;
    PortfolioView portfolio() override;
    void goHistory() override;

    void stopAllSound() override;
    void SetVolume(int volume) override;
    void CallMixer() override;

    int message(const QString& text, const QString& first, const QString& second) override;
    void tell(const QString& text) override;
};

} // namespace talvix
