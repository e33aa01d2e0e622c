#include "registertree/ItemInfo.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsUser.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectView.h"
#include "registertree/IRegisterTreeRules.h"
#include "registertree/InternetRegisters.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"

#include <cmath>

namespace talvix {

using gselect::Ctl;
namespace paths = platform::paths;
namespace vb = platform::vb;
using platform::FileNumbers;

namespace {

constexpr int TextChangeName = 372;
constexpr int TextTestSettingsNeedDesigner = 4525;
constexpr int TextBookTitle = 397;
constexpr int TextSchoolName = 398;
constexpr int TextNameAndNumber = 399;
constexpr int TextFileAdjusted = 432;
constexpr int White = 0xFFFFFF;
constexpr int32_t FirstLoadedExercise = 0x10100; // the designer renames above this

QString tx(int number) {
    return the::texts().tx(number);
}

RegisterContext& working() {
    return the::registers().WorkingRegister;
}

int msgBox(const platform::Prompt& prompt) {
    return the::general().MyMsgBox(prompt);
}

// A text cut or blank-padded to length.
QString fixedLength(const QString& text, int length) {
    return text.left(length).leftJustified(length, u' ');
}

// The new name (or, for a bookmark, the new bookmark) as the records keep
// it.
void storeName(RegisterListRecord& record, const QString& text, bool bookmark) {
    if (bookmark)
        record.Bookmark = fixedLength(text, RegisterListRecord::BookmarkLength);
    else
        record.Name = fixedLength(text, RegisterListRecord::NameLength);
}

// A dialog that nobody answers: cancelled.
class NoPupilDialog : public IPupilDialog {
public:
    void showModal(PupilDialogData& data) override { data.name = PupilDialogCancelled; }
};

} // namespace

// ---- Examining ----------------------------------------------------------------------

Examination examineListFile(const QString& file, int32_t number,
                            const std::optional<QString>& nodeText, bool showRegNos) {
    Examination found;
    const int f = GenPurp::OpenDataFile(file, true);
    if (f <= 0) {
        found.result = examinebit::Unopened;
        return found;
    }
    RegisterListRecord own;
    if (!readListRecord(f, 1, own)) {
        FileNumbers::close(f);
        found.result = examinebit::Short;
        return found;
    }
    if (own.RegNr != number) found.result |= examinebit::Number;
    if (nodeText) {
        // The name as the tree shows it (cleaned), so that a name with a
        // "\" or a tab matches its node.
        QString expected = the::general().AdjustName(own.Name);
        if (showRegNos) expected = vb::Hex(own.RegNr) + u' ' + expected;
        if (nodeText->trimmed() != expected) found.result |= examinebit::Name;
    }
    found.childCount = own.ChildCount;
    int32_t previous = 0;
    for (int i = 1; i <= own.ChildCount; ++i) {
        RegisterListRecord child;
        if (!readListRecord(f, i + 1, child)) {
            found.result |= examinebit::Short;
            break;
        }
        if (child.RegNr / 256 != own.RegNr) found.result |= examinebit::Parent;
        if (i > 1) {
            if (previous >= child.RegNr) found.result |= examinebit::Order;
            if (child.RegNr - 1 != previous) found.gaps = true;
        } else if (child.RegNr != own.RegNr * 256 + 1) {
            found.gaps = true;
        }
        previous = child.RegNr;
    }
    FileNumbers::close(f);
    return found;
}

QString examinationReport(const QString& file, const Examination& found) {
    const QString head = QStringLiteral("File ") + file;
    if (found.result > 0)
        return head + QStringLiteral(" Errors found (") + QString::number(found.result) + u')';
    return head +
           (found.gaps ? QStringLiteral(" Gaps found") : QStringLiteral(" No errors found!"));
}

// ---- Personal codes ---------------------------------------------------------------------

float readPersonalCode(const QString& pupilFile) {
    platform::RecordFile file;
    if (!file.open(paths::resolve(pupilFile), RegisterListRecord::SlotSize,
                   platform::RecordFile::Mode::Read) ||
        file.byteSize() < RegisterListRecord::Size)
        return 0;
    return RegisterListRecord::fromBuffer(file.read(1)).PersonalCode;
}

int personalCodeRefusal(const QString& codeText) {
    const QString text = codeText.trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return TextGiveNumber;
    const double code = vb::roundHalfEven(value);
    return code < 0 || code > MaxPersonalCode ? TextIllegalValue : 0;
}

std::optional<float> chosenPersonalCode(const QString& codeText, bool opened, float stored) {
    if (personalCodeRefusal(codeText) != 0) return std::nullopt;
    const QString text = codeText.trimmed();
    if (!opened || text.isEmpty()) return stored;
    return static_cast<float>(vb::roundHalfEven(text.toDouble()));
}

void StandInStudentPage::Show() {
    const RegisterListRecord& pupil = the::registers().PupilRegister.Path[3];
    msgBox(platform::Prompt(pupil.nameText() + QStringLiteral(" (") + vb::Hex(pupil.RegNr) + u')'));
}

// ---- The window's commands ----------------------------------------------------------------

ItemInfo::ItemInfo(IRegisterTreeRules& window) : window_(window) {}

TreeFollowup ItemInfo::NyttNamn(const std::optional<QString>& name, std::optional<bool> bookmark) {
    RegisterContext& r = working();
    RegisterTreeModel& model = window_.model();
    const RegisterNodes& nodes = model.nodes;
    const int node = nodes.indexOf(window_.chosenKey());
    if (node < 1) return {};
    model.CurrentNode = node;
    const int32_t number = keyNumber(nodes.key(node));
    const Renamed item{node, number, ItemLevel(number) - 1, NodeFileName(r, nodes, node),
                       bookmark.value_or(false)};
    RegisterListRecord& path = r.Path[static_cast<size_t>(item.k)];
    const NewName given = askNewName(item, name, path);
    if (given.text.isEmpty()) return {};
    showNewName(item, given.text);
    // A pending move follows its source's new name.
    const TreeFollowup next{.renamedNode = item.editBookmark ? 0 : node};
    const int f = GenPurp::OpenDataFile(item.file, false);
    if (f <= 0) return next;
    readOwnRecord(f, item, path);
    storeName(path, given.text, item.editBookmark);
    if (given.dialogUsed) {
        if (given.code) path.PersonalCode = *given.code;
        path.StartExercise = given.startShown ? given.startExercise : 0;
    }
    if (r.IsContents && !item.editBookmark &&
        the::parts().exercise->LastLoaded(path.RegNr, the::registerTreeParts().book->section()))
        r.Path[3].Name = path.Name;
    writeListRecord(f, 1, path);
    FileNumbers::close(f);
    if (node > 1) storeInParent(item, given.text, path);
    if (r.Internet && window_.registerNet()) UpdateInternet(r, nodes, node, *window_.registerNet());
    return next;
}

ItemInfo::NewName ItemInfo::askNewName(const Renamed& item, const std::optional<QString>& name,
                                       RegisterListRecord& path) {
    const RegisterNodes& nodes = window_.model().nodes;
    if (!working().IsContents && !name) return fromPupilDialog(item, path);
    if (name && !item.editBookmark) return {.text = *name};
    if (!item.editBookmark) {
        // Book contents asks.
        const int f = GenPurp::OpenDataFile(item.file, true);
        if (f <= 0) return {};
        readListRecord(f, 1, path);
        FileNumbers::close(f);
        return {.text = the::general().MyInputBox({tx(TextChangeName), TextChangeName},
                                                  the::texts().caption(QStringLiteral("Namn")),
                                                  path.Name.trimmed())};
    }
    NewName given{.text = the::general().MyInputBox(platform::Prompt("New Bookmark"), QString(),
                                                    nodes.tag(item.node).trimmed())};
    if (given.text.size() > RegisterListRecord::BookmarkLength)
        msgBox(platform::Prompt("Bookmark will be truncated to 8 chars"));
    return given;
}

ItemInfo::NewName ItemInfo::fromPupilDialog(const Renamed& item, RegisterListRecord& path) {
    const RegisterContext& r = working();
    PupilDialogData data;
    const bool pupil = item.k == r.Depth && !the::siteConfig().SiteConfiguredMode;
    float stored = 0;
    if (pupil) {
        data.codeFile = item.file;
        const int f = GenPurp::OpenRecordFile(item.file, true);
        if (f > 0) {
            readHeadRecord(f, path);
            FileNumbers::close(f);
        }
        stored = path.PersonalCode;
        data.startShown = true;
        data.startText = vb::Hex(path.StartExercise);
    }
    data.name = window_.model().nodes.text(item.node);
    std::unique_ptr<IPupilDialog> dialog =
        pupilDialog ? pupilDialog() : std::make_unique<NoPupilDialog>();
    if (!dialog) dialog = std::make_unique<NoPupilDialog>();
    dialog->showModal(data);
    NewName given;
    given.dialogUsed = true;
    given.text = data.name == PupilDialogCancelled ? QString() : data.name;
    if (given.text.isEmpty()) return given;
    if (pupil) {
        given.code = chosenPersonalCode(data.codeText, data.codeOpened, stored);
        if (!given.code) {
            const int refusal = personalCodeRefusal(data.codeText);
            msgBox({tx(refusal), refusal});
            return {};
        }
    }
    given.startShown = data.startShown;
    if (given.startShown)
        given.startExercise =
            static_cast<int32_t>(vb::Val(QStringLiteral("&H") + data.startText.trimmed()));
    return given;
}

void ItemInfo::showNewName(const Renamed& item, const QString& text) {
    RegisterNodes& nodes = window_.model().nodes;
    GSelectView& view = window_.view();
    if (item.editBookmark) {
        nodes.setTag(item.node, fixedLength(text, RegisterListRecord::BookmarkLength));
    } else {
        const QString shown = the::general().AdjustName(text);
        nodes.setText(item.node, shown);
        view[Ctl::lblItemName].caption = shown;
    }
    ++view.nodeTextChanges;
}

void ItemInfo::readOwnRecord(int f, const Renamed& item, RegisterListRecord& path) const {
    platform::RecordFile* file = FileNumbers::get(f);
    if (file && file->byteSize() > 0) {
        readListRecord(f, 1, path);
        if (path.RegNr != item.number) {
            msgBox({tx(TextFileAdjusted), TextFileAdjusted});
            path.RegNr = item.number;
        }
        return;
    }
    // An empty own file takes the item's entry in its parent's list.
    const RegisterNodes& nodes = window_.model().nodes;
    const int place = NodeLevelIndex(nodes, item.node);
    RegisterList list;
    if (item.node > 1 &&
        readRegisterList(NodeFileName(working(), nodes, nodes.parent(item.node)), list) ==
            ListReadResult::Ok &&
        place >= 1 && place <= static_cast<int>(list.children.size()))
        path = list.children[static_cast<size_t>(place - 1)];
    path.ChildCount = 0;
    path.RegNr = item.number;
}

void ItemInfo::storeInParent(const Renamed& item, const QString& text,
                             RegisterListRecord& path) const {
    const RegisterNodes& nodes = window_.model().nodes;
    const int place = NodeLevelIndex(nodes, item.node);
    const int p =
        GenPurp::OpenDataFile(NodeFileName(working(), nodes, nodes.parent(item.node)), false);
    if (p <= 0) return;
    if (readListRecord(p, place + 1, path)) {
        storeName(path, text, item.editBookmark);
        writeListRecord(p, place + 1, path);
    }
    FileNumbers::close(p);
}

void ItemInfo::mnuName() {
    const RegisterContext& r = working();
    const RegisterTreeModel& model = window_.model();
    const RegisterNodes& nodes = model.nodes;
    const int node = window_.view().selectedNode;
    if (node < 1 || node > nodes.count()) return;
    const QString key = nodes.key(node);
    const int32_t number = keyNumber(key);
    const int level = ItemLevel(number);
    if (level == 1) {
        const int text = r.IsContents ? TextBookTitle : TextSchoolName;
        msgBox({tx(text) + QStringLiteral(": ") + nodes.text(node), text});
        return;
    }
    if (!r.IsContents && level == 4) {
        const int f = GenPurp::OpenDataFile(NodeFileName(r, nodes, node), true);
        if (f > 0) {
            readListRecord(f, 1, the::registers().PupilRegister.Path[3]);
            FileNumbers::close(f);
        }
        (studentPage ? *studentPage : static_cast<IStudentPage&>(standInPage_)).Show();
        return;
    }
    QString text =
        the::texts().FyllI(TextNameAndNumber, the::texts().Selnamn(r.IsContents, level - 1, 0, 1)) +
        QStringLiteral(": ") + the::general().RemoveLastChar(key) + u' ' + nodes.text(node);
    if (r.IsContents) text += QStringLiteral(" Bookmark ") + nodes.tag(node);
    msgBox({text, TextNameAndNumber});
    if (r.IsContents)
        msgBox(platform::Prompt(QStringLiteral("ID: ") +
                                vb::FormatFixed(model.GetIDDate(number), 6, 6)));
}

QString ItemInfo::instructionText() const {
    const RegisterContext& r = working();
    ITexts& texts = the::texts();
    if (!r.IsContents)
        return texts.getRTF(the::user().Administrator ? QStringLiteral("REGTEACH")
                                                      : QStringLiteral("regstud"));
    if (the::user().Designer) return texts.getRTF(QStringLiteral("ContentTeach"));
    const QString resources = the::registerTreeParts().book->ResourcePrefix();
    if (!resources.isEmpty()) {
        const QString own =
            paths::resolve(paths::asFolder(resources) + QStringLiteral("Contentstud.rtf"));
        QByteArray bytes;
        if (paths::isFile(own) && platform::readWholeFile(own, bytes))
            return platform::fromCp1252(bytes);
    }
    return texts.getRTF(QStringLiteral("Contenstud"));
}

void ItemInfo::cmdInfo() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(instructionText(), window_.view().caption, White, true);
}

