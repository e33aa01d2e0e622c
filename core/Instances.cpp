#include "core/Instances.h"

#include <vector>

namespace talvix::the {

namespace {
std::vector<std::function<void()>>& drops() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void onReset(std::function<void()> drop) {
    drops().push_back(std::move(drop));
}

void dropInstances() {
    // A drop may make or note another instance: take the list first.
    while (!drops().empty()) {
        auto list = std::move(drops());
        drops().clear();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            (*it)();
    }
}

} // namespace talvix::the
