#include "transfer/FarlinkModule.h"

#include "core/Globals.h"
#include "core/LateBound.h"

#include <memory>

namespace talvix {

farlink::FarlinkModule& the::farlinkModule() {
    static std::unique_ptr<farlink::FarlinkModule> module;
    return single(module);
}

namespace farlink {

namespace {
FarlinkModule& module() {
    return the::farlinkModule();
}
} // namespace

void statusLabel(int index, const QString& text) {
    if (QObject* mess = module().Mess)
        callByName(mess, QStringLiteral("interstatusLabel"), {index, text});
}

bool cancelPressed() {
    QObject* mess = module().Mess;
    if (!mess) return false;
    bool ok = false;
    QVariant v = callByName(mess, QStringLiteral("Avbryt"), {}, &ok);
    if (!ok) v = getByName(mess, QStringLiteral("Avbryt"), &ok);
    return ok && v.toBool();
}

void showMessage(const QString& text) {
    if (QObject* mess = module().Mess) callByName(mess, QStringLiteral("Message"), {text});
}

void SplitRemotePath(const QString& path, QString& full, QString& folder, QString& name) {
    const QString p = path.trimmed();
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash < 0) {
        folder.clear();
        name = p;
        return;
    }
    folder = p.left(slash + 1);
    name = p.mid(slash + 1);
    full = folder + name;
}

QString WithSeparator(const QString& path, QChar separator) {
    return path.endsWith(separator) ? path : path + separator;
}

} // namespace farlink
} // namespace talvix
