#pragma once
// The work folder's tests: the book "Verbs" of the exercise tests with
// doubles for what the preparation asks of the windows, the sound service
// and the pupil, a display that keeps its messages, and the log switched
// on. Folders below home/verbs/: ex/ (storage), work/ (work side), corr/
// (marking), pupil/ (the pupil's work folder).
#include "core/Hourglass.h"
#include "core/Logging.h"
#include "exercise/folder/WorkFolder.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/tests/ExerciseFixture.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/ExerciseWindowDouble.h"
#include "tests/support/NeedsDoubles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace talvix::test {

struct LabelsDouble : WindowPartsDouble {
    int count() const override { return size; }
    void hide(int index) override { hidden.push_back(index); }
    int size = 0;
    std::vector<int> hidden;
};

struct PupilFolder : PupilDouble {
    QString Workdir() const override { return folder; }
    QString folder;
};

struct PlayersDouble : ISound {
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int flags) override { closed.push_back(flags); }
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}
    std::vector<int> closed;
};

// Keeps every message and picture call as a line: "Message <text>",
// "ShowPicture", "HidePicture".
class NoticeDisplay : public DisplayDouble {
public:
    void Message(const QString& text) override { calls << "Message " + text; }
    void ShowPicture(const QString&, const QString&, int, int) override { calls << "ShowPicture"; }
    void HidePicture() override { calls << "HidePicture"; }
    QStringList calls;
};

class WorkFolderTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        the::parts().sound.connect(players);
        the::parts().exerciseWindow.connect(window);
        the::exerciseNeeds().labels.connect(labels);
        the::exerciseNeeds().pupil.connect(pupil);
        display.install();
        ASSERT_TRUE(logging::start(home.path() + "log/"));
    }
    void TearDown() override {
        logging::stop();
        ExerciseTest::TearDown();
    }

    // Writes a file (making its folders) below home/verbs/.
    void put(const QString& name, const QByteArray& bytes = "x") const {
        home.write("verbs/" + name, bytes);
    }
    QByteArray bytes(const QString& name) const { return home.read("verbs/" + name); }
    // The names in a folder below home/verbs/, hidden ones and folders too.
    QStringList names(const QString& name) const {
        QStringList out =
            QDir(home.path() + "verbs/" + name)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        return out;
    }
    // The log's lines so far.
    QStringList logLines() const {
        QFile f(logging::file());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll())
            .split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    }
    bool logged(const QString& line) const { return logLines().contains(line); }
    int loggedStarting(const QString& start) const {
        const QStringList lines = logLines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.startsWith(start); }));
    }
    QString work() const { return folder("work") + "talvtemp/"; }

    // Over the current exercise of this test's fresh start.
    WorkFolder workFolder() { return WorkFolder(exercise().state()); }
    // Where a clearing moved the work-side folder; "" while it is where the
    // exercise was made current.
    QString moved() const {
        const QString made = the::book().Xprefix1() + "talvtemp";
        return exercise().Xdir1().compare(made, Qt::CaseInsensitive) == 0 ? QString()
                                                                          : exercise().Xdir1();
    }
    PlayersDouble players;
    ExerciseWindowDouble window;
    LabelsDouble labels;
    PupilFolder pupil;
    NoticeDisplay display;
};

} // namespace talvix::test
