#include "registertree/RegisterContext.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

RegisterListRecord* RegisterContext::pathAt(int index) {
    if (index < 0 || index >= PathSize) return nullptr;
    return &Path[static_cast<size_t>(index)];
}

const RegisterListRecord* RegisterContext::pathAt(int index) const {
    if (index < 0 || index >= PathSize) return nullptr;
    return &Path[static_cast<size_t>(index)];
}

RegisterContext RegisterContext::forContents(const QString& title) {
    RegisterContext reg;
    reg.Ext = QStringLiteral(".Tvx");
    reg.Depth = 3;
    reg.Title = title.left(TitleLength);
    reg.HideHidden = true;
    reg.IsContents = true;
    return reg;
}

RegisterContext RegisterContext::forPupils(const QString& title) {
    RegisterContext reg;
    reg.Ext = QStringLiteral(".elv");
    reg.Depth = 3;
    reg.Title = title.left(TitleLength);
    reg.HideHidden = false;
    reg.IsContents = false;
    return reg;
}

Registers& the::registers() {
    static std::unique_ptr<Registers> registers;
    return single(registers);
}

} // namespace talvix
