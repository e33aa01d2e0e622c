#pragma once
// What the register tree window tells and changes of one item: its name,
// bookmark and (for a pupil) personal code and start-up exercise
// (NyttNamn), its properties (mnuName), the check of its list file
// (mnuGranska), the window's instruction text (cmdInfo), an exercise's test
// settings (mnuProv), and the designer's rename of the exercise it has
// just made (Rename).
//
// A name is stored as typed (60 characters, cut or blank-padded) in the
// item's own record 1 and in its entry in the parent's list; the tree shows
// it cleaned (clsGeneral::AdjustName). A bookmark is at most 8 characters.
//
// The pupil dialog (frmelev) and the pupil's page (frmStudent) are reached
// through IPupilDialog and IStudentPage, so the rules need no window.

#include "registertree/IRegisterTreeRules.h"
#include "registertree/RegisterListRecord.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace talvix {

// ---- Examining a list file --------------------------------------------------

namespace examinebit {
constexpr int Number = 1;    // record 1 carries another number than the node
constexpr int Name = 2;      // the node's text is not record 1's name
constexpr int Parent = 4;    // a child's number does not lie under the item
constexpr int Order = 8;     // a child's number is not above the one before it
constexpr int Short = 16;    // the file ends before its count of children
constexpr int Unopened = 64; // the file cannot be opened (set alone)
} // namespace examinebit

struct Examination {
    int result = 0;    // examinebit values
    bool gaps = false; // the children are not numbered item * 256 + 1, + 2, ...
    int childCount = 0;
};

// Examines the list file of the item number: record 1 and the children it
// counts, never reading past the file's end. nodeText, when given, is
// compared with the name the tree would show for record 1 (with its number
// in front when showRegNos). The file is opened read-only through the
// shared opener, which reports a missing or empty file.
Examination examineListFile(const QString& file, int32_t number,
                            const std::optional<QString>& nodeText, bool showRegNos);
// "File <file> No errors found!", "... Gaps found" or "... Errors found (n)".
QString examinationReport(const QString& file, const Examination& found);

// ---- The pupil dialog -----------------------------------------------------------

struct PupilDialogData {
    QString name;     // the name field: in the node's text, out the typed name
    QString codeFile; // the pupil file whose code the code button shows; "" no code field
    bool startShown = false;
    QString startText;       // the start-up exercise in hexadecimal, in and out
    QString codeText;        // out: the code field's text
    bool codeOpened = false; // out: the code button filled the code field
};
// The name field's text after cancel.
inline const QString PupilDialogCancelled = QString(QChar(27));

class IPupilDialog {
public:
    virtual ~IPupilDialog() = default;
    // Shows the dialog modally and leaves what the user typed in data.
    virtual void showModal(PupilDialogData& data) = 0;
};

// The pupil's personal code as record 1 of the pupil file holds it; 0 when
// the file cannot be read.
float readPersonalCode(const QString& pupilFile);
constexpr int MaxPersonalCode = 9999;
constexpr int TextIllegalValue = 3010;
constexpr int TextGiveNumber = 3011;
// Whether the code field's text may be stored: 0 when it may (empty, or a
// whole number 0 to 9999 once rounded), else the text number that says why
// not (3011 not a number, 3010 out of range).
int personalCodeRefusal(const QString& codeText);
// The code to store: the stored one unless the field was opened and holds a
// code (rounded); nothing when the field's text is refused.
std::optional<float> chosenPersonalCode(const QString& codeText, bool opened, float stored);

// ---- The pupil's page -----------------------------------------------------------

class IStudentPage {
public:
    virtual ~IStudentPage() = default;
    // Shows, modally, the pupil whose record is in PupilRegister.Path(3).
    virtual void Show() = 0;
};

// Until the pupils' part has its page: a message box with the pupil's
// name and number.
class StandInStudentPage : public IStudentPage {
public:
    void Show() override;
};

// ---- The window's item commands -------------------------------------------------

class ItemInfo {
public:
    explicit ItemInfo(IRegisterTreeRules& window);

    // Renames the selected item (name given: as it is; none: asks, or the
    // pupil dialog in a pupil register), or with bookmark true edits its
    // bookmark (a given name is then ignored). A new name is followed by
    // the pending move (renamedNode).
    TreeFollowup NyttNamn(const std::optional<QString>& name = std::nullopt,
                          std::optional<bool> bookmark = std::nullopt);
    // mnuName: the selected item's properties.
    void mnuName();
    // cmdInfo: the window's instruction text in the message display.
    void cmdInfo();
    // mnuProv: an exercise's test settings (book contents) or a pupil's
    // code and start-up exercise (NyttNamn's, and what follows it).
    TreeFollowup mnuProv();
    // mnuGranska: examines the selected item's list file and says what it
    // found.
    void mnuGranska();
    // The designer's rename of the exercise it has loaded, which is then
    // opened again (open).
    TreeFollowup Rename();

    // The instruction text cmdInfo shows: the book's own "Contentstud.rtf"
    // when its resource folder holds one that can be read, else the
    // texts object's screen text.
    QString instructionText() const;

    // Makes the pupil dialog (frmelev); none: the dialog counts as
    // cancelled.
    std::function<std::unique_ptr<IPupilDialog>()> pupilDialog;
    // The pupil's page; nullptr: the stand-in.
    IStudentPage* studentPage = nullptr;
    // The outside exercise designer object; nullptr when it was not made.
    std::function<QObject*()> designer;

private:
    // The item NyttNamn changes: its node, number, level - 1 (its index in
    // the path), own list file, and whether its bookmark is edited.
    struct Renamed {
        int node;
        int32_t number;
        int k;
        QString file;
        bool editBookmark;
    };
    // What the user gave: the new name or bookmark ("" none) and, from the
    // pupil dialog, the code and start-up exercise.
    struct NewName {
        QString text;
        bool dialogUsed = false;
        bool startShown = false;
        std::optional<float> code = std::nullopt;
        int32_t startExercise = 0;
    };
    NewName askNewName(const Renamed& item, const std::optional<QString>& name,
                       RegisterListRecord& path);
    NewName fromPupilDialog(const Renamed& item, RegisterListRecord& path);
    void showNewName(const Renamed& item, const QString& text);
    // The item's own record 1 into path; from its parent's entry when the
    // own file is empty.
    void readOwnRecord(int f, const Renamed& item, RegisterListRecord& path) const;
    void storeInParent(const Renamed& item, const QString& text, RegisterListRecord& path) const;

    IRegisterTreeRules& window_;
    StandInStudentPage standInPage_;
};

} // namespace talvix
