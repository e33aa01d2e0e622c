#include "transfer/FarlinkModule.h"

#include "core/LateBound.h"

namespace talvix::farlink {

namespace {
FarlinkModule& shared() {
    static FarlinkModule m;
    return m;
}
} // namespace

FarlinkModule& module() {
    return shared();
}

void resetModule() {
    shared() = FarlinkModule();
}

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

} // namespace talvix::farlink
