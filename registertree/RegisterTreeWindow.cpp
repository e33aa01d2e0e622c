#include "registertree/RegisterTreeWindow.h"

#include "registertree/RegisterTreeModel.h"

namespace talvix {

namespace {
// At namespace scope, so that start-up sees the links before it runs.
RegisterTreeWindows windows;
} // namespace

void IRegisterTreeWindow::setNodeImage(int32_t regNr, int image) {
    if (!isLoaded()) return;
    RegisterNodes& nodes = model().nodes;
    nodes.setImage(GetIndex(nodes, regNr), image);
}

RegisterTreeWindows& the::registerTreeWindows() {
    return windows;
}

} // namespace talvix
