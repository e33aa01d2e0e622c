#pragma once
// The exercise window's own owners of its events (frmRecord::Routes) and
// its own worlds of the key map (frmRecord::KeyWorld) and the page buttons
// (frmRecord::ButtonWorld): what the program's parts give each row. Only
// the window's own files include this.
#include "exercisewindow/windows/frmRecord.h"

#include "books/clsBook.h"
#include "core/ITexts.h"
#include "core/clsGeneral.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "exercisewindow/ChoiceNeeds.h"
#include "exercisewindow/RecordLayout.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "exercisewindow/windows/UCFlerval.h"
#include "platform/Dialogs.h"
#include "sound/SoundPanelNeeds.h"
#include "sound/clsBrowser.h"
#include "sound/clsSound.h"
#include "words/AnswerBox.h"
#include "words/WordsNeeds.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"
#include "words/windows/WList.h"

#include <QFileInfo>
#include <QTextEdit>
#include <cmath>

namespace talvix {

namespace recordroutes {
inline constexpr int TextLinkClosed = 4800; // "This link is not open!"
inline constexpr int StopButton = 1;        // the control panel's stop button
} // namespace recordroutes

// ---- the key map's world -------------------------------------------------------

// The answer box, its main text and words, the sound service, the word
// list and the exit routine. Without an answer box (no exercise text yet)
// the box is closed and no word takes typing.
class frmRecord::KeyWorld : public IRecordKeyWorld {
public:
    explicit KeyWorld(frmRecord& window) : w_(window) {}

    bool boxVisible() const override { return w_.text1_.Visible(); }
    Kind kind() const override {
        const ExerciseState& state = the::exerciseModel().state();
        if (state.IsDiktut()) return state.SubLuck() ? Kind::GapText : Kind::Text;
        return state.IsBild() ? Kind::Picture : Kind::Other;
    }
    bool keepsOrder() const override { return the::exerciseModel().Rättning().Ordning(); }
    int16_t EdOrdNr() const override { return the::answerValues().EdOrdNr; }
    int16_t OpenGap() const override { return the::answerValues().OpenBoxWord; }
    int16_t lineCount() const override { return text() ? text()->AntalStrofer() : 0; }
    int16_t FirstOrd(int line) const override {
        if (!text()) return 0;
        return text()->Line().FirstOrd(line).value_or(static_cast<int16_t>(text()->AntalOrd() + 1));
    }
    QString labelTag(int index) const override {
        if (index < 0 || index >= w_.count(recordwindow::Ctl::Label1)) return {};
        return w_.control(recordwindow::Ctl::Label1, index).Tag();
    }
    bool answered(int w) const override { return text() && !text()->isStart(w); }
    QString boxText() const override { return w_.text1_.Text(); }
    void PlayLine(int line) override { the::sound().PlayLine(line); }
    void PlayPreWord(int n) override { the::sound().PlayPreWord(n); }
    void showWordList(const QString& text) override {
        if (w_.wordList_) w_.wordList_->showWithText(text);
    }
    // The browser pane is still to come.
    bool browserOn() const override { return the::exerciseModel().state().header.Browser != 0; }
    void navigateHome() override { the::browser().Home(); }
    void exitProgram() override { the::general().ExitTalvix(); }

    // Direct typing, only while a text exercise printed with empty gaps
    // waits for the pupil (the control panel's avsluta 1).
    bool directTyping() const override {
        const ExerciseState& state = the::exerciseModel().state();
        return text() && w_.w_ && state.IsDiktut() && (state.SubLuck() || state.ModeIsDikt()) &&
               text()->PrintEmpty() && w_.panel_->avsluta() == 1;
    }
    bool panelVisible() const override { return w_.control(recordwindow::Ctl::SSPanel1).Visible(); }
    bool windowVisible() const override { return w_.isVisible(); }
    int16_t AntalOrd() const override { return text() ? text()->AntalOrd() : 0; }
    bool opensBox(int w) const override {
        const auto i = static_cast<int16_t>(w);
        return text() && w_.w_ && !w_.w_->kOrd(i).isEmpty() && !w_.w_->Starred(i) &&
               !w_.w_->Klicka(i) && text()->isStart(w);
    }
    int16_t NextGap() const override { return the::answerValues().OpenBoxWord; }
    void setNextGap(int16_t w) override { the::answerValues().OpenBoxWord = w; }
    void openBox(int i) override {
        if (w_.answerBox_) the::answerValues().EdOrdNr = w_.answerBox_->openTextRuta(i);
    }
    void Text_KeyPress(int16_t keyAscii) override {
        if (w_.answerBox_) w_.answerBox_->Text_KeyPress(keyAscii);
    }
    void caretAfterFirst() override {
        // Given letters keep the caret where the box put it, after them.
        if (w_.text1_.Tag().isEmpty()) w_.text1_.setSelStart(1);
    }
    void focusBox() override {
        if (QWidget* box = w_.widget(recordwindow::Ctl::Text1)) box->setFocus();
    }

private:
    clsMainTx* text() const { return w_.answerBox_ ? &w_.answerBox_->text() : nullptr; }
    frmRecord& w_;
};

// ---- the page buttons' world ------------------------------------------------------

// The exercise's side through the events object (page button clicks, the
// link, the page sound); the button set for the tooltips; the sound
// service and the intonation link for the word sounds; the first sound
// panel's pictures for the intro button.
class frmRecord::ButtonWorld : public IRecordButtonWorld {
public:
    explicit ButtonWorld(frmRecord& window) : w_(window) {}

