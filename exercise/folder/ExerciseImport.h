#pragma once
// ExerciseImport: copies another exercise's files, or only its buttons or
// its page background, from a folder the author picks into the current
// exercise's work folder (clsExercise::Importera). The program itself never
// calls it; the outside exercise designer does.
//
// What is imported (what):
//   -1  every file. The work folder's "data.tqx" goes before the look for
//       existing files; afterwards the imported exercise is read (the
//       current one's data file written again when the source had none),
//       and the background read again and saved.
//    1  "buttons.tvx", and the source exercise's button count (header
//       field antalknappar) into the work folder's "data.tqx" and the
//       header in memory; the source's "data.tqx" is checked first.
//    2  "background.tvx", with the pictures (".bmp", ".jpg", ".gif",
//       ".ico"; the last four characters of the name, case ignored) after a
//       question (text 3213); the background is read again and saved.
// Another value imports nothing and asks nothing.
//
// The steps: the instruction window is hidden while the folder chooser is
// open (caption: the title and text 2422); a source without such a file
// gives the message "<folder><pattern> " and caption Saknas (OK, Cancel);
// when the work folder already has such files, text 2423 asks whether to
// erase them first: Yes erases them and goes on, No writes the exercise's
// data file again from memory (which brings back a "data.tqx" that an
// import of every file took away) and stops.
//
// An exercise worked on in its own folder reads a marking folder's copy in
// place of its own files (clsExercise::ReadData); an import of every file
// reads the imported files from the work folder alone and saves them as
// they came, and the marking copies stay for the master-copy update.
//
// Failures: a cancelled chooser, a source without the files, a source
// "data.tqx" shorter than its header (text 4700 with its path; buttons
// import) and a source that is the work folder itself (text 4701 with the
// folder) change nothing. A
// file that cannot be deleted (text 4527) or copied (text 3217) stops the
// import where it is. The result is true when the import ran to its end.

#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

class IExerciseModel;

class ExerciseImport {
public:
    static constexpr int AllFiles = -1;
    static constexpr int Buttons = 1;
    static constexpr int Background = 2;

    static constexpr int TextChooseSource = 2422;
    static constexpr int TextEraseFirst = 2423;
    static constexpr int TextPicturesToo = 3213;
    static constexpr int TextFileDamaged = 4700;
    static constexpr int TextSourceIsWorkFolder = 4701;

    explicit ExerciseImport(IExerciseModel& exercise);

    bool Importera(int what, const QString& title);

    // The file pattern of what ("" for a value that imports nothing).
    static QString pattern(int what);
    // A picture by the last four characters of its name.
    static bool isPicture(const QString& name);

private:
    std::optional<QString> chooseSource(const QString& title) const;
    // The folder's files that what imports.
    QFileInfoList matching(const QString& folder, int what) const;
    // The source exercise's button count; nothing after text 4700.
    std::optional<int16_t> sourceButtonCount() const;
    bool sameFolder() const;
    bool clearExisting(int what);
    bool copyIn(const QFileInfoList& files) const;
    bool copyPictures(int what) const;
    bool readImported();
    bool setButtonCount(int16_t count);

    IExerciseModel& exercise_;
    QString source_; // the chosen folder, ending in "/"
    QString work_;   // the work folder on disk, ending in "/"
};

} // namespace talvix
