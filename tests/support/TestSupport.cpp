#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvix::test {

TempDir::TempDir() {
    dir_.setAutoRemove(true);
}

QString TempDir::write(const QString& name, const QByteArray& bytes) const {
    const QString p = file(name);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return p;
}

QByteArray TempDir::read(const QString& name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TestClock::TestClock(const QDateTime& start) : now_(start) {
    platform::Clock::install(this);
}
TestClock::~TestClock() {
    platform::Clock::install(nullptr);
}

double TestClock::timer() const {
    return now_.time().msecsSinceStartOfDay() / 1000.0;
}

void TestClock::sleep(double seconds, bool doEvents) {
    if (doEvents) ++events_;
    advance(seconds);
    slept_ += seconds;
}

void TestClock::advance(double seconds) {
    now_ = now_.addMSecs(static_cast<qint64>(seconds * 1000.0 + 0.5));
    mono_ += seconds;
}

ScriptedDialogs::ScriptedDialogs() {
    platform::UserDialogs::install(this);
}
ScriptedDialogs::~ScriptedDialogs() {
    platform::UserDialogs::install(nullptr);
}

std::vector<int> ScriptedDialogs::textNumbers() const {
    std::vector<int> out;
    for (const auto& s : shown_)
        if (s.textNumber) out.push_back(s.textNumber);
    return out;
}

bool ScriptedDialogs::showedText(int number) const {
    for (const auto& s : shown_)
        if (s.textNumber == number) return true;
    return false;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next() {
    if (answers_.empty()) return std::nullopt;
    std::optional<Answer> a(std::move(answers_.front()));
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::nextText(const QString& kind, const platform::Prompt& p) {
    shown_.push_back({kind, p.text, p.textNumber, {}, 0});
    auto a = next();
    if (!a) return std::nullopt;
    if (auto* s = std::get_if<QString>(&*a)) return *s;
    return std::nullopt;
}

int ScriptedDialogs::msgBox(const platform::Prompt& p, int buttons, const QString&) {
    shown_.push_back({"msgBox", p.text, p.textNumber, {}, buttons});
    auto a = next();
    if (a)
        if (auto* i = std::get_if<int>(&*a)) return *i;
    switch (buttons & 7) {
    case platform::mb::YesNo:
    case platform::mb::YesNoCancel:
        return platform::mb::Yes;
    case platform::mb::RetryCancel:
        return platform::mb::Retry;
    case platform::mb::AbortRetryIgnore:
        return platform::mb::Abort;
    default:
        return platform::mb::OK;
    }
}

std::optional<QString> ScriptedDialogs::inputBox(const platform::Prompt& p, const QString&,
                                                 const QString&, bool) {
    return nextText("inputBox", p);
}

int ScriptedDialogs::message(const platform::Prompt& p, const QStringList& buttons) {
    shown_.push_back({"message", p.text, p.textNumber, buttons, 0});
    auto a = next();
    if (a)
        if (auto* i = std::get_if<int>(&*a)) return *i;
    return 1;
}

std::optional<QString> ScriptedDialogs::codeWord(const platform::Prompt& p,
                                                 const QStringList& buttons) {
    auto r = nextText("codeWord", p);
    shown_.back().buttons = buttons;
    return r;
}

std::optional<QString> ScriptedDialogs::chooseFile(platform::FileDialogKind, const QString& title,
                                                   const QString&, const QString&) {
    return nextText("file", platform::Prompt(title));
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString& title, const QString&) {
    return nextText("folder", platform::Prompt(title));
}

std::optional<QString> ScriptedDialogs::choosePrinter(const QString& title) {
    return nextText("printer", platform::Prompt(title));
}

} // namespace talvix::test
