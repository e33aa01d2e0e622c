#pragma once
// A word model of its own exercise header in a fresh home: the exercise
// window's current word model and the sound service are doubles.

#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "registertree/RegisterListRecord.h"
#include "tests/support/FreshHome.h"
#include "tests/support/NeedsDoubles.h"
#include "words/WordsNeeds.h"
#include "words/clsWords.h"

#include <QStringList>
#include <memory>

namespace talvix::test {

struct WordsWindowDouble : IWordsWindow {
    clsWords* current = nullptr;
    void setW(clsWords* words) override { current = words; }
    clsWords* w() const override { return current; }
    void setMaintext(IMainText* text) override { maintext = text; }
    bool NoLabelToolTip() const override { return noTip; }
    void setNoLabelToolTip(bool on) override { noTip = on; }
    IMainText* maintext = nullptr;
    bool noTip = true;
};

// Word sounds for the words whose label numbers are listed.
struct WordSoundsDouble : SoundDouble {
    bool present = false;
    QString folder;
    bool FinnsOrd() const override { return present; }
    QString PreWord(int n) const override { return folder + QString::number(n, 16) + ".wav"; }
};

class WordsTest : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        the::wordsNeeds().window.connect(window);
        sound.connect();
        header.Version = 230;
        header.TextVersion = 230;
        words = std::make_unique<clsWords>(state, marking);
    }
    void TearDown() override {
        words.reset();
        FreshHome::TearDown();
    }

    // The words as stored (markup included), not split yet.
    void store(const QStringList& stored) {
        header.AntalOrd = static_cast<int16_t>(stored.size());
        words->redimm(header.AntalOrd);
        for (int i = 0; i < stored.size(); ++i)
            words->setPOrd(static_cast<int16_t>(i + 1), stored[i]);
    }
    // Stores and splits.
    void split(const QStringList& stored) {
        store(stored);
        words->SplitW();
    }

    WordsWindowDouble window;
    WordSoundsDouble sound;
    ExerciseHeaderRecord header;
    ExerciseState state{header};
    RegisterListRecord title;
    clsRättning marking{header, title};
    std::unique_ptr<clsWords> words;
};

} // namespace talvix::test
