#pragma once
// The rules of the teacher's register window, on the register clsPupils
// holds (chosen and read before the window loads): the class lists, export
// and import in the register tree window, the settings and visible-books
// dialogs, and fetching the register from and sending it to the
// statistics server. The window (pupils/windows/FrmSchool.h) lays out the
// menus and forwards to these.
//
// Fetch, send and purge always use the remote folder of the load (the
// server's base folder and the register's name in lower case); after the
// settings dialog the register's context gets it back, so a purge never
// runs against another folder than the one just sent to. A purge is
// refused when the local register folder is missing or holds no root
// list, so an empty folder never empties the server's copy.

#include <QString>
#include <functional>

namespace talvix {

class TeacherRegister {
public:
    enum Text : int {
        TextGet = 1511,      // "Hämta elevregistret ] från"
        TextSend = 1516,     // "Sända elevregistret ] till"
        TextSending = 1518,  // "Elevregister sänds"
        TextGetting = 3423,  // "Övningar hämtas"
        TextCaption = 4863,  // "Administration av elevregister"
        TextChecking = 4864, // "Bibioteket kollas"
        TextNotOnServer = 4865,
        TextNotInitialised = 4866,
        TextPurge = 4867,  // "Rensa på servern"
        TextNoPurge = 4868 // the purge refused
    };

    // Taking the window off the top-most layer (false) and back (true)
    // around every window it opens; unset, nothing is done.
    std::function<void(bool)> onTop;
    // Runs the work with the library window loaded, unloading it after.
    std::function<void(const std::function<void()>&)> withLibrary;

    // Loading: the server connection, the remote folder, Supervisor, the
    // working register.
    void Load();
    // Unloading: the connection closed, the remote folder cleared.
    void Unload();
    // Opening the archive menu: the Internet entries are enabled.
    static bool internetEnabled();
    QString remoteFolder() const { return remote_; }

    void mnuListor_Click();
    void mnuExport_Click();
    void mnuImport_Click();
    void mnuPaths_Click();
    void mnuÖvrigt_Click();
    void mnuIntGet_Click();
    void mnuIntPut_Click();
    // Leaving: Supervisor cleared, the pupil-register tree window unloaded.
    void mnuAvsluta_Click();

    // Whether the register is listed in the server's "stats.dat" (fetched
    // to the work folder, read and deleted).
    bool registerOnServer();

private:
    void aside(const std::function<void()>& work);
    void toWorkingRegister();
    QString remote_;
};

} // namespace talvix
