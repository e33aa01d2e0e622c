#pragma once
// A recording stand-in for the control panel's surroundings: every value
// is a field to set, every step is logged by name in calls.

#include "exercisewindow/PanelWorld.h"

#include <QStringList>
#include <deque>
#include <map>

namespace talvix::test {

struct PanelWorldDouble : IPanelWorld {
    QStringList calls;
    int16_t panelBits = 0, teckenMode = 0, panelPos = 0, version = 240;
    PanelExercise facts;
    bool wait = false, closes = true, loggedIn = true, scoresChanged = false, keyInProgress = false,
         designer = false;
    clsLink start;
    bool noContext = false;
    int32_t menu = 0;
    bool leaveBook = true;
    QString section = QStringLiteral("demo"), name = QStringLiteral("Demo book");
    bool noOptions = false;
    int16_t exerciseMode = 0;
    bool diktut = true, multi = false, key = true, test = false, noStat = false;
    std::map<int, int> status;
    int16_t max = 10, total = 0, words = 0;
    std::deque<int16_t> bigshow; // the results window's answers
    std::vector<int16_t> bigshowOptions;
    bool boxVisible = false;
    int links = 0;
    PortfolioView folder;
    std::deque<int> answers; // the message form's
    QStringList told;

    void note(const QString& s) { calls << s; }

    int16_t& PanelBits() override { return panelBits; }
    int16_t& tecken() override { return teckenMode; }
    int16_t& PanelPos() override { return panelPos; }
    int16_t Version() const override { return version; }
    PanelExercise exercise() const override { return facts; }
    int32_t Textcolor() const override { return 0x0000FF; }
    int32_t FacitFore() const override { return 0x00FF00; }
    int32_t LjudBack() const override { return 0xFF0000; }

    bool waitRuns(const char*) override { return wait; }
    bool FörsökAvsluta() override {
        note(QStringLiteral("close"));
        return closes;
    }
    bool LoggedIn() const override { return loggedIn; }
    bool ScoresChanged() const override { return scoresChanged; }
    void setScoresChanged(bool on) override { scoresChanged = on; }
    bool KeyInProgress() const override { return keyInProgress; }
    void setKeyInProgress(bool on) override { keyInProgress = on; }
    bool Designer() const override { return designer; }
    clsLink& startLink() override { return start; }

    bool NoContext() const override { return noContext; }
    int32_t Menu() const override { return menu; }
    bool GoToNext(bool back) override {
        note(back ? QStringLiteral("GoToNext back") : QStringLiteral("GoToNext on"));
        return true;
    }
    bool ExitBook() override {
        note(QStringLiteral("ExitBook"));
        return leaveBook;
    }
    QString bookSection() const override { return section; }
    QString bookName() const override { return name; }
    bool NoOptions() const override { return noOptions; }

    QString exerciseSection() const override { return section; }
    int16_t mode() const override { return exerciseMode; }
    bool IsDiktut() const override { return diktut; }
    bool IsMulti() const override { return multi; }
    bool facit() const override { return key; }
    bool prov() const override { return test; }
    bool startup(int m) override {
        note(QStringLiteral("startup %1").arg(m));
        return true;
    }
    void CheckHelp() override { note(QStringLiteral("CheckHelp")); }
    void ShowFacit() override { note(QStringLiteral("ShowFacit")); }
    void DisplayHelp(bool refresh) override { note(QStringLiteral("DisplayHelp %1").arg(refresh)); }
    void showButtonsAgain() override { note(QStringLiteral("ShowAgain")); }
    void choiceInit() override { note(QStringLiteral("choice Init")); }

    int points(int item) const override {
        const auto it = status.find(item);
        return it == status.end() ? 0 : it->second;
    }
    void SetFacit(int item) override {
        status[item] = 3;
        note(QStringLiteral("SetFacit %1").arg(item));
    }
    void saveResults() override { note(QStringLiteral("save")); }
    void resetResults() override { note(QStringLiteral("Reset")); }
    int16_t Max() const override { return max; }
    int16_t Total() const override { return total; }
    void setUpDateMode(bool on) override { note(QStringLiteral("UpDateMode %1").arg(on)); }
    int16_t Bigshow(int16_t options) override {
        bigshowOptions.push_back(options);
        if (bigshow.empty()) return 2;
        const int16_t a = bigshow.front();
        bigshow.pop_front();
        return a;
    }
    void recount() override { note(QStringLiteral("recount")); }
    bool NoStat() const override { return noStat; }

    int16_t AntalOrd() const override { return words; }
    void relabel() override { note(QStringLiteral("relabel")); }
    bool answerBoxVisible() const override { return boxVisible; }
    void Text_KeyPress(int k) override { note(QStringLiteral("Text_KeyPress %1").arg(k)); }
    void focusAnswerBox() override { note(QStringLiteral("focus Text1")); }
    void clearAnswerBox() override { note(QStringLiteral("Text1 cleared")); }
    void Form_KeyPress(int k) override { note(QStringLiteral("Form_KeyPress %1").arg(k)); }

    int linkCount() const override { return links; }
    bool GoBack() override {
        note(QStringLiteral("GoBack"));
        return true;
    }
    PortfolioView portfolio() override { return folder; }
    void goHistory() override { note(QStringLiteral("goHistory")); }

    void stopAllSound() override { note(QStringLiteral("stop sound")); }
    void SetVolume(int v) override { note(QStringLiteral("SetVolume %1").arg(v)); }
    void CallMixer() override { note(QStringLiteral("CallMixer")); }

    int message(const QString& text, const QString&, const QString&) override {
        note(QStringLiteral("message ") + text);
        if (answers.empty()) return 1;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(const QString& text) override { told << text; }
};

} // namespace talvix::test
