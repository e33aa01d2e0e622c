#pragma once
// The book's title screen (clsBook::GetTitleIni): the program's title
// sound, then the book's title in one of two forms:
//   - a single title picture on the exercise window, with an optional
//     opening picture ("<name>0.BMP", held 2.5 s) before it and an optional
//     second picture ("<name>1.bmp") after it, each held until the start
//     button cmdaux(0) is pressed;
//   - title pages: the folders 1, 2, ... A, B, ... (hexadecimal) of the
//     resource folder, each read and drawn like an exercise page, from its
//     own folder alone (never from the marking folder of the exercise
//     prepared last, which the exercise gets back afterwards); a page
//     waits for its start button (PlayB(0) when it has buttons, else
//     cmdaux(0)), or, when its text is a single number of seconds, moves on
//     by itself after that many seconds. After the last page the exercise
//     window shows the program's picture ("#101") at half scale.
//
// Where the title comes from, in order: the book-section key TitlePicture
// (default: "title.bmp" of the exercise folder); when that gives nothing,
// the folder "Resource" of the exercise folder: its "data.tqx" sets the
// control panel's book default word, then "Resource/1" (title pages) or
// "Resource/title.bmp". In the site-configured mode a display of 256
// colours or fewer takes "titlet.bmp" of the resource folder instead, and
// title pages begin with "title0.bmp" of the resource folder on the title
// window for 4 s.
//
// A picture or page that cannot be read counts as missing. A page moves on
// by itself for at most MaxPageSeconds; a longer number makes it wait for
// the start button. Waits go by the injected clock; when the dialogs answer
// unattended (nobody at the screen) a start button counts as pressed at
// once. Nothing is written to the INI file.
//
// Picture positions are pixels: TitleX and TitleY (per cent of the screen
// width and height) times the screen's twips over twips per pixel, rounded
// half to even; button positions are twips.

#include "books/ITitleBook.h"
#include "core/ProgramParts.h"

#include <QPoint>
#include <QString>

namespace talvix {

namespace platform {
class Clock;
}

class TitleScreen {
public:
    // The longest a title page moves on by itself, in seconds.
    static constexpr double MaxPageSeconds = 300;
    // The program's picture, drawn after the last title page.
    static inline const QString ProgramPicture = QStringLiteral("#101");

    struct Parts {
        ITitleSurface& window;
        IExercise& exercise;
        ISound& sound;
        ITitleWindow& title;
        platform::Clock& clock;
    };

    TitleScreen(ITitleBook& book, const Parts& parts);

    // The whole title screen. pictRef becomes "#101"; pageFolders (in and
    // out) is true when the title is a sequence of title pages. The book's
    // Titelbild is set to the title chosen ("" for none).
    void GetTitleIni(QString& pictRef, bool& pageFolders);

    // The choice alone (the title sound not played, nothing drawn):
    // Titelbild and pageFolders as GetTitleIni leaves them.
    void chooseTitle(bool& pageFolders);

    // A picture position in pixels from per cent of the screen.
    static QPoint position(int percentX, int percentY);
    // The seconds a page moves on after, when its text is a number within
    // MaxPageSeconds; a negative value when it waits for its start button.
    static double pageSeconds(int version, int words, const QString& firstWord);

private:
    void playTitleSound();
    void showPages();
    void showPicture();
    // Waits, letting window events run, while the button is visible.
    void waitForStart(ITitleSurface::Button button);
    void closingPicture();
    QPoint titlePosition() const;

    ITitleBook& book_;
    Parts parts_;
};

} // namespace talvix
