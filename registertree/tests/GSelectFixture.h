#pragma once
// The register tree window's tests: a message display that records the
// instruction texts, and a fixture on the register tree's own
// (tests/support/RegisterTreeFixture.h) that connects the doubles
// (GSelectDoubles.h), writes a register and makes it the working copy.

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/clsUser.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/tests/GSelectDoubles.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/RegisterTreeFixture.h"

#include <QDir>
#include <QStringList>

namespace talvix::test {

struct RtfDisplay : DisplayDouble {
    void UpdateRTF(const QString& rtf, const QString& title, int colour) override {
        updates << rtf + QStringLiteral(" | ") + title + QStringLiteral(" | ") +
                       QString::number(colour, 16);
    }
    QStringList updates;
};

// The fixture: the doubles connected, a register written below a temporary
// folder and made the working copy (contents or pupils).
class GSelectFixture : public RegisterTreeFixture {
protected:
    void SetUp() override {
        RegisterTreeFixture::SetUp();
        book.exercisePrefix = dir.path() + QStringLiteral("ex/");
        the::parts().pupils.connect(pupils);
        the::parts().scores.connect(scores);
        the::parts().exercise.connect(exercise);
        display.install();
    }

    // A small book: two chapters, three topics, three exercises.
    static FixtureItem smallBook() {
        return {0,
                "Grammar book",
                {{1,
                  "Verbs",
                  {{0x101, "Present", {{0x10101, "Ex A"}, {0x10102, "Ex B"}}},
                   {0x102, "Past", {{0x10201, "Ex C"}}}}},
                 {2, "Nouns", {{0x201, "Plural"}}}}};
    }
    // The small book or the fixture pupil register, as a table row picks.
    void useRegister(bool contents, bool changesAllowed) {
        if (contents)
            useContents(smallBook(), changesAllowed);
        else
            usePupils(pupilRegister(), changesAllowed);
    }
    // Writes the register and copies it in as the caller would.
    void useContents(const FixtureItem& root, bool changesAllowed = false) {
        use(contentsRegister(QStringLiteral("Grammar")), root, changesAllowed);
    }
    void usePupils(const FixtureItem& root, bool changesAllowed = false) {
        use(pupilsRegister(QStringLiteral("School"), QStringLiteral("pup/")), root, changesAllowed);
    }
    void use(RegisterContext r, const FixtureItem& root, bool changesAllowed) {
        writeTo(r, root);
        r.ChangesAllowed = changesAllowed;
        working() = r;
    }
    // Makes the exercise folders of these numbers, so that their nodes show
    // image 1 (an exercise that can be opened).
    void makeExerciseFolders(std::initializer_list<int32_t> numbers) {
        for (int32_t n : numbers)
            QDir().mkpath(book.exercisePrefix + platform::vb::Hex(n));
    }
    QString listFile(int32_t regNr) const { return FileName(working(), regNr); }

    RtfDisplay display;
    PupilsDouble pupils;
    ScoresDouble scores;
    TreeExercise exercise;
};

} // namespace talvix::test
