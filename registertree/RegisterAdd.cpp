#include "registertree/RegisterAdd.h"

#include "registertree/GSelectRules.h"

namespace talvix {

RegisterAdd::RegisterAdd(GSelectRules& window) : window_(window) {}

void RegisterAdd::add(const std::optional<QString>&) {}

std::optional<bool> RegisterAdd::CreateNewItem(const std::optional<QString>&) {
    return std::nullopt;
}

} // namespace talvix
