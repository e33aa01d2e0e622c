#pragma once
// The main program's command line.
//
// Each argument is one option: "name=value" (the name with a leading "-" or
// "/" dropped, compared without regard to case; the value kept as written,
// so a path holding "-" stays whole), a switch ("-DEBUG", "/TEACHER",
// "LOGG"), or a file to open (an argument naming an existing file, or ending
// in ".tvx", ".webquill" or ".web").

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace talvix {

class CommandLine {
public:
    CommandLine() = default;
    explicit CommandLine(const QStringList& arguments); // without the program name

    // The value of name=value; "" when absent.
    QString option(const QString& name) const;
    bool hasOption(const QString& name) const;
    // True when the switch was given (case ignored).
    bool hasSwitch(const QString& name) const;
    // The file named on the command line ("" when none).
    QString file() const { return file_; }
    const QStringList& arguments() const { return args_; }

private:
    QStringList args_;
    std::vector<std::pair<QString, QString>> options_; // name lower-cased
    QStringList switches_;                             // lower-cased
    QString file_;
};

} // namespace talvix
