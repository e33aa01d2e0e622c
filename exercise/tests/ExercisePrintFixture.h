#pragma once
// The exercise sheet's tests: texts with the sheet's headings and the
// register levels' nouns, a main text whose keys and printed forms differ,
// its lines those of the exercise's header, and the book's first exercise
// chosen with its page's background texts and buttons as a test sets them.
#include "core/ITexts.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/page/clsLine.h"
#include "exercise/page/clsText.h"
#include "exercise/tests/ReadDataFixture.h"
#include "tests/support/NeedsDoubles.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace talvix::test {

class SheetTexts : public ITexts {
public:
    QString tx(int n) override {
        static const std::map<int, QString> known{{139, "End"},
                                                  {140, "Background text"},
                                                  {312, "Documentation of exercise:"},
                                                  {3203, "Type of exercise:"},
                                                  {3204, "Intro:"},
                                                  {3205, "Main text:"},
                                                  {4665, "Button ]"},
                                                  {4770, "Exercise ] could not be printed."}};
        const auto it = known.find(n);
        return it == known.end() ? QString("T%1").arg(n) : it->second;
    }
    QString Selnamn(bool typ, int level, int form, int förord) override {
        if (!typ || form != 0 || förord != 0) return "?";
        return QStringList{"?", "Chapter", "Topic", "Exercise"}.value(level, "?");
    }
    bool LoadLanguage(const QString&) override { return true; }
};

// The main text as the word model will give it: keys and printed forms
// apart, and the lines of the exercise's header.
class FakeMainText : public MainTextDouble {
public:
    explicit FakeMainText(ExerciseHeaderRecord& header) : MainTextDouble(header) {}

    QString kOrd(int16_t i) const override { return keys.value(i - 1); }
    QString pOrd(int16_t i) const override { return forms.value(i - 1); }

    QStringList keys;
    QStringList forms;
};

// The book's first exercise chosen, the sheet's texts and the fake main
// text connected.
class SheetTest : public ReadDataTest {
protected:
    void SetUp() override {
        ReadDataTest::SetUp();
        the::setTexts(&sheetTexts);
        start();
        mainText = std::make_unique<FakeMainText>(exercise().header());
        the::exerciseNeeds().mainText.connect(*mainText);
    }
    // The main text: its words (keys for a text, printed forms for multiple
    // choice) and the first word of each of its lines.
    void text(int typ, const QStringList& words, const std::vector<int16_t>& lineStarts) {
        ExerciseHeaderRecord& h = exercise().header();
        h.Typ = static_cast<int16_t>(typ);
        h.AntalOrd = static_cast<int16_t>(words.size());
        h.AntalRader = static_cast<int16_t>(lineStarts.size());
        h.RadStart.fill(0);
        for (size_t i = 0; i < lineStarts.size(); ++i)
            h.RadStart[i + 1] = lineStarts[i];
        if (!lineStarts.empty()) h.RadStart[lineStarts.size() + 1] = h.AntalOrd + 1;
        mainText->keys = words;
        mainText->forms.clear();
        for (const QString& w : words)
            mainText->forms << "(" + w + ")";
        if (typ == 4) mainText->forms = words;
    }

    // Background texts and buttons of the page, in their own order.
    void pageParts(const QStringList& backgroundTexts, const QStringList& buttonCaptions) {
        ExerciseHeaderRecord& h = exercise().header();
        h.OldAntalTexter = static_cast<int16_t>(backgroundTexts.size());
        for (qsizetype i = 0; i < backgroundTexts.size(); ++i)
            exercise().Background().btx(static_cast<int>(i + 1))->setTx(backgroundTexts[i]);
        h.antalknappar = static_cast<int16_t>(buttonCaptions.size());
        for (qsizetype i = 0; i < buttonCaptions.size(); ++i) {
            auto button = std::make_shared<clsKnapp>();
            button->setCaption(buttonCaptions[i]);
            button->setDisplayText("Shown by " + buttonCaptions[i]);
            ASSERT_TRUE(exercise().Knappar().setPKnapp(static_cast<int>(i + 1), button));
        }
    }

    SheetTexts sheetTexts;
    std::unique_ptr<FakeMainText> mainText;
};

} // namespace talvix::test
