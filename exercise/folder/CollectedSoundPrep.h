#pragma once
// Turns an exercise's collected sound back into its wave files when the
// work folder is prepared: "assembly.mp3" is decoded to "assembly.wav"
// (an "assembly.wav" already there is kept and not decoded again), which
// is cut along "assembly.lst" into the files the list names (sound/
// CollectedSound.h). The three files stay in the work folder; the parts
// replace files of the same names. While it works the message display
// shows "Förbereder ljudet".
//
// Nothing happens unless the work folder holds both "assembly.mp3" and
// "assembly.lst" (names in any letter case).

#include <QString>

namespace talvix {

// workdir ends with "/". False after a message: the MP3 file gave no wave
// file (text 4700), or the split refused the list or the collected file or
// could not write a part (its message, no file changed by a refusal).
// True otherwise, also when there is no collected sound.
bool prepareCollectedSound(const QString& workdir);

} // namespace talvix
