#include "core/CommandLine.h"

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
    }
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

} // namespace talvix
