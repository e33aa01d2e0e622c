#pragma once
// Doubles for the multiple-choice control: an exercise of question lines,
// result counters that keep statuses and help values, score counters that
// count, word sounds with a set of existing files and a bounded playing
// time, and a picture window whose go-on answer is scripted. ChoiceFixture
// connects them on a 12000 x 9000 twips screen with help on.

#include "core/GenPurp.h"
#include "core/clsBasicData.h"
#include "exercisewindow/ChoiceNeeds.h"
#include "exercisewindow/FlervalControl.h"
#include "tests/support/FreshHome.h"
#include "tests/support/NeedsDoubles.h"
#include "tests/support/TestSupport.h"
#include "words/TextMeasure.h"
#include "words/tests/MainTextDoubles.h"

#include <QSet>
#include <QStringList>
#include <array>
#include <deque>
#include <vector>

namespace talvix::test {

// 100 twips a character, 200 a line; "NoSuchFont" is not installed.
struct CharMeasure : ITextMeasure {
    QSize textSize(const recordwindow::ControlFont&, const QString& text) const override {
        return {100 * static_cast<int>(text.size()), 200};
    }
    int wrappedHeight(const recordwindow::ControlFont&, const QString& text,
                      int width) const override {
        const int perLine = std::max(1, width / 100);
        return 200 * std::max(1, static_cast<int>((text.size() + perLine - 1) / perLine));
    }
    bool hasFamily(const QString& name) const override {
        return name != QLatin1String("NoSuchFont");
    }
};

struct ChoiceExerciseDouble : IChoiceExercise {
    // One list of words a question; the line view holds tableLines of them
    // (all when -1); the line count may claim more.
    std::vector<QStringList> lines;
    int lineCount = -1;
    int tableLines = -1;
    bool multi = true, hjälp = true, msgError = false;
    int16_t version = 300, x = 600, y = 1200, tabb = 50;
    std::array<int16_t, 42> areasX{}, areasY{};
    ChoiceLookValues values;
    uint8_t choiceLook = 0;
    int labelTop = 8520;
    QString bookMessages, miss = QStringLiteral("/book/MissPicture.jpg");

    int held() const { return tableLines < 0 ? static_cast<int>(lines.size()) : tableLines; }
    int firstWord(int n) const {
        int w = 1;
        for (int i = 1; i < n; ++i)
            w += static_cast<int>(lines[static_cast<size_t>(i - 1)].size());
        return w;
    }
    bool IsMulti() const override { return multi; }
    int16_t AntalStrofer() const override {
        return static_cast<int16_t>(lineCount < 0 ? lines.size() : lineCount);
    }
    int16_t Version() const override { return version; }
    int16_t posX() const override { return x; }
    int16_t posY() const override { return y; }
    int16_t tabb0() const override { return tabb; }
    std::optional<int16_t> FirstOrd(int n) const override {
        if (n < 1 || n > held()) return std::nullopt;
        return static_cast<int16_t>(firstWord(n));
    }
    std::optional<int16_t> LastOrd(int n) const override {
        if (n < 1 || n > held()) return std::nullopt;
        return static_cast<int16_t>(firstWord(n + 1) - 1);
    }
    QString pOrd(int w) const override {
        for (const QStringList& line : lines) {
            if (w <= line.size()) return line[w - 1];
            w -= static_cast<int>(line.size());
        }
        return {};
    }
    bool Hjälp() const override { return hjälp; }
    std::optional<int16_t> textX(int i) const override {
        if (i < 0 || i > 41) return std::nullopt;
        return areasX[static_cast<size_t>(i)];
    }
    std::optional<int16_t> TextY(int i) const override {
        if (i < 0 || i > 41) return std::nullopt;
        return areasY[static_cast<size_t>(i)];
    }
    ChoiceLookValues look() const override { return values; }
    int pageLabelTop() const override { return labelTop; }
    QString bookMultipleChoice() const override { return bookMessages; }
    bool bookMsgError() const override { return msgError; }
    QString missPicture() const override { return miss; }
    uint8_t ChoiceLook() const override { return choiceLook; }
    void setChoiceLook(uint8_t look) override { choiceLook = look; }
};

// Result counters that keep statuses and help values.
using ChoiceResults = ItemsDouble;

struct ChoiceScores : WindowPartsDouble {
    int totals = 0, facits = 0;
    void TotalPlus() override { ++totals; }
    void FacitPlus() override { ++facits; }
};

// Files are "pre<n>" and "post<n>"; a started sound plays for three
// questions of IsPlaying2.
struct ChoiceSoundsDouble : IChoiceSounds {
    QSet<QString> existing;
    QStringList played;
    QStringList stopped;
    int playingFor = 0;
    QString PostWord(int n) const override { return QStringLiteral("post%1").arg(n); }
    QString PreWord(int n) const override { return QStringLiteral("pre%1").arg(n); }
    bool Exists(const QString& file) const override { return existing.contains(file); }
    bool start(const QString& file) {
        if (!existing.contains(file)) return false;
        played << file;
        playingFor = 3;
        return true;
    }
    bool PlayPostWord(int n) override { return start(PostWord(n)); }
    bool PlayPreWord(int n) override { return start(PreWord(n)); }
    bool IsPlaying2() override { return playingFor-- > 0; }
    void Stopp(int which) override { stopped << QString::number(which); }
};

struct PictureDouble : IPictureWindow {
    bool goOn = true;
    QStringList shown;
    int unloads = 0;
    void SetSource(const QString& file, int top, int left) override {
        shown << QStringLiteral("%1 %2 %3").arg(file).arg(left).arg(top);
    }
    bool GoOn() const override { return goOn; }
    void Unload() override { ++unloads; }
};

class ChoiceFixture : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        scores.connect();
        the::exerciseNeeds().results.connect(results);
        the::choiceNeeds().exercise.connect(exercise);
        the::choiceNeeds().sounds.connect(sounds);
        the::choiceNeeds().picture.connect(picture);
        // Every draw the same: RandomOrder then keeps 1..k in order.
        GenPurp::setRandomSource([this] { return draws.empty() ? 0.999 : next(); });
    }
    void TearDown() override {
        GenPurp::setRandomSource(nullptr);
        FreshHome::TearDown();
    }
    double next() {
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
    // The display place (0 to 4) of the alternative at place p of the line.
    static int shownAt(const FlervalControl& c, int p) {
        for (int i = 0; i < c.AltCount; ++i)
            if (c.opt(i).Tag().toInt() == p) return i;
        return -1;
    }

    ChoiceExerciseDouble exercise;
    ChoiceResults results;
    ChoiceScores scores;
    ChoiceSoundsDouble sounds;
    PictureDouble picture;
    ScriptedDialogs dialogs;
    std::deque<double> draws;
};

} // namespace talvix::test
