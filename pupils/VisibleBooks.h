#pragma once
// The rules of the dialog of the books a register's pupils may see: which
// of the library's books are checked when it opens, and the list OK
// stores (the checked books' keys in the library's order, one blank
// between, none at either end; an empty list lets pupils see every book).

#include <QString>
#include <vector>

namespace talvix {

class clsPupils;

namespace visiblebooks {

// One check per key: the book is visible to the register's pupils now.
std::vector<bool> checks(const std::vector<QString>& keys, const clsPupils& pupils);
// The visible-books list of the checked keys.
QString list(const std::vector<QString>& keys, const std::vector<bool>& checked);

} // namespace visiblebooks
} // namespace talvix