TreeFollowup ItemInfo::mnuProv() {
    const RegisterContext& r = working();
    if (!r.IsContents) return NyttNamn();
    const RegisterNodes& nodes = window_.model().nodes;
    const int node = nodes.indexOf(window_.chosenKey());
    if (node < 1) return {};
    QObject* designerObject = designer ? designer() : nullptr;
    if (!designerObject) {
        msgBox(platform::Prompt(the::texts().tx(TextTestSettingsNeedDesigner),
                                TextTestSettingsNeedDesigner));
        return {};
    }
    const int f = GenPurp::OpenDataFile(NodeFileName(r, nodes, node), true);
    if (f <= 0) return {};
    const bool read = readListRecord(f, 1, the::registers().BookRegister.Path[3]);
    FileNumbers::close(f);
    if (!read) return {};
    const int32_t number = keyNumber(nodes.key(node));
    IExercise& exercise = *the::parts().exercise;
    exercise.SetupNewRegNr(number);
    if (!exercise.SetNewDir(number, false) || !exercise.ReadData()) return {};
    exercise.DrawPictures();
    QObject* form = getByName(designerObject, QStringLiteral("DfrmProv")).value<QObject*>();
    callByName(form, QStringLiteral("Show"), {1});
    return {};
}

void ItemInfo::mnuGranska() {
    RegisterTreeModel& model = window_.model();
    const int node = model.nodes.indexOf(window_.chosenKey());
    if (node < 1) return;
    model.CurrentNode = node;
    const QString file = NodeFileName(working(), model.nodes, node);
    const Examination found = examineListFile(file, keyNumber(model.nodes.key(node)),
                                              model.nodes.text(node), model.ShowRegNos);
    msgBox(platform::Prompt(examinationReport(file, found)));
}

TreeFollowup ItemInfo::Rename() {
    IExercise& exercise = *the::parts().exercise;
    const int32_t loaded = exercise.RegNr();
    if (loaded <= FirstLoadedExercise ||
        !exercise.LastLoaded(loaded, the::registerTreeParts().book->section()))
        return {};
    window_.chosenKey() = nodeKey(loaded);
    TreeFollowup next = NyttNamn();
    next.open = true;
    return next;
}

} // namespace talvix
