// Talvix700, the main program: the real dialogs, the parts of the program
// (stand-ins where a part is not built yet), then the start procedure, which
// ends the process through the exit routine.
#include "StandInParts.h"
#include "core/Main20.h"
#include "core/QtDialogs.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    talvix::QtDialogs::install();
    talvix::app::StandInParts parts;
    parts.install();
    talvix::Main20::Main(QApplication::arguments().mid(1));
}
