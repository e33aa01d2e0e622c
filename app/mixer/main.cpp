// mixer, the mixer program the exercise window's mixer button starts. It
// takes no arguments and reports nothing back; the program brings it to
// the front and closes it through its requests.
#include "mixer/windows/frmMixer.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return talvix::mixer::run();
}
