#pragma once
// The book as its start and its leaving reach it (books/BookStart.h): its
// internet settings, its folders and server folder, its FTP wrapper, its
// title screen and the keys that decide the statistics on leaving. clsBook
// implements it.

#include <QString>

namespace talvix {

class clsNet;

class IStartingBook {
public:
    virtual ~IStartingBook() = default;
    virtual QString section() const = 0;
    // The book's display name.
    virtual QString title() const = 0;
    virtual bool INTERNET() const = 0;
    // Memory only (and the book register's fields).
    virtual void setINTERNET(bool on) = 0;
    virtual bool IntSendAlways() const = 0;
    virtual bool IntOnlyTVX() const = 0;
    virtual QString Interpath() const = 0;
    virtual clsNet& net() = 0;
    virtual QString Xprefix1() const = 0;
    virtual QString Xprefix2() const = 0;
    virtual QString ContPrefix() const = 0;
    virtual int DontShowStat() const = 0;
    virtual bool NoPoints() const = 0;
    // The title screen (books/TitleScreen.h).
    virtual void GetTitleIni(QString& pictRef, bool& pageFolders) = 0;
};

} // namespace talvix
