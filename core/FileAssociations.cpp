#include "core/FileAssociations.h"

#include "core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace talvix::FileAssociations {

namespace {

// The characters the Exec key reserves, and those escaped inside quotes.
const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
const QString EscapedInQuotes = QStringLiteral("\"`$\\");

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

bool sameContent(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.readAll() == content;
}

// True when the file was written now.
bool writeWhenDifferent(const QString& path, const QByteArray& content) {
    if (content.isEmpty() || sameContent(path, content)) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        logging::log(QStringLiteral("File associations: no folder for ") + path);
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.commit()) {
        logging::log(QStringLiteral("File associations: not written ") + path);
        return false;
    }
    logging::log(QStringLiteral("File associations: wrote ") + path);
    return true;
}

void runTool(const QString& name, const QString& folder) {
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) return;
    QProcess p;
    p.setProgram(tool);
    p.setArguments({folder});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForFinished(ToolTimeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    logging::log(QStringLiteral("File associations: %1 ended with %2").arg(name).arg(p.exitCode()));
}

} // namespace

QString dataHome() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString desktopEntryPath() {
    return dataHome() + QStringLiteral("/applications/talvix700.desktop");
}

QString mimePackagePath() {
    return dataHome() + QStringLiteral("/mime/packages/talvix.xml");
}

QString execArgument(const QString& program) {
    QString arg = program;
    const bool reserved =
        std::any_of(program.begin(), program.end(), [](QChar c) { return Reserved.contains(c); });
    if (reserved) {
        QString quoted;
        for (const QChar c : program) {
            if (EscapedInQuotes.contains(c)) quoted += u'\\';
            quoted += c;
        }
        arg = u'"' + quoted + u'"';
    }
    arg.replace(u'%', QStringLiteral("%%"));
    arg.replace(u'\\', QStringLiteral("\\\\")); // the string escape comes on top
    return arg;
}

QByteArray desktopEntry(const QString& program, const QString& icon) {
    if (program.isEmpty() || hasControlCharacter(program)) return {};
    QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Talvix\n"
                       "Comment=A language-learning environment for schools\n"
                       "Exec=%1 %f\n"
                       "Terminal=false\n"
                       "Categories=Education;Languages;\n"
                       "MimeType=%2;%3;\n")
            .arg(execArgument(program), QLatin1String(ExerciseType), QLatin1String(WebPackageType));
    // A string value: only the escapes of the format (\\, \n, \t, \r, \s).
    if (!icon.isEmpty() && !hasControlCharacter(icon) && QDir::isAbsolutePath(icon))
        text +=
            QStringLiteral("Icon=%1\n").arg(QString(icon).replace(u'\\', QStringLiteral("\\\\")));
    return text.toUtf8();
}

QByteArray mimePackage() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>Talvix exercise</comment>\n"
               "    <glob pattern=\"*.tvx\"/>\n"
               "  </mime-type>\n"
               "  <mime-type type=\"%2\">\n"
               "    <comment>Talvix web package</comment>\n"
               "    <glob pattern=\"*.webquill\"/>\n"
               "    <glob pattern=\"*.web\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QLatin1String(ExerciseType), QLatin1String(WebPackageType))
        .toUtf8();
}

Changes Register(const QString& program, const QString& icon) {
    Changes changes;
    const QByteArray entry = desktopEntry(QFileInfo(program).absoluteFilePath(), icon);
    if (entry.isEmpty()) logging::log(QStringLiteral("File associations: unusable program path"));
    changes.desktopEntry = writeWhenDifferent(desktopEntryPath(), entry);
    changes.mimePackage = writeWhenDifferent(mimePackagePath(), mimePackage());
    if (changes.mimePackage)
        runTool(QStringLiteral("update-mime-database"), dataHome() + QStringLiteral("/mime"));
    if (changes.desktopEntry)
        runTool(QStringLiteral("update-desktop-database"),
                dataHome() + QStringLiteral("/applications"));
    return changes;
}

} // namespace talvix::FileAssociations
