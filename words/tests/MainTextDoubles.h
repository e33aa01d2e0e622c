#pragma once
// What the main text needs, as doubles: a window whose controls are label
// models (WordLabel, measured with the installed fonts); result counters
// that keep every item's status and help value; a score display that keeps
// its counters and logs the results window; sound panels that are places a
// test sets; and drag layouts, a control panel and a multiple-choice
// control that log what is asked of them. Pictures drawn on the window's
// surface are logged with the size they are given. No test framework:
// the benchmarks use them too.

#include "core/ProgramParts.h"
#include "core/clsBasicData.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/clsExercise.h"
#include "tests/support/ExerciseWindowDouble.h"
#include "tests/support/NeedsDoubles.h"
#include "words/WordLabel.h"
#include "words/WordsNeeds.h"
#include "words/clsMainTx.h"
#include "words/clsWords.h"

#include <QStringList>
#include <array>
#include <deque>
#include <memory>

namespace talvix::test {

// A window whose every control is a label model.
class ModelWindow : public IRecordWindow, public IRecordControlPanel, public IPageSurface {
public:
    QString Caption() const override { return {}; }
    void setCaption(const QString&) override {}
    recordwindow::WindowState WindowState() const override {
        return recordwindow::WindowState::Maximized;
    }
    void setWindowState(recordwindow::WindowState) override {}
    int Width() const override { return 12000; }
    int Height() const override { return 9000; }
    void SetFocus() override {}
    bool Enabled() const override { return true; }
    void setEnabled(bool) override {}
    QString Tag() const override { return {}; }
    void setTag(const QString&) override {}
    IPageSurface& surface() override { return *this; }
    void Refresh() override { ++refreshes; }
    IRecordControl& control(recordwindow::Ctl ctl, int index = 0) override {
        if (!recordwindow::isArray(ctl) || index < 0) index = 0;
        std::deque<WordLabel>& elements = array(ctl);
        while (static_cast<int>(elements.size()) <= index)
            elements.emplace_back();
        return elements[static_cast<size_t>(index)];
    }
    int count(recordwindow::Ctl ctl) const override {
        return std::max<int>(1, static_cast<int>(array(ctl).size()));
    }
    void Unload(recordwindow::Ctl ctl, int fromIndex) override {
        std::deque<WordLabel>& elements = array(ctl);
        const size_t keep = static_cast<size_t>(std::max(fromIndex, 1));
        while (elements.size() > keep)
            elements.pop_back();
    }
    recordwindow::Ctl ButtonTextBox() const override { return recordwindow::Ctl::rtfBox2; }
    void setButtonTextBox(recordwindow::Ctl) override {}
    IRecordControlPanel& ControlPanel() override { return *this; }

    int avsluta() const override { return 1; }
    void setAvsluta(int) override {}
    void SetKontroll() override {}
    int isPrevious() const override { return 1; }
    void setIsPrevious(int) override {}
    int isNext() const override { return 1; }
    void setIsNext(int) override {}
    int IsMultimode() const override { return 1; }
    void setIsMultimode(int) override {}
    int IsLink() const override { return 1; }
    void setIsLink(int) override {}

    // The surface: a picture file "draws" at the size pictureSize gives.
    void Cls() override {}
    int32_t BackColor() const override { return 0; }
    void setBackColor(int32_t) override {}
    bool DrawTransparent(const QString& picture, int x, int y, int32_t, float, float, bool, bool,
                         int16_t& width, int16_t& height) override {
        drawn << QStringLiteral("%1 at %2,%3").arg(picture).arg(x).arg(y);
        width = pictureWidth;
        height = pictureHeight;
        return true;
    }
    bool PaintPicture(const QString&, int, int, int, int) override { return false; }
    void paint(const std::function<void(QPainter&)>&) override {}
    QImage grab(const QRect&) const override { return {}; }
    QSize sizePixels() const override { return {800, 600}; }
    float ScreenColourCount() const override { return 16777216.0f; }

    IRecordControl& label(int w) { return control(recordwindow::Ctl::Label1, w - 1); }

