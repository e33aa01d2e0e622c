// Three sound panels of 29 rows each laid out in the exercise window's
// place, offscreen: the first layout (every row's buttons made) and a
// layout again (the rows loaded, only placed), each beside a 16 ms frame
// and beside its peer: the same number of plain QToolButtons made, or
// moved, in one widget. Prints the times and the ratios.
#include "sound/tests/SoundPanelFakes.h"
#include "sound/windows/UCLjudpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace talvix;

constexpr int Rows = 29;
constexpr int Panels = 3;
constexpr int Buttons = Panels * (3 + 4 * Rows);
constexpr int Rounds = 15;
constexpr double FrameMs = 16.0;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Ours {
    test::PanelWorld world;
    QWidget page;
    std::unique_ptr<SoundPanelArray> panels;
    std::vector<std::unique_ptr<UCLjudpanel>> widgets;

    Ours() {
        page.resize(800, 600);
        world.text(Rows * Panels);
        world.extra = 2;
        world.panFirst = {Rows + 1, 2 * Rows + 1};
        world.panLeft = {100, 180};
        world.kerrowin.strof = 1;
        world.pitch = 180;
        page.show();
    }
    double first() {
        widgets.clear();
        panels = std::make_unique<SoundPanelArray>();
        panels->made = [this](SoundPanel& p) {
            widgets.push_back(std::make_unique<UCLjudpanel>(p, &page));
        };
        QElapsedTimer t;
        t.start();
        widgets.push_back(std::make_unique<UCLjudpanel>((*panels)[0], &page));
        test::layOut(*panels, 2);
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    }
    double again() {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Panels; ++i)
            (*panels)[i].Setup();
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    }
};

struct Peer {
    QWidget page;
    std::vector<QToolButton*> buttons;
    Peer() {
        page.resize(800, 600);
        page.show();
    }
    double first() {
        qDeleteAll(buttons);
        buttons.clear();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Buttons; ++i) {
            auto* b = new QToolButton(&page);
            b->setGeometry((i % 40) * 20, (i / 40) * 12, 20, 12);
            b->setToolTip(QStringLiteral("row %1").arg(i));
            b->show();
            buttons.push_back(b);
        }
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    }
    double again() {
        QElapsedTimer t;
        t.start();
        int i = 0;
        for (QToolButton* b : buttons) {
            b->setGeometry((i % 40) * 20 + 1, (i / 40) * 12, 20, 12);
            b->setToolTip(QStringLiteral("row %1").arg(i++));
        }
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    Ours ours;
    Peer peer;
    std::vector<double> oursFirst, oursAgain, peerFirst, peerAgain;
    for (int r = 0; r < Rounds; ++r) {
        oursFirst.push_back(ours.first());
        oursAgain.push_back(ours.again());
        peerFirst.push_back(peer.first());
        peerAgain.push_back(peer.again());
    }
    const double of = median(oursFirst), oa = median(oursAgain);
    const double pf = median(peerFirst), pa = median(peerAgain);
    std::printf("three sound panels of %d rows (%d buttons), median of %d rounds\n", Rows, Buttons,
                Rounds);
    std::printf("%-22s %10s %12s %14s %8s\n", "", "ours ms", "of a frame", "QToolButtons", "ratio");
    std::printf("%-22s %10.2f %11.0f%% %11.2f ms %8.2f\n", "first layout", of, 100 * of / FrameMs,
                pf, of / pf);
    std::printf("%-22s %10.2f %11.0f%% %11.2f ms %8.2f\n", "laid out again", oa, 100 * oa / FrameMs,
                pa, oa / pa);
    return 0;
}
