#pragma once
// The book as the book server's transfers reach it (books/BookServer.h):
// its section, its folders and its server folder, and its FTP wrapper.
// clsBook implements it.

#include <QString>

namespace talvix {

class clsNet;

class IServerBook {
public:
    virtual ~IServerBook() = default;
    virtual QString section() const = 0;
    // The book's folder on the book server, ending with "/".
    virtual QString Interpath() const = 0;
    virtual QString Xprefix2() const = 0;
    virtual QString ContPrefix() const = 0;
    virtual QString ResourcePrefix() const = 0;
    // The book server's FTP wrapper, bound on first use.
    virtual clsNet& net() = 0;
};

} // namespace talvix