    QStringList drawn;
    int16_t pictureWidth = 40, pictureHeight = 30;
    int refreshes = 0;

private:
    std::deque<WordLabel>& array(recordwindow::Ctl ctl) {
        return controls_[static_cast<size_t>(ctl)];
    }
    const std::deque<WordLabel>& array(recordwindow::Ctl ctl) const {
        return controls_[static_cast<size_t>(ctl)];
    }
    std::array<std::deque<WordLabel>, recordwindow::CtlCount> controls_;
};

// Result counters that keep statuses and help values.
struct ItemsDouble : ResultsDouble {
    std::array<int, 401> status{};
    std::array<int16_t, 401> helps{};
    int16_t items = -1, clicks = -1, choices = -1;
    int saves = 0, resets = 0;
    void Reset() override {
        status.fill(0);
        helps.fill(0);
        ++resets;
    }
    int points(int i) const override { return status.at(static_cast<size_t>(i)); }
    void SetStart(int i) override { status.at(static_cast<size_t>(i)) = Start; }
    void SetFel(int i) override { status.at(static_cast<size_t>(i)) = Fel; }
    void SetKlar(int i) override { status.at(static_cast<size_t>(i)) = Klar; }
    void SetFacit(int i) override { status.at(static_cast<size_t>(i)) = Facit; }
    void SetGivet(int i) override { status.at(static_cast<size_t>(i)) = Givet; }
    int16_t help(int i) const override { return helps.at(static_cast<size_t>(i)); }
    void setHelp(int i, int16_t v) override { helps.at(static_cast<size_t>(i)) = v; }
    void save() override { ++saves; }
    void setItemCounts(int16_t i, int16_t c, int16_t ch) override {
        items = i;
        clicks = c;
        choices = ch;
    }
};

// The score display's counters; the results window answers bigshowAnswer.
struct ScoresDouble : WindowPartsDouble {
    int16_t total = 0, facitCount = 0, helpCount = 0;
    int recounts = 0;
    int16_t bigshowAnswer = GoOn;
    std::vector<int16_t> bigshows;
    // What the recount finds (the counters' own recount is above this part).
    int16_t recountTotal = 0, recountFacit = 0;
    int16_t Total() const override { return total; }
    void setTotal(int16_t v) override { total = v; }
    int16_t help() const override { return helpCount; }
    void setHelp(int16_t v) override { helpCount = v; }
    int16_t facit() const override { return facitCount; }
    void setFacit(int16_t v) override { facitCount = v; }
    void TotalPlus() override { ++total; }
    void HelpPlus() override { ++helpCount; }
    void FacitPlus() override { ++facitCount; }
    void DisplayScores() override {
        ++recounts;
        total = recountTotal;
        facitCount = recountFacit;
    }
    int16_t Bigshow(int16_t mode) override {
        bigshows.push_back(mode);
        return bigshowAnswer;
    }
};

struct PanelDouble : ISoundPanelPlace {
    int left = 600, top = 1000, width = 600, refrad = 0;
    bool visible = true, reduced = false;
    int setups = 0;
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    bool Visible() const override { return visible; }
    void setVisible(bool on) override { visible = on; }
    void Setup() override { ++setups; }
    bool Reduced() const override { return reduced; }
    int refradvis() const override { return refrad; }
    int KnappWidth() const override { return 300; }
    int KnappHeight() const override { return 280; }
    void GetPlayPicture(IRecordControl& button) override { button.setCaption(QStringLiteral(">")); }
};

struct MainTextParts : IWordsWindow,
                       ISoundPanelPlaces,
                       IControlPanelLayout,
                       IChoiceControl,
                       IDragLayouts {
    struct Layout : IDragLayout {
        Layout(QStringList& log, Kind kind) : log_(log), kind_(kind) {}
        void setMTx(clsMainTx* text) override { mtx = text; }
        void Position() override { log_ << QStringLiteral("Position %1").arg(int(kind_)); }
        int16_t CheckHelp() override {
            log_ << QStringLiteral("CheckHelp %1").arg(int(kind_));
            return 0;
        }
        void CheckDrag(int16_t& index) override {
            log_ << QStringLiteral("CheckDrag %1 %2").arg(int(kind_)).arg(index);
        }
        QStringList& log_;
        Kind kind_;
        clsMainTx* mtx = nullptr;
    };
    void setW(clsWords* words) override { w_ = words; }
    clsWords* w() const override { return w_; }
    void setMaintext(IMainText* text) override { maintext = text; }
    bool NoLabelToolTip() const override { return noTip; }
    void setNoLabelToolTip(bool on) override { noTip = on; }
    int count() const override { return panelCount; }
    ISoundPanelPlace& Panel(int i) override { return panels.at(static_cast<size_t>(i)); }
    void Makepanel(bool column) override { log << QStringLiteral("Makepanel %1").arg(column); }
    void Positionpanel() override { log << QStringLiteral("Positionpanel"); }
    void ButtVisible(int which, bool on) override {
        log << QStringLiteral("ButtVisible %1 %2").arg(which).arg(on);
    }
    void Init() override { log << QStringLiteral("Init"); }
    void setVisible(bool on) override { log << QStringLiteral("choice %1").arg(on); }
    std::unique_ptr<IDragLayout> make(Kind kind) override {
        return std::make_unique<Layout>(log, kind);
    }
    void connect() {
        WordsNeeds& n = the::wordsNeeds();
        n.window.connect(*this);
        n.panels.connect(*this);
        n.controlPanel.connect(*this);
        n.choice.connect(*this);
        n.layouts.connect(*this);
    }

    clsWords* w_ = nullptr;
    IMainText* maintext = nullptr;
    bool noTip = true;
    int panelCount = 1;
    std::array<PanelDouble, 3> panels;
    QStringList log;
};

// Every double above connected at once, with the current exercise and the
// main text over a word model of its own.
struct MainTextDoubles {
    MainTextDoubles() {
        parts.connect();
        needs.connect();
        the::exerciseNeeds().results.connect(items);
        the::exerciseNeeds().scoreDisplay.connect(scores);
        the::recordWindowParts().window.connect(window);
        windowDouble.connect();
        the::parts().exercise.connect(the::exercise());
        clsExercise& ex = the::exercise();
        ex.header().Version = 230;
        ex.header().TextVersion = 230;
        words = std::make_unique<clsWords>(ex.state(), ex.Rättning());
        text = std::make_unique<clsMainTx>(ex);
        text->setWords(*words);
        the::exerciseNeeds().mainText.connect(*text);
    }
    ~MainTextDoubles() {
        text.reset();
        words.reset();
    }

