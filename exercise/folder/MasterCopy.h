#pragma once
// MasterCopy: brings the book's stored copy of the current exercise up to
// date with its work folder after an edit (clsExercise::UpDateMaster). The
// program itself never calls it; the outside exercise designer does, after
// it has saved the exercise.
//
// A book with a marking folder (KORRDIR) takes the edited files there and
// leaves its master copy alone: the marking folder is made or emptied, then
// every work file is copied in except sound files (".wav", ".mp3") and
// pictures (".bmp") that the master folder holds unchanged (same time to
// the second and same length); a picture the master lacks is new and goes
// in.
//
// Any other book updates its master folder (Xdir2), after a question for
// each kind of change (the message form with OK and Cancel):
// - the master's "data.tqx" changed since the exercise was collected
//   (FileTime) asks text 3207 first; not asked when the work folder is the
//   master folder itself, which every save of the exercise changes;
// - files the work folder no longer has are erased (text 3208, the names,
//   text 3210);
// - files whose time differs, to the second, are replaced (text 3209, the
//   names, text 3210);
// - files the master lacks are added without a question.
// For a book kept on the book server each erasure is queued as a deletion
// and each replaced or added file as an upload, to the server folder
// Interpath & Hex(RegNr). Afterwards the collection time is the master's
// "data.tqx"'s and the exercise's node in the contents window shows the
// image of an exercise whose folder exists. The folder list file
// "TalvLog.dat" is the transfer library's: it is never erased, replaced,
// added or sent here. The folders may hold any number of files.
//
// Either way UpDated is false afterwards and, for a book on the book server
// that sends at once (IntSendAlways), the queue is sent (text 3212).
//
// Failures: a Cancel gives false and leaves what was already done. A folder
// that cannot be made (text 2714), a file that cannot be copied (text 3217)
// or deleted (text 4527), each naming the folder or file, stops the update
// with false; what was done before it stays done. A transfer failure is
// reported by the sending itself.

#include <QDateTime>
#include <QFileInfo>
#include <QString>

namespace talvix {

struct ExerciseState;

// The file steps that the master copy and the import share.
namespace exercisefiles {
// The plain files of a folder, by name: no folders, no hidden files (which
// are the program's own temporary saves and the like).
QFileInfoList plainFiles(const QString& folder);
// The same time to the second.
bool sameSecond(const QDateTime& a, const QDateTime& b);
// Copies a file, its time kept. False after text 3217 naming the file.
bool copyOrTell(const QString& from, const QString& to);
// Deletes a file. False after text 4527 naming the file.
bool deleteOrTell(const QString& path);
// The last four characters of a name in lower case (".bmp").
QString ending(const QString& name);
} // namespace exercisefiles

class MasterCopy {
public:
    static constexpr int TextChangedInStorage = 3207;
    static constexpr int TextEraseFiles = 3208;
    static constexpr int TextReplaceFiles = 3209;
    static constexpr int TextInTheStorage = 3210;
    static constexpr int TextSendingMaterial = 3212;

    explicit MasterCopy(ExerciseState& exercise);

    // True when the update ran to its end; false after a Cancel or a
    // failure (see above).
    bool UpDateMaster();

private:
    bool toMarkingFolder();
    bool toMaster();
    bool collectedCopyChanged() const;
    bool eraseGone(const QFileInfoList& master);
    bool replaceChanged(const QFileInfoList& master);
    bool addNew(const QFileInfoList& master);
    // The message form with OK and Cancel; true for OK.
    bool confirm(const QString& text, int number) const;
    // The question of text (the joined names between) for a list.
    bool confirmList(int number, const QStringList& names) const;
    void queueUpload(const QString& local, const QString& name) const;
    void send() const;

    ExerciseState& exercise_;
    QString work_;   // the work folder on disk, without a final "/"
    QString master_; // the master folder on disk, without a final "/"
};

} // namespace talvix
