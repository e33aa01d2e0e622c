#pragma once
// The system settings: the program's version, its folders, the system INI
// file, the command line, logging and the few SYSTEM settings the program
// reads once. One instance (the::system()).
//
// Folder values end with "/".
//   CHomedir  the home folder: command-line option Homedir, else the
//             environment's TALVIX_HOME, else ~/.local/share/talvix/.
//   Ini       the system INI file: option INI (".ini" added when missing;
//             relative to the home folder), else talvix.ini in the home folder.
//   Workdir   the work folder: option Workdir, else the SYSTEM key Workdir,
//             else a folder of the user's own under the system's temp folder.

#include "core/CommandLine.h"
#include "core/FileSystemObject.h"
#include "core/clsLink.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace talvix {

class clsDLLObject;

class clsSystem {
public:
    static constexpr int16_t ProgramVersion = 235;

    // The program's version, major * 100 + minor.
    int16_t Version = ProgramVersion;
    // The exercise to open next (also reached as link()).
    clsLink StartLink;
    clsLink& link() { return StartLink; }

    // Takes the command line (arguments without the program name); resolves
    // the folders and starts logging when DEBUG or LOGG is given (unless
    // startLog is false: a copy that will not run leaves the log alone).
    void Init(const QStringList& arguments, bool startLog = true);
    // The home folder could not be made (the path is a file, or its parent
    // cannot be written): nothing of the home folder can be used.
    bool HomeUnusable() const { return homeUnusable_; }
    const CommandLine& commandLine() const { return cmd_; }

    QString Ini() const { return ini_; }
    bool IniRights() const;
    // A value of the system INI file: trimmed, at most 254 characters, upper
    // case unless keepCase (GenPurp::GetIni reads through these).
    QString GetIni(const QString& section, const QString& key, const QString& defaultValue,
                   bool keepCase = false) const;
    // True when the value (or the default) is "True", case ignored.
    bool GetIniBool(const QString& section, const QString& key, bool defaultValue) const;
    QString CHomedir() const { return home_; }
    QString Workdir() const;
    // The user-interface language stored at start-up.
    QString Language() const { return language_; }
    void setLanguage(const QString& language) { language_ = language; }

    // The value of name=value on the command line, "" when absent.
    QString GetCommandLineArgument(const QString& name) const { return cmd_.option(name); }
    bool hasSwitch(const QString& name) const { return cmd_.hasSwitch(name); }

    // Writes one line to the log when logging is on.
    void Log(const QString& text) const;

    // The program runs on Windows 2000, on Windows Me: never here, so the
    // page drawing never takes the transparent-colour copy those need.
    bool Win2000() const { return false; }
    bool WinMe() const { return false; }

    FileSystemObject& fs() { return fs_; }
    // The component loader.
    clsDLLObject& DLLObject();

    // SYSTEM settings read on first use.
    QString mp3() const;         // Mp3, default "MCI"
    bool AddSoundTail() const;   // AddSoundTail equals "True"
    double Micextra() const;     // MicExtra, default 1
    QString MixerFile() const;   // the mixer program, "" when none
    QString GrammowPath() const; // GRAMMOWPATH, else home & "GRAMMOW/"
    QString bBrowser() const;    // the web browser, "" when none is known

private:
    CommandLine cmd_;
    QString home_;
    bool homeUnusable_ = false;
    QString ini_;
    QString language_;
    mutable QString workdir_;
    mutable std::optional<QString> grammow_;
    mutable std::optional<QString> mixer_;
    FileSystemObject fs_;
};

namespace the {
// The program's system settings, made on first use (the::reset() drops it).
clsSystem& system();
} // namespace the

} // namespace talvix
