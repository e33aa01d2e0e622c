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
#include <optional>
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

    // True when help was asked for ("--help", "-h", "/?", "help").
    bool wantsHelp() const;
    // The arguments that are none of the program's switches and options
    // (as written).
    QStringList unknownArguments() const;
    // The options the program takes, as "--help" prints them.
    static QString usage();
    // What the program answers before it starts at all: the options on
    // stdout for help (0), or the unknown arguments and the options on
    // stderr (2); nothing for a command line it runs with.
    std::optional<int> answerBeforeStart() const;

private:
    QStringList args_;
    std::vector<std::pair<QString, QString>> options_; // name lower-cased
    QStringList switches_;                             // lower-cased
    QStringList switchArgs_;                           // the switches as written
    QString file_;
};

} // namespace talvix