    bool hasButton(int n) const override { return button(n) != nullptr; }
    QString DisplayText(int n) const override {
        const clsKnapp* b = button(n);
        return b ? b->DisplayText() : QString();
    }
    int16_t IsSpecial(int n) const override {
        const clsKnapp* b = button(n);
        return b ? b->IsSpecial() : linkKind::None;
    }
    void clickButton(int n) override {
        if (IRecordWindowEvents* e = events()) e->pageButtonClicked(n);
    }
    void linkClicked(int index) override {
        if (IRecordWindowEvents* e = events()) e->linkButtonClicked(index);
    }
    QString tx(int number) const override { return the::texts().tx(number); }
    QString caption(const QString& key) const override { return the::texts().caption(key); }
    QString PostWord(int n) const override { return the::sound().PostWord(n); }
    QString PreWord(int n) const override { return the::sound().PreWord(n); }
    bool exists(const QString& file) const override {
        return !file.isEmpty() && QFileInfo::exists(file);
    }
    void PlayPostWord(int n) override { the::sound().PlayPostWord(n); }
    void PlayPreWord(int n) override { the::sound().PlayPreWord(n); }
    int16_t Loud() const override {
        const auto& link = the::soundPanelNeeds().kerrowin;
        return link.connected() ? link->Loud() : 0;
    }
    void analyseWord(int n) override {
        the::sound().sClose(3);
        the::soundPanelNeeds().kerrowin->start(n, 1);
        the::sound().openControl1();
    }
    void hideTextWindow() override { w_.control(w_.RichTextBox1()).setVisible(false); }
    bool designMode() const override { return w_.designMode(); }
    void playPageSound(bool closing) override {
        if (IRecordWindowEvents* e = events()) e->playPageSound(closing);
    }
    void stopPageSound() override {
        if (IRecordWindowEvents* e = events()) e->stopPageSound();
    }
    void showBreakPicture() override {
        const auto& panels = the::wordsNeeds().panels;
        if (panels.connected() && panels->count() > 0)
            panels->Panel(0).GetBreakPicture(w_.control(recordwindow::Ctl::cmdIntro));
    }
    void showPlayPicture() override {
        const auto& panels = the::wordsNeeds().panels;
        if (panels.connected() && panels->count() > 0)
            panels->Panel(0).GetPlayPicture(w_.control(recordwindow::Ctl::cmdIntro));
    }

private:
    static IRecordWindowEvents* events() { return the::recordWindowParts().events; }
    static clsKnapp* button(int n) {
        if (n < 1) return nullptr;
        return the::exerciseModel().Knappar().PKnapp(n);
    }
    frmRecord& w_;
};

// ---- the owners of the routing table ------------------------------------------------

class frmRecord::Routes : public IRecordRoutes {
public:
    explicit Routes(frmRecord& window) : w_(window) {}

