#pragma once
// The book as the library's rules reach it (books/Library.h): choosing the
// current book, its title and folders as the library registers them, its
// keys read again after a change, and the setup dialog. clsBook implements
// it; the::libraryBook() is the program's book object.

#include <QString>

namespace talvix {

class clsNet;

class ILibraryBook {
public:
    virtual ~ILibraryBook() = default;

    // The book (see books/clsBook.h for each).
    virtual QString section() const = 0;
    virtual bool setSection(const QString& name) = 0;
    virtual bool SetSection(const QString& name) = 0;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void GetIniData() = 0;
    virtual void ReadPaths() = 0;
    virtual int Checkpaths() const = 0;
    virtual QString Kod() const = 0;
    virtual bool WriteRights() const = 0;
    virtual void setExitRequest(bool on) = 0;
    virtual bool ExitRequest() const = 0;
    virtual void setÖvningSelected(bool on) = 0;
    virtual bool INTERNET() const = 0;
    virtual void setINTERNET(bool on) = 0;
    virtual clsNet& net() = 0;
    virtual QString Xprefix1() const = 0;

    // The folders as the library registers a book.
    virtual bool setXDrive1(const QString& drive) = 0;
    virtual bool setXdir1(const QString& dir) = 0;
    virtual bool setXDrive2(const QString& drive) = 0;
    virtual bool setXdir2(const QString& dir) = 0;
    virtual bool setContDrive(const QString& drive) = 0;
    virtual bool SetContDir(const QString& dir, bool write) = 0;
    virtual bool setResourcedrive(const QString& drive) = 0;
    virtual bool setResourcedir(const QString& dir) = 0;
    virtual bool setCorrdrive(const QString& drive) = 0;
    virtual bool setCorrdir(const QString& dir) = 0;

    // The book setup dialog shown modally for this book.
    virtual void showSetupDialog() = 0;
};

namespace the {
// The program's book object (the::book()) as the library reaches it.
ILibraryBook& libraryBook();
} // namespace the

} // namespace talvix
