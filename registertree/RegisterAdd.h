#pragma once
// Adding items to a register tree window: a chapter, topic or exercise of a
// book's contents, a class, group or pupil of a pupil register, and the new
// exercise the outside designer asks for (CreateNewItem).

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

class GSelectRules;

class RegisterAdd {
public:
    explicit RegisterAdd(GSelectRules& window);

    // Adds an item under the selected one; without a name the user is
    // asked for it.
    void add(const std::optional<QString>& name = std::nullopt);
    // The designer's new exercise. nullopt (Empty) when changes are not
    // allowed or first is given; true when an item was made; false when
    // the user declined.
    std::optional<bool> CreateNewItem(const std::optional<QString>& first = std::nullopt);

private:
    GSelectRules& window_;
};

} // namespace talvix
