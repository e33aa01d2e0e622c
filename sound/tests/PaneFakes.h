#pragma once
// Fakes of what the panes need (sound/PaneNeeds.h): the exercise's work
// folder and header flags, and a window whose frames and controls keep a
// log of what was asked of them.

#include "sound/PaneNeeds.h"
#include "tests/support/FreshHome.h"

#include <QStringList>
#include <map>
#include <memory>

namespace talvix::test {

struct FakePaneExercise : IPaneExercise {
    QString work;
    int16_t browser = 0;
    int16_t media = 0;
    QString Workdir() const override { return work; }
    int16_t browserFlag() const override { return browser; }
    void setBrowserFlag(int16_t flag) override { browser = flag; }
    int16_t mediaFlag() const override { return media; }
    void setMediaFlag(int16_t flag) override { media = flag; }
};

struct FakeControl {
    bool visible = false;
    int left = 0, top = 0, width = 0, height = 0;
    QStringList log;
};

struct FakeWeb : IWebControl, FakeControl {
    void setVisible(bool on) override { visible = on; }
    void Move(int l, int t, int w, int h) override { left = l, top = t, width = w, height = h; }
    void Navigate2(const QString& a) override { log << "Navigate2 " + a; }
    void Navigate(const QString& a) override { log << "Navigate " + a; }
    void Goback() override { log << "Goback"; }
    void GoForward() override { log << "GoForward"; }
};

struct FakeMedia : IMediaControl, FakeControl {
    QString url;
    int mode = -1;
    bool autoStart = false;
    bool stretch = false;
    double length = 12.5;
    double position = 0;
    void setVisible(bool on) override { visible = on; }
    void Move(int l, int t, int w, int h) override { left = l, top = t, width = w, height = h; }
    void setURL(const QString& file) override {
        url = file;
        log << "URL " + file;
    }
    QString URL() const override { return url; }
    void setAutoStart(bool on) override { autoStart = on; }
    void setUiMode(UiMode m) override { mode = static_cast<int>(m); }
    void setStretchToFit(bool on) override { stretch = on; }
    double duration() const override { return url.isEmpty() ? -1 : length; }
    double currentPosition() const override { return position; }
    void setCurrentPosition(double s) override {
        position = s;
        log << QString("position %1").arg(s);
    }
    void Play() override { log << "Play"; }
    void Stop() override { log << "Stop"; }
};

struct FakePaneWindow : IPaneWindow {
    std::map<int, FakeControl> frames;
    std::unique_ptr<FakeWeb> web;
    std::unique_ptr<FakeMedia> media;
    int webMade = 0;
    int mediaMade = 0;
    int timerStarts = 0;
    void setFrameVisible(Frame f, bool on) override { frames[f].visible = on; }
    void moveFrame(Frame f, int l, int t, int w, int h) override {
        FakeControl& c = frames[f];
        c.left = l, c.top = t, c.width = w, c.height = h;
    }
    IWebControl* BrowsTalv() override { return web.get(); }
    IWebControl& addBrowsTalv() override {
        ++webMade;
        web = std::make_unique<FakeWeb>();
        return *web;
    }
    IMediaControl* MPlayerCtl() override { return media.get(); }
    IMediaControl& addMPlayerCtl() override {
        ++mediaMade;
        media = std::make_unique<FakeMedia>();
        return *media;
    }
    void startStopTimer() override { ++timerStarts; }
};

// A fresh home with the fakes connected: a work folder of its own and both
// header flags on.
class PaneFixture : public FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        exercise.work = work.path();
        exercise.browser = -1;
        exercise.media = -1;
        the::paneNeeds().exercise.connect(exercise);
        the::paneNeeds().window.connect(window);
    }
    TempDir work;
    FakePaneExercise exercise;
    FakePaneWindow window;
    ScriptedDialogs dialogs;
};

} // namespace talvix::test
