#pragma once
// The settings files of the exercise window's two panes, browser.tvx (the
// web-browser pane) and MediaPlayer.tvx (the media-player pane), and where
// a pane's frame and its control go on the page.
//
// Both files are binary, packed, little-endian, read strictly in sequence:
//
// browser.tvx                           MediaPlayer.tvx
//   i16  version (Brusversion)            i16  version (PlayerVersion)
//   f32  Left, Top, Width, height         f32  Left, Top, Width, height
//   i16  region count (more than 10       i16  CutLeft, CutOver, CutRight,
//        are cut to 10 when read)              CutUnder
//   i32  L, then L bytes: startadress     i16  Visa
//   per region: i32 length, the bytes     i32  L, then L bytes: MediaFiles
//   i16  Visa                             i16  StrechToFit, uiMode, AutoStart
//   -- only when the version is above 223:
//   i16  AllowInSite
//   i16  CutRight, CutUnder, CutOver, CutLeft
//   i16  AllowNewWindow
//
// Texts are one byte per character (Windows-1252). A field the file does
// not reach keeps the value it had (older versions end early). A text
// length of 10000 or more marks a damaged file: the pane goes off and
// nothing more is read. A text length that runs past the end of the file
// is a fault: the reader stops there and says so (Overrun).

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace talvix {

// The fields of browser.tvx.
struct BrowserSettings {
    static constexpr int MaxRegions = 10;
    static constexpr int16_t CropVersion = 224; // the first with the crops and flags
    int16_t Brusversion = 0;
    float Left = 0.1f;
    float Top = 0.1f;
    float Width = 0.6f;
    float height = 0.6f;
    QString startadress;
    int16_t regionCount = 0;
    std::array<QString, MaxRegions> regions{}; // regions 1 to 10
    int16_t Visa = 0;
    int16_t AllowInSite = 0;
    int16_t CutRight = 0;
    int16_t CutUnder = 0;
    int16_t CutOver = 0;
    int16_t CutLeft = 0;
    int16_t AllowNewWindow = 0;
};

// The fields of MediaPlayer.tvx.
struct MediaPlayerSettings {
    int16_t PlayerVersion = 0;
    float Left = 0.1f;
    float Top = 0.1f;
    float Width = 0.6f;
    float height = 0.6f;
    int16_t CutLeft = 0;
    int16_t CutOver = 0;
    int16_t CutRight = 0;
    int16_t CutUnder = 0;
    int16_t Visa = 0;
    QString MediaFiles;
    int16_t StrechToFit = 0;
    int16_t uiMode = 0;
    int16_t AutoStart = 0;
};

namespace panefiles {

// A text length at or above this marks a damaged file.
constexpr int32_t TextLengthBound = 10000;

enum class ReadResult {
    Read,    // read to the end or to where the file ends
    Damaged, // a text length of TextLengthBound or more: the pane is off
    Overrun, // a text length runs past the end of the file
};

// Reads bytes over settings; what the bytes do not reach is kept. Damaged
// sets Visa to 0 (and the browser's start address to "A", its regions to
// none); Overrun sets Visa to 0.
ReadResult readBrowser(const QByteArray& bytes, BrowserSettings& settings);
ReadResult readMediaPlayer(const QByteArray& bytes, MediaPlayerSettings& settings);

// The bytes of the whole file (the regions 1 to the region count).
QByteArray browserBytes(const BrowserSettings& settings);
QByteArray mediaPlayerBytes(const MediaPlayerSettings& settings);

// Writes bytes over the start of old: a longer old file keeps its end.
QByteArray overStart(const QByteArray& old, const QByteArray& bytes);

// A rectangle in twips.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Where a pane goes on a page of pageWidth x pageHeight twips: its frame
// shows the pane's rectangle less the crops (thousandths of the page), and
// the control inside the frame is moved so that the cropped margins lie
// outside it.
struct Placement {
    Rect frame;
    Rect control; // relative to the frame
    bool operator==(const Placement&) const = default;
};
Placement place(float left, float top, float width, float height, int16_t cutLeft, int16_t cutOver,
                int16_t cutRight, int16_t cutUnder, float pageWidth, float pageHeight);

} // namespace panefiles
} // namespace talvix
