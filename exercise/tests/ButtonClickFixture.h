#pragma once
// The page buttons' clicks and links: the book "Verbs" open with exercise
// 10101 current, the book "Grammar" beside it in the library (a real
// library's rules behind a window double), the contents tree of Verbs with
// bookmarks as the tree keeps them (8 characters, blank-padded, or shorter),
// an exercise window that keeps its controls' state and logs what the
// links change (leave state, enabled state), and doubles of the sounds, the
// media pane, the window's leaving, the text window, the reopening and the
// book's start, which log into the same list.
//   tree: 10101 "Ex 1" (no bookmark), 10102 "ONE     ", 10103 "same    ",
//         10104 "same", 10105 "two"
// A stub program (stub()) records the arguments of each start as one file
// of NUL-separated arguments in its folder (runs()).
#include "books/Library.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/page/clsLinks.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/tests/ExerciseFixture.h"
#include "tests/support/NeedsDoubles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextDocument>
#include <QThread>
#include <map>

namespace talvix::test {

// One control: it keeps what it is given.
class KeptControl : public IRecordControl {
public:
    bool Visible() const override { return visible; }
    void setVisible(bool on) override { visible = on; }
    bool Enabled() const override { return enabled; }
    void setEnabled(bool on) override { enabled = on; }
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void setLeft(int v) override { left = v; }
    void setTop(int v) override { top = v; }
    void setWidth(int v) override { width = v; }
    void setHeight(int v) override { height = v; }
    QString Caption() const override { return caption; }
    void setCaption(const QString& c) override { caption = c; }
    QString Tag() const override { return tag; }
    void setTag(const QString& t) override { tag = t; }
    QString ToolTip() const override { return tip; }
    void setToolTip(const QString& t) override { tip = t; }
    recordwindow::ControlFont Font() const override { return font; }
    void setFont(const recordwindow::ControlFont& f) override { font = f; }
    int32_t ForeColor() const override { return fore; }
    void setForeColor(int32_t c) override { fore = c; }
    int32_t BackColor() const override { return back; }
    void setBackColor(int32_t c) override { back = c; }
    recordwindow::BackStyle BackStyle() const override { return backStyle; }
    void setBackStyle(recordwindow::BackStyle s) override { backStyle = s; }
    recordwindow::BorderStyle BorderStyle() const override { return borderStyle; }
    void setBorderStyle(recordwindow::BorderStyle s) override { borderStyle = s; }
    bool AutoSize() const override { return autoSize; }
    void setAutoSize(bool on) override { autoSize = on; }
    bool WordWrap() const override { return wordWrap; }
    void setWordWrap(bool on) override { wordWrap = on; }
    QByteArray TextRTF() const override { return rtf; }
    void setTextRTF(const QByteArray& r) override { rtf = r; }
    QTextDocument* document() override { return &doc; }

    bool visible = false, enabled = true, autoSize = false, wordWrap = false;
    int left = 0, top = 0, width = 0, height = 0;
    QString caption, tag, tip;
    recordwindow::ControlFont font;
    int32_t fore = 0, back = 0;
    recordwindow::BackStyle backStyle = recordwindow::BackStyle::Opaque;
    recordwindow::BorderStyle borderStyle = recordwindow::BorderStyle::None;
    QByteArray rtf;
    QTextDocument doc;
};

// A surface that draws nothing.
class BlankSurface : public IPageSurface {
public:
    void Cls() override {}
    int32_t BackColor() const override { return 0; }
    void setBackColor(int32_t) override {}
    bool DrawTransparent(const QString&, int, int, int32_t, float, float, bool, bool, int16_t&,
                         int16_t&) override {
        return false;
    }
    bool PaintPicture(const QString&, int, int, int, int) override { return false; }
    void paint(const std::function<void(QPainter&)>&) override {}
    QImage grab(const QRect&) const override { return {}; }
    QSize sizePixels() const override { return {800, 600}; }
    float ScreenColourCount() const override { return 16777216.0f; }
    void Refresh() override {}
};

// The exercise window: its controls keep their state; the leave state and
// the enabled state are logged.
class LoggingRecordWindow : public IRecordWindow, public IRecordControlPanel {
public:
    explicit LoggingRecordWindow(QStringList& log) : log_(log) {}

