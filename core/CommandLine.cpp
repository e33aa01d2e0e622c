#include "core/CommandLine.h"

#include <cstdio>

#include <QFileInfo>

namespace talvix {

namespace {

QString dropLead(const QString& s) {
    if (s.startsWith(u'-') || s.startsWith(u'/')) return s.mid(1);
    return s;
}

bool looksLikeFile(const QString& arg) {
    const QString l = arg.toLower();
    if (l.endsWith(QStringLiteral(".tvx")) || l.endsWith(QStringLiteral(".webquill")) ||
        l.endsWith(QStringLiteral(".web")))
        return true;
    return arg.contains(u'/') && QFileInfo(arg).isFile();
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments) : args_(arguments) {
    for (const QString& raw : arguments) {
        const QString arg = raw.trimmed();
        if (arg.isEmpty()) continue;
        const int eq = arg.indexOf(u'=');
        if (eq > 0) {
            const QString name = dropLead(arg.left(eq).trimmed()).toLower();
            if (!name.isEmpty()) {
                options_.emplace_back(name, arg.mid(eq + 1).trimmed());
                continue;
            }
        }
        if (looksLikeFile(arg)) {
            if (file_.isEmpty()) file_ = arg;
            continue;
        }
        switches_ << dropLead(arg).toLower();
        switchArgs_ << raw;
    }
}

namespace {
const QStringList KnownSwitches = {QStringLiteral("debug"), QStringLiteral("logg"),
                                   QStringLiteral("regsvr"), QStringLiteral("teacher"),
                                   QStringLiteral("noteacher")};
const QStringList KnownOptions = {QStringLiteral("ini"),     QStringLiteral("homedir"),
                                  QStringLiteral("workdir"), QStringLiteral("mixer"),
                                  QStringLiteral("section"), QStringLiteral("pupilsect"),
                                  QStringLiteral("charset")};
const QStringList HelpSwitches = {QStringLiteral("-help"), QStringLiteral("help"),
                                  QStringLiteral("h"), QStringLiteral("?")};
} // namespace

bool CommandLine::wantsHelp() const {
    for (const QString& s : switches_)
        if (HelpSwitches.contains(s)) return true;
    return false;
}

QStringList CommandLine::unknownArguments() const {
    QStringList unknown;
    for (int i = 0; i < switches_.size(); ++i)
        if (!KnownSwitches.contains(switches_[i]) && !HelpSwitches.contains(switches_[i]))
            unknown << switchArgs_[i].trimmed();
    for (const QString& raw : args_) {
        const QString arg = raw.trimmed();
        const int eq = arg.indexOf(u'=');
        if (eq <= 0) continue;
        const QString name = dropLead(arg.left(eq).trimmed()).toLower();
        if (!name.isEmpty() && !KnownOptions.contains(name)) unknown << arg;
    }
    return unknown;
}

QString CommandLine::usage() {
    return QStringLiteral(
        "Usage: talvix700 [switch ...] [option=value ...] [file]\n"
        "Switches (case ignored, a leading - or / allowed):\n"
        "  DEBUG, LOGG    write the log (~/.local/state/talvix/logging.log), made anew\n"
        "  regsvr         register the installation's components without asking\n"
        "  TEACHER        start with the teacher's menus (unless NOTEACHER, here or in "
        "talvix.ini)\n"
        "  NOTEACHER      never the teacher's menus\n"
        "Options:\n"
        "  Homedir=folder the home folder (talvix.ini, site.ini); else $TALVIX_HOME,\n"
        "                 else ~/.local/share/talvix/\n"
        "  INI=file       another system INI file (\".ini\" added; in the home folder\n"
        "                 unless a full path)\n"
        "  Workdir=folder the work folder; else the SYSTEM key Workdir, else a private\n"
        "                 folder in $XDG_RUNTIME_DIR or /tmp\n"
        "  MIXER=program  the mixer program\n"
        "  section=book   open that book; PUPILSECT=register  use that pupil register\n"
        "  charset=n      the character set of the text fonts\n"
        "File: an exercise (.tvx) to open, or a web package (.webquill, .web).\n"
        "  --help         this text\n");
}

QString CommandLine::option(const QString& name) const {
    const QString n = name.toLower();
    for (const auto& [k, v] : options_)
        if (k == n) return v;
    return QString();
}

bool CommandLine::hasOption(const QString& name) const {
    const QString n = name.toLower();
    for (const auto& kv : options_)
        if (kv.first == n) return true;
    return false;
}

bool CommandLine::hasSwitch(const QString& name) const {
    return switches_.contains(name.toLower());
}

std::optional<int> CommandLine::answerBeforeStart() const {
    if (wantsHelp()) {
        std::fputs(qPrintable(usage()), stdout);
        return 0;
    }
    if (const QStringList unknown = unknownArguments(); !unknown.isEmpty()) {
        std::fprintf(stderr, "talvix700: unknown option: %s\n%s",
                     qPrintable(unknown.join(QStringLiteral(", "))), qPrintable(usage()));
        return 2;
    }
    return std::nullopt;
}

} // namespace talvix
