#include "registertree/RegisterContext.h"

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

namespace {

std::unique_ptr<Registers>& instance() {
    static std::unique_ptr<Registers> registers;
    return registers;
}

} // namespace

Registers& registers() {
    auto& p = instance();
    if (!p) p = std::make_unique<Registers>();
    return *p;
}

void resetRegisters() {
    instance().reset();
}

} // namespace talvix
