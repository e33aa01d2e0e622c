// talvdisp32, the message display program (ProgID Talvdisp32.clsMessage).
// "/Regserver" registers it and ends; otherwise it serves the message
// display object on the session bus until told to quit.
#include "display/windows/DisplayProgram.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (talvix::display::isRegserver(app.arguments().mid(1)))
        return talvix::display::registerProgram(QCoreApplication::applicationFilePath()) ? 0 : 1;
    return talvix::display::serve();
}