    void InitFrmRecord() override { w_.InitFrmRecord(); }
    void Resize() override { w_.placePanelOnResize(); }
    bool Unload() override {
        w_.panel_->ExitReq();
        return true;
    }
    void DblClick() override {
        if (w_.WindowState() == recordwindow::WindowState::Normal) w_.Maximize();
    }
    void Form_KeyDown(int16_t& keyCode, int16_t& shift) override {
        w_.keys_->Form_KeyDown(keyCode, shift);
    }
    bool Form_KeyPress(int16_t& keyAscii) override { return w_.keys_->Form_KeyPress(keyAscii); }
    bool pageMouseDown(int16_t, int16_t shift, int x, int y) override {
        return w_.pageMouseDown(shift, x, y);
    }
    void Text1_KeyDown(int16_t& keyCode, int16_t shift) override {
        if (keyCode != RecordKeys::KeyDown) return;
        w_.keys_->Form_KeyDown(keyCode, shift);
        keyCode = 0;
    }
    void Text1_MouseMove() override {
        if (QWidget* box = w_.widget(recordwindow::Ctl::Text1))
            box->setToolTip(answerBoxTip(w_.text1_.Text()));
    }
    void cmdGoOn_Click() override {
        w_.control(recordwindow::Ctl::lblIntro).setVisible(false);
        w_.control(recordwindow::Ctl::cmdGoOn).setVisible(false);
    }
    void cmdaux_Click(int index) override {
        IRecordControl& aux = w_.control(recordwindow::Ctl::cmdaux, index);
        if (RecordButtons::isStart(aux.Tag())) aux.setVisible(false);
    }
    void Timer1_Timer() override { w_.Timer1_Timer(); }
    void BrowsTalv_ObjectEvent(const QString& name, QVariantMap& parameters) override {
        if (!w_.browsTalv_) return;
        if (paneevents::browserEvent(*w_.browsTalv_, name, parameters))
            platform::UserDialogs::current().msgBox(
                platform::Prompt(the::texts().tx(recordroutes::TextLinkClosed),
                                 recordroutes::TextLinkClosed),
                platform::mb::OKOnly, QString());
    }
    void MPlayerCtl_ObjectEvent(const QString& name, const QVariantList& parameters) override {
        if (paneevents::playerStopped(name, parameters))
            w_.panel_->ButtVisible(recordroutes::StopButton, false);
    }
    void OptMChoice_MouseUp(int index, int16_t, int16_t, int, int) override {
        if (!w_.answerBox_) return;
        w_.answerBox_->OptMChoice_Click(index, [](int top, int left) {
            IPictureWindow& picture = the::choiceNeeds().picture.get();
            picture.SetSource(the::book().MissPicture(), top, left);
            const bool goOn = picture.GoOn();
            picture.Unload();
            return goOn;
        });
    }
    void KnappPict_Click(int index) override { w_.buttons_->KnappPict_Click(index); }
    void KnappPict_KeyPress(int16_t& keyAscii) override {
        RecordButtons::KnappPict_KeyPress(keyAscii);
    }
    QString PlayB_MouseMove(int index) override {
        return w_.buttons_->PlayB_tip(index, w_.control(recordwindow::Ctl::PlayB, index).Tag());
    }
    void PlayB_MouseUp(int index, int16_t, int16_t shift, int, int) override {
        IRecordControl& face = w_.control(recordwindow::Ctl::PlayB, index);
        if (w_.buttons_->PlayB_MouseUp(index, face.Tag(), shift)) face.setVisible(false);
    }
    void cmdLink_Click(int index) override { w_.buttons_->cmdLink_Click(index); }
    void cmdIntro_MouseUp(int16_t, int16_t shift, int, int) override {
        IRecordControl& intro = w_.control(recordwindow::Ctl::cmdIntro);
        // The closing page's button is drawn bold.
        intro.setTag(w_.buttons_->cmdIntro_MouseUp(intro.Tag(), intro.Font().bold, shift));
    }

    bool designMouse(recordroutes::Event event, int16_t button, int16_t shift, int x,
                     int y) override {
        return w_.designMouse(event, button, shift, x, y);
    }
    void pageDrag(recordroutes::Event event, int x, int y) override { w_.pageDrag(event, x, y); }
    void labelMouseDown(int index, int16_t button, int16_t shift, int x, int y) override {
        w_.labelPressed(index, button, shift, x, y);
    }
    void labelMouseMove(int index, int16_t button, int16_t shift, int x, int y) override {
        w_.labelMoved(index, button, shift, x, y);
    }
    void labelDrag(recordroutes::Event event, int index, int x, int y) override {
        w_.labelDrag(event, index, x, y);
    }
    void pictureMouse(recordroutes::Event event, int index, int16_t button, int16_t shift, int x,
                      int y) override {
        w_.pictureMouse(event, index, button, shift, x, y);
    }
    void panelMouse(recordroutes::Event event, int16_t button, int16_t shift, int x,
                    int y) override {
        w_.panelMouse(event, button, shift, x, y);
    }
    void paneFrameMouse(recordroutes::Event event, int index, int16_t button, int16_t shift, int x,
                        int y) override {
        w_.paneFrameMouse(event, index, button, shift, x, y);
    }
    void rtfBoxMouseUp(int16_t button, int16_t shift, int x, int y) override {
        w_.rtfBoxReleased(button, shift, x, y);
    }
    void introMouseDown(int16_t button, int16_t shift, int x, int y) override {
        w_.introPressed(button, shift, x, y);
    }

private:
    frmRecord& w_;
};

} // namespace talvix
