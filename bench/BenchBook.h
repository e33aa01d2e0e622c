#pragma once
// The book "Bench" of the exercise benchmarks in a temporary home folder:
// its section in talvix.ini (work, exercise and contents folders below the
// home), a register of one chapter, one theme and exercise 10101 (named as
// the benchmark names it), and the exercise's empty storage folder. The
// book's screen scale is left alone.
#include "books/BookIni.h"
#include "core/Globals.h"
#include "core/clsSystem.h"
#include "platform/Ini.h"
#include "registertree/tests/RegisterFixture.h"

#include <QDir>
#include <QFile>

namespace talvix::bench {

struct SameScreen : IBookScreen {
    void SetScreenScale(float, float) override {}
};

// Makes the book in home (ending in "/") and the home the program's; the
// storage folder of 10101 is home & "ex/10101/".
inline void writeBenchBook(const QString& home, const QString& exerciseName) {
    the::system().Init({"Homedir=" + home});
    QFile ini(home + "talvix.ini");
    ini.open(QIODevice::WriteOnly);
    ini.write(QString("[Bench]\r\nXDir1=%1work/\r\nXDir2=%1ex/\r\nExercisedir=%1cont/\r\n")
                  .arg(home)
                  .toLatin1());
    ini.close();
    platform::ini::clearCache();
    test::writeRegister(
        home + "cont/", ".Tvx",
        {0, "Bench", {{1, "Chapter", {{0x101, "Theme", {{0x10101, exerciseName}}}}}}});
    QDir().mkpath(home + "ex/10101");
}

} // namespace talvix::bench