    QString Caption() const override { return {}; }
    void setCaption(const QString&) override {}
    recordwindow::WindowState WindowState() const override {
        return recordwindow::WindowState::Maximized;
    }
    void setWindowState(recordwindow::WindowState) override {}
    int Width() const override { return 12000; }
    int Height() const override { return 9000; }
    void SetFocus() override {}
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool on) override {
        enabled_ = on;
        log_ << QStringLiteral("enabled %1").arg(on);
    }
    QString Tag() const override { return {}; }
    void setTag(const QString&) override {}
    IPageSurface& surface() override { return surface_; }
    void Refresh() override {}
    IRecordControl& control(recordwindow::Ctl ctl, int index = 0) override {
        return controls_[{ctl, index}];
    }
    int count(recordwindow::Ctl ctl) const override {
        int n = 1;
        while (controls_.count({ctl, n}) != 0)
            ++n;
        return n;
    }
    void Unload(recordwindow::Ctl ctl, int fromIndex) override {
        for (int i = std::max(fromIndex, 1); i < count(ctl) + 1; ++i)
            controls_.erase({ctl, i});
    }
    recordwindow::Ctl ButtonTextBox() const override { return box_; }
    void setButtonTextBox(recordwindow::Ctl box) override { box_ = box; }
    IRecordControlPanel& ControlPanel() override { return *this; }

    int avsluta() const override { return avsluta_; }
    void setAvsluta(int value) override {
        avsluta_ = value;
        log_ << QStringLiteral("avsluta %1").arg(value);
    }
    void SetKontroll() override {}
    int isPrevious() const override { return 1; }
    void setIsPrevious(int) override {}
    int isNext() const override { return 1; }
    void setIsNext(int) override {}
    int IsMultimode() const override { return 1; }
    void setIsMultimode(int) override {}
    int IsLink() const override { return 1; }
    void setIsLink(int) override {}

private:
    QStringList& log_;
    std::map<std::pair<recordwindow::Ctl, int>, KeptControl> controls_;
    BlankSurface surface_;
    recordwindow::Ctl box_ = recordwindow::Ctl::rtfBox2;
    bool enabled_ = true;
    int avsluta_ = 1;
};

// The sound service, the button sounds, the media pane, the window's
// leaving and the book's start, logged.
class ClickDoubles : public SoundDouble, public PanesDouble, public IExerciseLeaving, public IBook {
public:
    explicit ClickDoubles(QStringList& log) : log_(log) {}

    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int) override {}
    void StartPlaying(const QString& file) override { log_ << "play " + file; }
    void StopPlaying() override { log_ << "stop"; }
    QString SpecialFile(int k) const override { return QStringLiteral("Butt%1").arg(k); }
    void KaraokePlay() override { log_ << "karaoke"; }
    void Play() override { log_ << "media"; }
    bool FörsökAvsluta() override {
        log_ << "leave";
        return leaves;
    }
    bool Init() override {
        log_ << "Init " + the::system().StartLink.section;
        return starts;
    }
    void StartaUpp(bool showTitle) override {
        log_ << QStringLiteral("StartaUpp %1").arg(showTitle);
    }
    bool väljÖvning(clsLink&) override { return false; }
    bool GoToNext(bool, bool) override { return false; }
    bool ExitBook() override { return true; }
    int DontShowStat() const override { return 0; }
    QString section() const override { return the::book().section(); }

    bool leaves = true; // the exercise agrees to close
    bool starts = true; // a book starts

private:
    QStringList& log_;
};

// The library window as the links use it: its rules, loaded on first use.
class LibraryRulesOnly : public ILibraryForm {
public:
    Library& rules() override {
        if (!rules_.loaded()) rules_.Load();
        return rules_;
    }
    void ShowModal() override {}
    bool isVisible() const override { return false; }
    void Hide() override {}

private:
    Library rules_;
};

class ButtonClickTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        contents.connect();
        openBook("[Grammar]\nTitle=Grammar\nXDir1=" + folder("work") + "\nXDir2=" + folder("ex") +
                 "\nExercisedir=" + folder("cont"));
        fillTree();
        choose(0x10101);
        the::recordWindowParts().window.connect(window);
        ProgramParts& program = the::parts();
        program.sound.connect(doubles);
        program.book.connect(doubles);
        the::exerciseNeeds().sound.connect(doubles);
        the::exerciseNeeds().panes.connect(doubles);
        the::exerciseNeeds().links.connect(doubles);
        ExerciseSeams& parts = the::exerciseSeams();
        parts.leaving = &doubles;
        parts.showWindow = [this](clsKnapp&) { log << "window"; };
        parts.reopen = [this](IExerciseModel&) {
            log << "reopen";
            return true;
        };
        the::libraryParts().window.connect(library);
        the::system().StartLink = startBefore();
    }

    // The start link as the book left it before the click.
    static clsLink startBefore() { return clsLink{"VERBS", 0x10101, 7.5}; }

    void fillTree() {
        RegisterNodes& nodes = contents.model().nodes;
        const int root = nodes.add(0, "&H0X", "Verbs");
        const int chapter = nodes.add(root, "1X", "Present tense");
        const int theme = nodes.add(chapter, "101X", "Regular");
        const std::pair<int32_t, QString> exercises[] = {{0x10101, ""},
                                                         {0x10102, "ONE     "},
                                                         {0x10103, "same    "},
                                                         {0x10104, "same"},
                                                         {0x10105, "two"}};
        for (const auto& [regNr, mark] : exercises)
            nodes.setTag(nodes.add(theme, platform::vb::Hex(regNr) + "X", "Ex"), mark);
    }

    // Button i of the current exercise, made a link button.
    clsKnapp& button(int i, int16_t version, const QString& linkB, const QString& linkX,
                     const QString& help, const QString& display = {}, int32_t link = 0) {
        clsKnapp& b = *the::exercise().Knappar().PKnapp(i);
        b.setVersion(version);
        b.setLinkB(linkB);
        b.setLinkX(linkX);
        b.setHelpText(help);
        b.setDisplayText(display);
        b.setLink(link);
        return b;
    }

    // The web browser: the stub, with its own command before the address.
    void setBrowser(const QString& command) {
        platform::ini::write(the::system().Ini(), "SYSTEM", "Browser", command);
        platform::ini::clearCache();
    }

    // A stub program that records its arguments, one file per start.
    QString stub() {
        const QString path = tools.file("stub");
        QDir().mkpath(tools.file("runs"));
        tools.write("stub", "#!/bin/sh\n"
                            "out=\"$(dirname \"$0\")/runs/$$\"\n"
                            "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out.part\"; done\n"
                            ": >> \"$out.part\"\n"
                            "mv \"$out.part\" \"$out\"\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // The arguments of every finished start of the stub.
    std::vector<QStringList> runs() const {
        std::vector<QStringList> all;
        const QDir dir(tools.file("runs"));
        for (const QString& name : dir.entryList({"*"}, QDir::Files)) {
            if (name.endsWith(".part")) continue;
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            QStringList args = QString::fromUtf8(f.readAll()).split(QChar(0));
            args.removeLast(); // after the last NUL
            all.push_back(args);
        }
        return all;
    }
    // Waits (up to 10 seconds) until the stub has finished n starts.
    std::vector<QStringList> waitForRuns(size_t n) const {
        QElapsedTimer timer;
        timer.start();
        while (runs().size() < n && timer.elapsed() < 10000)
            QThread::msleep(20);
        return runs();
    }

    QStringList log;
    LoggingRecordWindow window{log};
    ClickDoubles doubles{log};
    LibraryRulesOnly library;
    IndexContents contents;
    TempDir tools;
};

} // namespace talvix::test
