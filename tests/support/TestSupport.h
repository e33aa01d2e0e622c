#pragma once
// Shared helpers for the tests: a temporary folder, a test clock, scripted
// dialogs and small file helpers.

#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cctype>
#include <deque>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

// GoogleTest prints QStrings in failure messages and accepts them after <<.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace talvix::test {

// The name of a table row for INSTANTIATE_TEST_SUITE_P (test::RowName() as
// the last argument): the row's name field, every character GoogleTest does
// not take in a name ([A-Za-z0-9_]) made "_".
struct RowName {
    template <typename Info> std::string operator()(const Info& info) const {
        std::string name(info.param.name);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

// A fresh folder removed with the object. path() ends with "/".
class TempDir {
public:
    TempDir();
    QString path() const { return dir_.path() + "/"; }
    QString file(const QString& name) const { return path() + name; }
    // Writes bytes to a file below the folder (making folders), returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// A clock that only moves when told to, or when the code waits on it.
class TestClock : public platform::Clock {
public:
    explicit TestClock(const QDateTime& start = QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    ~TestClock() override;

    QDateTime now() const override { return now_; }
    double timer() const override;
    double monotonic() const override { return mono_; }
    void sleep(double seconds, bool doEvents) override;
    void processEvents() override { ++events_; }

    void advance(double seconds);
    void set(const QDateTime& t) { now_ = t; }
    double slept() const { return slept_; } // total seconds waited
    int eventRuns() const { return events_; }

private:
    QDateTime now_;
    double mono_ = 1000.0;
    double slept_ = 0;
    int events_ = 0;
};

// Dialogs that answer from a script and record every prompt shown.
// Each answer is used once, in order; with no answer left a message box
// gives its first button, an input box cancel, the message form button 1.
class ScriptedDialogs : public platform::UserDialogs {
public:
    struct Shown {
        QString kind; // "msgBox", "inputBox", "message", "codeWord", "file", "folder", "printer"
        QString text;
        int textNumber = 0;
        QStringList buttons;
        int style = 0; // message-box buttons/icons
    };
    using Answer = std::variant<int, QString, std::nullopt_t>;

    ScriptedDialogs();           // installs itself
    ~ScriptedDialogs() override; // uninstalls

    ScriptedDialogs& answer(int button) {
        answers_.push_back(button);
        return *this;
    }
    ScriptedDialogs& answer(const QString& text) {
        answers_.push_back(text);
        return *this;
    }
    ScriptedDialogs& cancel() {
        answers_.push_back(std::nullopt);
        return *this;
    }

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<int> textNumbers() const;
    bool showedText(int number) const;
    int answersLeft() const { return static_cast<int>(answers_.size()); }
    void clear() {
        shown_.clear();
        answers_.clear();
    }

    int msgBox(const platform::Prompt& p, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const platform::Prompt& p, const QString& title,
                                    const QString& def, bool masked) override;
    int message(const platform::Prompt& p, const QStringList& buttons) override;
    std::optional<QString> codeWord(const platform::Prompt& p, const QStringList& buttons) override;
    std::optional<QString> chooseFile(platform::FileDialogKind kind, const QString& title,
                                      const QString& filter, const QString& initial) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& initial) override;
    std::optional<QString> choosePrinter(const QString& title) override;

private:
    std::optional<Answer> next();
    std::optional<QString> nextText(const QString& kind, const platform::Prompt& p);
    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
};

} // namespace talvix::test
