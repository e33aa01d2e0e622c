#pragma once
// The component loader: creates the system's components by ProgID from the
// component table, registering them first when they cannot be created.
//
// The table has one row per component: ProgID, the lowest accepted version,
// the file name and its kind. A library row is created through the component
// registry (core/ComponentRegistry.h): the registered file is loaded as a Qt
// plugin whose root object is an IComponentFactory (platform/Component.h),
// which creates the ProgID's object. A program row (the message display
// program) is created by the creator function that its side installs with
// setProgramCreator().
//
// Files are loaded only from the installation's own folders: the program's
// folder and ../lib/talvix beside it. A registry row that points anywhere
// else is not trusted and counts as missing.
//
// When a row cannot be created, MyObj() looks for its file in the
// installation's folders, asks the user to confirm and registers it (a
// library: a registry row for every ProgID it serves; a program: it is run
// with "/Regserver" and waited for, at most 30 s), and tries once more. A
// row that still cannot be created, whose file is nowhere to be found, or
// whose object's Version is below the row's lowest accepted version shows a
// message that names the part, its file and what to do, and ends the
// program (cannotStart()).
//
// At start-up SetUpInstallation() does the same for every file of the
// installation that the registry does not give, after one question for all
// of them, so that a first start asks once.
//
// The loader owns every object it creates; release(index) deletes the
// objects of a row, and the loader's end deletes the rest. Plugins stay
// loaded for the whole run.

#include "core/ComponentRegistry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPluginLoader;

namespace talvix {

class ITexts;

namespace platform {
class IComponentFactory;
struct Prompt;
} // namespace platform

class clsDLLObject {
public:
    struct Row {
        QString progId;
        int minVersion = 0; // lowest accepted Version
        QString file;       // file name in the installation's folders
        ComponentKind kind = ComponentKind::Library;
        int nameText = 0; // the text that names the part for the user; 0: the ProgID
    };
    // A file of the installation that the registry does not give.
    struct Unregistered {
        int row = -1;       // the first row the file serves
        QString path;       // the file in the installation's folders
        QString registered; // the file the registry names instead ("" when none)
    };
    // The system's table, row by row as the callers number them.
    static const std::vector<Row>& standardTable();

    clsDLLObject();
    ~clsDLLObject();
    clsDLLObject(const clsDLLObject&) = delete;
    clsDLLObject& operator=(const clsDLLObject&) = delete;

    // A new object of the row's component, owned by the loader; see above
    // for registration and the ways the program ends. nullptr only for an
    // index outside the table.
    QObject* MyObj(int index);
    // MyObj() of the row of a ProgID (case ignored); nullptr when the table
    // has no such row.
    QObject* create(const QString& progId);
    // Deletes the objects created for a row.
    void release(int index);
    void releaseAll();

    // Makes sure the MP3 control's library is registered from the
    // installation's folders; a missing file shows its message. False when it
    // cannot be registered; the program goes on.
    bool RegBWMP3();
    // Registers the row's file from the installation's folders again (the
    // regsvr switch), without asking. False when the file is not installed;
    // a file that does not register ends the program with a message.
    bool Reregister(int index);

    // The files of the installation whose rows the registry does not give as
    // installed files, one entry per file, in the table's order.
    std::vector<Unregistered> unregistered() const;
    // Asks one question for all of them (in the texts given) and registers
    // them. False when the user says No: nothing is registered. A file that
    // does not register ends the program with a message.
    bool SetUpInstallation(ITexts& texts);
    // The question for files to register, in the texts given.
    QString setUpQuestion(const std::vector<Unregistered>& files, ITexts& texts) const;
    // A new object of a library row made from its installed file, without
    // the registry and not kept by the loader (the question's texts before
    // anything is registered); nullptr when it cannot be made.
    std::unique_ptr<QObject> createUnregistered(int index);
    // The part's name for the user with its file: "the message display
    // (talvdisp32)".
    QString partName(const Row& row, ITexts& texts) const;
    // A program row's creator that fails for a reason registration cannot
    // mend (no session bus) leaves the message here; MyObj() then ends the
    // program with it instead of registering.
    void noteCreationFailure(const platform::Prompt& message);

    // The function that creates a program row's object (nullptr when it
    // cannot); an empty function removes it. ProgIDs are matched without
    // regard to case.
    void setProgramCreator(const QString& progId, std::function<QObject*()> creator);
    bool hasProgramCreator(const QString& progId) const;

    const std::vector<Row>& table() const { return table_; }
    // The row of a ProgID (case ignored), -1 when none.
    int rowOf(const QString& progId) const;
    // The installation's folders, as canonical paths without a final "/".
    QStringList installFolders() const;
    // True for a file the installation put there: an absolute path whose
    // folder is one of the installation's folders (the file may be a link)
    // and a regular file once links are followed. Anything the registry names
    // is checked with this before it is loaded or started.
    bool isInstalled(const QString& path) const;
    ComponentRegistry& registry() { return registry_; }

    // For tests and tools only: a further folder to load components from,
    // a registry file of their own, and a table in place of the system's
    // (releases every object).
    void addInstallFolder(const QString& folder);
    void setRegistryFile(const QString& path);
    void setTable(std::vector<Row> rows);

private:
    struct Created {
        std::unique_ptr<QObject> object;
        int factoryVersion = -1; // -1: not from a factory
    };
    Created tryCreate(const Row& row);
    Created registerAndRetry(const Row& row); // ends the program when it cannot
    Created createLibrary(const Row& row);
    Created createProgram(const Row& row);
    platform::IComponentFactory* factory(const QString& path);
    QString findInstalled(const Row& row) const;
    bool registerFile(const Row& row, const QString& path);
    bool registerLibrary(const Row& row, const QString& path);
    bool registerProgram(const Row& row, const QString& path);
    bool confirmed(const std::vector<Unregistered>& files, ITexts& texts) const;
    bool isRegistered(const Row& row) const;
    [[noreturn]] void registrationFailed(const Row& row, ITexts& texts) const;
    int versionOf(const Created& c) const;
    QObject* keep(int index, Created c);

    std::vector<Row> table_;
    ComponentRegistry registry_;
    QStringList extraFolders_;
    std::map<QString, std::function<QObject*()>> creators_;     // by lower-case ProgID
    std::map<QString, std::unique_ptr<QPluginLoader>> plugins_; // by canonical path
    std::vector<std::vector<QPointer<QObject>>> objects_;       // by row
    std::unique_ptr<platform::Prompt> creationFailure_;
};

namespace the {
// The program's loader (also reached as clsSystem.DLLObject), made on first
// use; the::reset() drops it with its objects.
clsDLLObject& componentLoader();
// Drops it with its objects; the next use makes a new one.
void dropComponentLoader();
} // namespace the

} // namespace talvix
