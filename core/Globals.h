#pragma once
// The program's single instances. Each is reached in one way, a function of
// namespace talvix::the (the::system(), the::book(), the::registers(), ...),
// declared by the part of the program that owns it (beside its class) and
// made on first use. Each one notes itself with onReset() (core/Instances.h)
// when it is made; the::reset() drops them all, newest first, and
// disconnects every link of core/Wiring.h, so that a test's fresh start is
// one call. Windows are the exception: a form is reached as Form::instance()
// and dropped with Form::unload() (core/windows/SingleForm.h), and reset()
// unloads the ones that are loaded. This header holds the program-wide
// values and the texts and message display objects.

#include "core/Instances.h"

#include <QString>
#include <cstdint>

class QObject;

namespace talvix {

class ITexts;
class IMessageDisplay;

// Program-wide values.
struct ProgramState {
    bool LoggedIn = false;        // a pupil or teacher is logged in
    bool WebMode = false;         // started to run a web package
    QString WebPackagePath;       // the web package named on the command line
    bool ScoresChanged = false;   // the pupil's work in the exercise changed
    bool ExerciseChanged = false; // the pupil has worked in the exercise
    bool KeyInProgress = false;   // a key in the answer box is being handled
    int32_t MixerTaskId = 0;      // the started mixer program, 0 when none
    // The pupil file's modification time (nanoseconds since 1970) when its
    // results were read; the pupil-file watch compares it.
    int64_t PupilFileTime = 0;
    // The punctuation set used when words are compared.
    QString Skiljetecken = QStringLiteral("\"([])-¡¿,.;?!:«»");
};

namespace the {
ProgramState& state();
// The texts object: the stand-in until one is installed.
ITexts& texts();
// Installs the texts object (owned by the caller); nullptr: the stand-in.
void setTexts(ITexts* texts);
// The message display object start-up made (core/windows/Main20.h), or
// nullptr: before start-up made it, after it was told to quit, and in
// tests that set none. The object is not owned here.
IMessageDisplay* display();
QObject* displayObject();
// object must implement IMessageDisplay; nullptr: none.
void setDisplay(QObject* object);

// Drops every instance noted, newest first, disconnects every link and
// forgets the display and texts objects; the next use makes new ones.
void reset();
} // namespace the

} // namespace talvix
