// Talvix700, the main program: the command line answered, the parts of the
// program connected (Connect.cpp), and the start procedure run.
#include "Connect.h"
#include "core/CommandLine.h"
#include "core/windows/Main20.h"

#include <QApplication>
#include <optional>

int main(int argc, char** argv) {
    // Help and unknown options need no display: they are answered before Qt
    // looks for one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> code = talvix::CommandLine(arguments).answerBeforeStart())
        return *code;
    QApplication app(argc, argv);
    talvix::app::Program program; // lives until the exit routine ends the process
    talvix::app::connect(program);
    talvix::Main20::Main(QApplication::arguments().mid(1));
}
