#pragma once
// The steps of saving the pupil's work (ClsStudent::SaveDataFiles) that
// reach outside the pupil's files: the pupil's recording of a line in the
// work folder, its MP3 encoding, and the exercise window's answer box and
// input. The program's are the sound service's and the exercise window's;
// tests put their own in their place and restore them with
// saveSteps() = SaveSteps::program().

#include <QString>
#include <functional>

namespace talvix::pupildata {

struct SaveSteps {
    // The pupil's recording of line n (from 0) in the work folder, found
    // as wave or MP3 ("" or a missing file: no recording).
    std::function<QString(int line)> recording;
    // Encodes the wave file to MP3 beside it, replacing an older one; the
    // MP3 file's name, "" when it could not be encoded.
    std::function<QString(const QString& wave)> encode;
    // The exercise window's answer box hidden; its input on or off.
    std::function<void()> hideAnswerBox;
    std::function<void(bool)> enableWindow;

    static SaveSteps program();
};

SaveSteps& saveSteps();

} // namespace talvix::pupildata
