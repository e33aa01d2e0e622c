#include "app/talvix-demobook/DemoDrag.h"

#include "exercise/run/clsRattning.h"
#include "registertree/RegisterListRecord.h"

namespace talvix::demobook {

namespace {

// Help allowed: every drop is checked as it lands.
void allowHelp(ExerciseHeaderRecord& h) {
    RegisterListRecord title;
    clsRättning(h, title).setHjälp(true);
}

} // namespace

DemoPage demoPairing(const QString& name, double stamp) {
    DemoPage page = demoText(name, stamp, TextKind::Dictation);
    ExerciseHeaderRecord& h = page.header;
    h.Typ = 6;
    h.UnderTyp = 0;
    h.Upper = 300;
    h.Lower = 650;
    h.posX = 600;
    h.posY = 1200;
    allowHelp(h);
    setWords(page, {QStringLiteral("house hus"), QStringLiteral("sea hav"),
                    QStringLiteral("morning morgon"), QStringLiteral("name namn")});
    return page;
}

DemoPage demoGapMoving(const QString& name, double stamp) {
    DemoPage page = demoText(name, stamp, TextKind::GapText);
    ExerciseHeaderRecord& h = page.header;
    h.IsLuckFlytt = true;
    h.StartLuckX = 1500;
    h.StartLuckY = 3600;
    allowHelp(h);
    setWords(page, {QStringLiteral("*Good *morning *! *My name *is *Anna *."),
                    QStringLiteral("*I *live *in *a small house *near *the sea *.")});
    return page;
}

} // namespace talvix::demobook
