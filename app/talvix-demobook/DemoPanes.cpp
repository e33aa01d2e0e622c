#include "app/talvix-demobook/DemoPanes.h"

#include "core/clsSystem.h"
#include "sound/PaneFiles.h"
#include "sound/WaveFile.h"

#include <QtEndian>
#include <cmath>
#include <numbers>

namespace talvix::demobook {

namespace {

constexpr int16_t True = -1;
constexpr int Rate = 22050; // the program's wave format

const QByteArray HotelPage = QByteArrayLiteral(
    "<html><body style=\"font-family: Arial\"><h2>Hotel Bellevue</h2>"
    "<p>Welcome! We have <a href=\"rooms.html\">rooms</a> for one and for two.</p>"
    "<p>Our <a href=\"https://www.example.com/\">booking site</a> is on the Internet.</p>"
    "</body></html>");
const QByteArray RoomsPage = QByteArrayLiteral(
    "<html><body style=\"font-family: Arial\"><h2>Our rooms</h2>"
    "<ul><li>A single room: 60 euros a night</li><li>A double room: 90 euros a night</li></ul>"
    "<p><a href=\"hotel.html\">Back</a></p></body></html>");

// A tune of a few rising notes, a second and a half in all.
QByteArray tune() {
    const double notes[] = {392, 440, 494, 523};
    const int perNote = Rate * 3 / 8;
    QByteArray samples(qsizetype(std::size(notes)) * perNote * 2, '\0');
    int at = 0;
    for (double hz : notes) {
        for (int i = 0; i < perNote; ++i, ++at) {
            const double fade = std::min(1.0, (perNote - i) / 2000.0);
            const double v = 9000 * fade * std::sin(2 * std::numbers::pi * hz * i / Rate);
            qToLittleEndian(static_cast<int16_t>(v), samples.data() + 2 * at);
        }
    }
    return sound::waveHeader(uint32_t(samples.size())) + samples;
}

} // namespace

DemoPage demoBrowser(const QString& name, double stamp) {
    DemoPage page = demoText(name, stamp, TextKind::Dictation);
    page.header.Browser = True;
    BrowserSettings s;
    s.Brusversion = clsSystem::ProgramVersion;
    s.Left = 0.1f;
    s.Top = 0.5f;
    s.Width = 0.55f;
    s.height = 0.36f;
    s.startadress = QStringLiteral("$hotel.html");
    s.Visa = True;
    page.files = {{QStringLiteral("browser.tvx"), panefiles::browserBytes(s)},
                  {QStringLiteral("hotel.html"), HotelPage},
                  {QStringLiteral("rooms.html"), RoomsPage}};
    return page;
}

DemoPage demoMedia(const QString& name, double stamp) {
    DemoPage page = demoText(name, stamp, TextKind::GapText);
    page.header.MediaActive = True;
    MediaPlayerSettings s;
    s.PlayerVersion = clsSystem::ProgramVersion;
    s.Left = 0.1f;
    s.Top = 0.5f;
    s.Width = 0.4f;
    s.height = 0.12f;
    s.Visa = True;
    s.MediaFiles = QStringLiteral("tone.wav");
    s.uiMode = 2; // full: play, stop and the position bar
    page.files = {{QStringLiteral("MediaPlayer.tvx"), panefiles::mediaPlayerBytes(s)},
                  {QStringLiteral("tone.wav"), tune()}};
    return page;
}

} // namespace talvix::demobook
