#include "registertree/RegisterFiles.h"

#include "core/GenPurp.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

namespace talvix {

namespace paths = platform::paths;
using platform::RecordFile;

namespace {

// The root's spellings: "X0" is the one made here, "x0" the one FileName
// gives, "0" the one older registers have.
const QString RootName = QStringLiteral("X0");
const QString RootNameLower = QStringLiteral("x0");
const QString OldRootName = QStringLiteral("0");

QString numberPart(int32_t regNr) {
    return regNr == RootRegNr ? RootNameLower : platform::vb::Hex(regNr);
}

} // namespace

QString FileName(const RegisterContext& reg, int32_t regNr) {
    return paths::resolve(spelledFileName(reg, regNr));
}

QString spelledFileName(const RegisterContext& reg, int32_t regNr) {
    return reg.Folder + numberPart(regNr) + reg.Ext;
}

QString RemoteFileName(const RegisterContext& reg, int32_t regNr) {
    return reg.RemoteFolder + numberPart(regNr) + reg.Ext;
}

QString DataPrefix(const RegisterContext& reg, const QString& bookExercisePrefix,
                   const QString& pupilsPrefix) {
    return reg.IsContents ? bookExercisePrefix : pupilsPrefix;
}

int OpenCheck0(const RegisterContext& reg, bool readOnly) {
    const QString root = reg.Folder + RootName + reg.Ext;
    if (paths::isFile(root)) return GenPurp::OpenDataFile(root, readOnly);
    const QString older = reg.Folder + OldRootName + reg.Ext;
    if (paths::isFile(older)) return GenPurp::OpenDataFile(older, readOnly);
    if (readOnly) return -1;
    return GenPurp::OpenDataFile(root, false);
}

bool IsItemShown(const RegisterContext& reg, const RegisterListRecord& record, int& image) {
    const bool hidden = record.markedHidden();
    if (reg.HideHidden && !reg.ChangesAllowed) return !hidden;
    if (reg.ChangesAllowed && hidden) image = HiddenImage;
    return true;
}

ListReadResult readRegisterList(const QString& path, RegisterList& list) {
    list = RegisterList();
    const QString real = paths::resolve(path);
    if (!paths::isFile(real)) return ListReadResult::Missing;
    RecordFile file;
    if (!file.open(real, RegisterListRecord::SlotSize, RecordFile::Mode::Read))
        return ListReadResult::Unreadable;
    const qint64 size = file.byteSize();
    auto recordAt = [&](int n) { return RegisterListRecord::fromBuffer(file.read(n)); };
    auto holds = [&](int n) {
        return static_cast<qint64>(n - 1) * RegisterListRecord::SlotSize +
                   RegisterListRecord::Size <=
               size;
    };
    if (!holds(1)) return ListReadResult::Truncated;
    RegisterList read;
    read.own = recordAt(1);
    if (read.own.ChildCount < 0 || read.own.ChildCount > MaxPlace) return ListReadResult::BadCount;
    if (!holds(read.own.ChildCount + 1)) return ListReadResult::Truncated;
    read.children.reserve(static_cast<size_t>(read.own.ChildCount));
    for (int k = 1; k <= read.own.ChildCount; ++k)
        read.children.push_back(recordAt(k + 1));
    list = std::move(read);
    return ListReadResult::Ok;
}

QString trimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

bool isHexName(const QString& name) {
    if (name.isEmpty() || name.size() > 8) return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool hex =
            (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex) return false;
    }
    return true;
}

} // namespace talvix
