#pragma once
// Main20: the start procedure of the main program: the initialisation, the
// title window, the log-in loop and the book loop, and the one way out
// through the exit routine. The program services above core are reached
// through core/ProgramParts.h (the::parts()), which the program connects
// before Main runs.
//
// Start-up (InitProgram), step by step, with the hourglass shown:
//   wiring       every link of core/Wiring.h must be connected, the user
//                dialogs installed and every program row of the component
//                loader given its creator (the display program's:
//                MessageDisplayProxy); otherwise one message names what is
//                missing and the program ends.
//   scale        SetScreenScale(0, 0) against the real screen.
//   logging      the system settings take the command line (clsSystem.Init:
//                DEBUG or LOGG starts the log; the home folder, the system
//                INI file, the site file and the language key are read);
//                with regsvr every component of the loader's table is
//                registered again from the installation's folders.
//   texts        the texts object (loader row 0) becomes the::texts() and
//                loads the SYSTEM key language (default the site's first
//                language; an unknown name falls back to that default).
//   screen check a screen below 760 x 570 pixels shows text 4500 and ends
//                the program.
//   display      the message display object (loader row 1, made by the
//                display creator) becomes the::display(). clsGeneral's
//                message and input boxes hide its instruction window
//                meanwhile; the FTP wrappers hand it on as Mess. The title
//                window does not wait for the display program: it is shown
//                first and stays up through the rest of start-up (while the
//                program starts, events other than user input run).
//   links        the intonation display's link ("Kerrowin") and the
//                speech analysis's link ("Oxmere") get their licence flags;
//                the speech-analysis component (loader row 4) is made and
//                shown in the system information window. The intonation
//                library is made when it is first used.
//   punctuation  the program's punctuation set (ProgramState::Skiljetecken).
//   windows      the message form, and the exercise window loaded maximised
//                with its panels (it also refreshes its captions after a
//                language change).
//   settings     the work folder is made, the file associations of the
//                program's own files are registered (core/FileAssociations.h),
//                teacher mode is set from the command line (TEACHER, unless
//                NOTEACHER or the SYSTEM key NOTEACHER is True), and the start
//                link and web mode are read from the command line
//                (ReadStartLink).
//   designer     in teacher mode (authors work there) the outside exercise
//                designer (loader row 5) is made and handed the objects of
//                ProgramParts::designer as DBook, DExercise, DBrowser,
//                DMPlayer, DKerrowinconn and DOxmereconn.
// Main then shows the title window for 2.0 seconds and runs the loops.
// With TALVIX_STARTUP_PROBE=1 in the environment (the start-up benchmark,
// bench/startup_bench.cpp) it prints "title shown <ns>" (the steady clock,
// CLOCK_MONOTONIC) on standard output when the title window is first
// shown, shows it for no time at the title step and ends through the exit
// routine instead.
//
// Command line (core/CommandLine.h): section (the book to open: the start
// link's section) and a file: a name ending in ".tvx" is an exercise's list
// file, whose hexadecimal name is the start link's RegNr and whose folder,
// unless section is given, picks the book whose Exercisedrive/Exercisedir
// keys name it; a name ending in ".webquill" or ".web" runs that web package
// (web mode, ProgramState::WebPackagePath, absolute). The other options are
// read where they are used: Homedir, Workdir, INI and MIXER by clsSystem,
// PUPILSECT by the pupil register, charset by the exercise.
//
// Screen scale. SetScreenScale(x, y) takes the design size of the layout in
// twips; 0 for either takes the program's own design size, 12000 x 9000
// twips (800 x 600 pixels at 15 twips a pixel). Against the real screen of
// W x H pixels (15 twips a pixel):
//   ws = 15 W / x,  hs = 15 H / y         the layout factors
//   ScreenScaleX(0) = 12000 ws,  ScreenScaleY(0) = 9000 hs
//   clsBasicData: sw, sh = those, rounded (so ws = sw / 12000 and
//   hs = sh / 9000); wspix = W / 800, hspix = H / 600; space = 50 ws.
// With the design size on a screen of the design size every factor is 1 and
// sw x sh is 12000 x 9000; with 0, 0 on a larger screen sw x sh is the
// screen's own size in twips. sw and sh are 16-bit: above 32767 twips
// (2184 pixels) clsBasicData keeps 32767, while ScreenScaleX/Y keep the
// exact values.
//
// The log-in loop (each pass a change of user; LoggedIn is cleared first):
// SelectPup; then Supervisor: GoTracking and Supervisor cleared; else
// Administrator: the register administration window shown, window events
// run while Supervisor stays set, Administrator cleared; else the pupil
// log-in (anmälan2). Not logged in afterwards: the pupil register's tree
// window is unloaded and the pass repeats. Then the exercise window is reset
// and the book loop runs; the whole repeats while TeacherMenus is set.
//
// The book loop: Init (false leaves the loop); StartaUpp(not Designer);
// Designer set: GoDesigner; otherwise the exercise loop: väljÖvning with the
// start link (false empties the link's section); true: BytNSetup, and when
// that opened the exercise the control panel's avsluta is set to 1 and
// window events run (0.05 s slices on the program's clock) while it stays
// 1 (while the dialogs answer unattended nobody can change it: the exercise
// is left at once and the link's section emptied, which ends the exercise
// loop); when it failed, GoToNext(False, False) if DontShowStat is not 0, else
// the link's RegNr and StatID become 0. The exercise loop goes on while the
// link's section is the open book's (case ignored, never when empty). After
// a book: RemoveWorkdir, and NoOptions leaves the book loop.
//
// The exit routine's steps (core/Exit.h) are filled in at the start of
// InitProgram: the instruction window hidden, the net objects closed, the
// pupil register's data sent, the display program told to quit (the display
// object is not used after that), the mixer closed (a polite terminate of
// ProgramState::MixerTaskId, only when that process runs the program's own
// mixer file), the exercise work folder removed, the process ended.
//
// Failures are shown where they happen; a start-up step that cannot go on
// ends the program through the exit routine.

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace talvix::Main20 {

inline constexpr int MinScreenWidth = 760;  // pixels
inline constexpr int MinScreenHeight = 570; // pixels
inline constexpr double TitleSeconds = 2.0;
inline constexpr double WaitSlice = 0.05; // seconds between event runs in the waits

// The component loader's rows that start-up uses.
enum Row : int {
    TextsRow = 0,
    DisplayRow = 1,
    IntonationRow = 3,
    AnalysisRow = 4,
    DesignerRow = 5
};

// The whole run: start-up, title window, loops, exit. Does not return.
[[noreturn]] void Main(const QStringList& arguments);
// The start-up steps above (arguments without the program name).
void InitProgram(const QStringList& arguments);
// The log-in and book loops; returns when the program is to end. A part
// that is not connected ends the program with a message naming it.
void RunLoops();

void SetScreenScale(float x, float y);
// The screen's width and height in twips as the program scales to them
// (index 0; any other index gives 0).
float ScreenScaleX(int index = 0);
float ScreenScaleY(int index = 0);

// The command line's start link, web mode and web package (see above).
void ReadStartLink();

// What start-up made; kept for the whole run (the loader owns the objects;
// the::reset() forgets them, the seams and the screen scale).
struct StartupObjects {
    QObject* texts = nullptr;
    QObject* analysis = nullptr;   // the speech-analysis component
    QObject* designer = nullptr;   // teacher mode only
    bool KerrowinScopeLic = false; // the intonation link's licence flag
    bool OxmereScopeLic = false;   // the speech-analysis link's licence flag
};
StartupObjects& objects();

// What tests replace.
struct Seams {
    // The real screen in pixels (default: the primary screen; 800 x 600
    // without one).
    std::function<QSize()> screenSize;
    // Told the name of each start-up step as it begins (the names above).
    std::function<void(const QString&)> step;
    // The program registered for the program's own files (default: this
    // program).
    QString programPath;
};
Seams& seams();

} // namespace talvix::Main20
