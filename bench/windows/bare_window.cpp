// The yardstick of the start-up benchmark (startup_bench): a bare Qt
// widgets program that shows one window, prints "title shown <ns>" (the
// steady clock, CLOCK_MONOTONIC) the way talvix700 does under
// TALVIX_STARTUP_PROBE=1, and ends.
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(520, 320);
    window.show();
    window.repaint();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("title shown %lld\n",
                static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
    return 0;
}
