#pragma once
// Reading an exercise: the book fixture of the exercise tests with the
// page's other parts connected to one recording double, and data files
// written into the exercise's work folder.
#include "exercise/page/clsIntroAv.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/clsRattning.h"
#include "exercise/tests/ExerciseFixture.h"
#include "tests/support/NeedsDoubles.h"

#include <QFile>
#include <functional>
#include <string>
#include <vector>

namespace talvix::test {

// Notes every call by name of the sound service, the panes, the window,
// the score display and the page's parts; a hook may look at the exercise
// when a call arrives.
class RecordingParts : public SoundDouble,
                       public PanesDouble,
                       public WindowPartsDouble,
                       public IPageParts {
public:
    void panRedim() override { note("panRedim"); }
    void KaraokeRead() override { note("KaraokeRead"); }
    void InitExc() override { note("InitExc"); }
    void KerrowinSetup() override { note("KerrowinSetup"); }
    void OxmereSetup() override { note("OxmereSetup"); }
    void BrowserSetup() override { note("BrowserSetup"); }
    void MediaPlayerSetup() override { note("MediaPlayerSetup"); }
    void SetKontroll() override { note("SetKontroll"); }
    void setFacit(int16_t value) override { note(value != 0 ? "facit=true" : "facit=false"); }
    bool buttonsReadData() override {
        note("buttonsReadData");
        return true;
    }
    void buttonsReset() override { note("buttonsReset"); }
    bool backgroundReadData(bool keepPictures) override {
        note(keepPictures ? "backgroundReadData(keep)" : "backgroundReadData");
        return true;
    }
    void backgroundReset() override { note("backgroundReset"); }

    void connect() {
        ExerciseNeeds& needs = the::exerciseNeeds();
        needs.sound.connect(*this);
        needs.panes.connect(*this);
        needs.links.connect(*this);
        needs.window.connect(*this);
        needs.scoreDisplay.connect(*this);
        the::exerciseSeams().page = this;
    }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;

private:
    void note(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};

class ReadDataTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        parts.connect();
    }
    // The book opened and exercise 10101 chosen.
    void start(const QString& extraKeys = {}, bool samePrefixes = false) {
        openBook(extraKeys, samePrefixes);
        choose(0x10101);
    }
    QString work(const QString& name) const { return exercise().Workdir() + name; }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray readBack(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A data file: the header, the gap to byte 1024, and the words with
    // their attribute records.
    static QByteArray dataFile(ExerciseHeaderRecord header, const QStringList& words = {}) {
        header.AntalOrd = static_cast<int16_t>(words.size());
        QByteArray bytes = header.toBytes();
        WordsBlock block;
        block.setWords(words);
        block.save(bytes);
        return bytes;
    }
    void writeData(const ExerciseHeaderRecord& header, const QStringList& words = {}) {
        write(work("data.tqx"), dataFile(header, words));
    }
    // A header of this program's version made on this screen.
    static ExerciseHeaderRecord current() {
        ExerciseHeaderRecord h;
        h.Version = 235;
        h.TextVersion = 235;
        h.DesignWidth = 12000;
        h.DesignHeight = 9000;
        return h;
    }
    static RegisterListRecord& title() { return the::registers().BookRegister.Path[3]; }

    RecordingParts parts;
};

} // namespace talvix::test