    ExerciseHeaderRecord& header() { return the::exercise().header(); }

    // The stored words (markup included), lines separated by "|", as the
    // header's text in Arial 12.
    void setText(const QString& lines) {
        ExerciseHeaderRecord& h = header();
        QStringList stored;
        int16_t line = 0;
        for (const QString& l : lines.split(QLatin1Char('|'))) {
            h.RadStart[static_cast<size_t>(++line)] = static_cast<int16_t>(stored.size() + 1);
            stored += l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        h.AntalRader = line;
        if (line + 1 < ExerciseHeaderRecord::LineStarts)
            h.RadStart[static_cast<size_t>(line + 1)] = static_cast<int16_t>(stored.size() + 1);
        h.AntalOrd = static_cast<int16_t>(stored.size());
        h.Fontname = QStringLiteral("Arial");
        h.Fontsize = 12;
        words->redimm(h.AntalOrd);
        for (int i = 0; i < stored.size(); ++i) {
            words->setPOrd(static_cast<int16_t>(i + 1), stored[i]);
            words->setFontname(static_cast<int16_t>(i + 1), QStringLiteral("Arial"));
            words->setFontsize(static_cast<int16_t>(i + 1), 12);
        }
    }
    // Splits the words, counts the given items and builds the labels in
    // print mode mode.
    void fill(int mode) {
        text->setPrintmode(mode);
        words->SplitW();
        text->FinnGivna();
        text->FillLabels();
    }

    NeedsDoubles needs;
    MainTextParts parts;
    ItemsDouble items;
    ScoresDouble scores;
    ModelWindow window;
    ExerciseWindowDouble windowDouble;
    std::unique_ptr<clsWords> words;
    std::unique_ptr<clsMainTx> text;
};

} // namespace talvix::test
