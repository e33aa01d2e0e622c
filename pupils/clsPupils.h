#pragma once
// clsPupils: the settings of the pupil register in use. A register is a tree
// of classes, groups and pupils kept in a folder of its own (the register
// tree's list files "x0.elv", ..., one pupil file Hex(RegNr).elv and one
// pupil folder Hex(RegNr)/ per pupil, the shared "1000000.elv" of a
// single-statistics register, the subfolder "Resource"), with its settings
// in one section of the system INI file: "Pupils_" and the register's
// name, or "PupilsNoStat" for the register that keeps no results.
//
// ReadDirDrive reads the section (values upper case but for interpath, as
// the INI reader gives them); every setter writes its one key back at once
// (Booleans as "True"/"False"), the rest of the file kept; the lets without
// a "Set" write nothing. The register part of the pupil-register context
// (the::registers().PupilRegister) is filled here: InitSel sets its title,
// extension and kind, the internet lets its internet flags and remote
// folder.
//
// The register folder: drive and directory as stored (a drive letter is
// mapped as every stored path is, platform/Paths.h), found on disk in any
// letter case; a folder that must be made gets the letter case the section
// holds. Prefix() is that folder, ending with "/".
//
// One instance, the::pupils(). Failures are shown where they happen and
// come back as false; nothing throws.

#include "core/ProgramParts.h"
#include "core/clsNet.h"

#include <QString>
#include <cstdint>

namespace talvix {

class clsPupils : public IPupilRegister {
public:
    static constexpr int32_t BackColour = 0xFFFFC0; // 0x00BBGGRR
    static constexpr auto NoStatSection = "PupilsNoStat";

    // Properties are a getter and a let of one name: X() and X(value).
    //
    // Prepares the pupil-register context: the caption Elevregister (text
    // 131, cut to 20), ".elv", depth 3, shown hidden items, a pupil register.
    void InitSel();
    QString section() const { return section_; }
    void section(const QString& name) { section_ = name; }
    bool NoStat() const override { return noStat_; }
    void NoStat(bool on); // writes NoStat
    bool Singlestat() const { return singleStat_; }
    void Singlestat(bool on); // writes SingleStat
    // 0 to 2; the let keeps a value outside within that range and writes
    // CancelResults.
    int16_t CancelRes() const { return cancelMode_; }
    void CancelRes(int16_t mode);
    // Checks the register folder and makes what is missing (asking first for
    // an ordinary register's folder); false when it is not usable or the
    // user declined.
    bool CheckPupils() override;
    QString drive() const { return drive_; }
    void drive(const QString& drive); // writes PupilDrive
    // The directory as read: "/" in front, none at the end ("/ELEVER").
    QString Dir1() const { return directory_; }
    void Dir1(const QString& directory); // writes PupilDir
    QString Prefix() const;
    // Reads the register named by section().
    void ReadDirDrive();
    // The start-up choice of the register (the administration window).
    void SelectPup() override;
    void PutTalvIniP(const QString& key, const QString& value);
    // The internet group. The lets store and copy into the context; the
    // Set... methods (and setIntReceive, setIntEMail) write their key too.
    bool INTERNET() const { return internet_; }
    void INTERNET(bool on);
    void SetINTERNET(bool on);
    QString Interpath() const { return remoteFolder_; }
    void Interpath(const QString& folder);
    // folder (relative to the server's base) wrapped in "/", written as
    // InterPath; the remote folder becomes the base and it.
    void SetInterPath(const QString& folder);
    bool IntReceive() const { return receive_; }
    void IntReceive(bool on);
    bool IntEMail() const { return email_; }
    void IntEMail(bool on) { email_ = on; }
    void setIntReceive(bool on);
    bool IntSendAlways() const { return sendAlways_; }
    void IntSendAlways(bool on);
    void SetIntSendAlways(bool on);
    int32_t BackColor() const { return BackColour; }
    void setIntEMail(bool on);
    QString longname() const { return title_; }
    void longname(const QString& title); // writes Title
    bool Invisible() const { return invisible_; }
    void Invisible(bool on); // writes Invisible
    bool mp3() const { return mp3_; }
    void mp3(bool on); // writes MP3
    // The register folder can be written, and its root list (when there is
    // one) opened for writing.
    bool WriteRights() const;
    bool IsBookVisible(const QString& book) const override;
    void SetandSaveVisibleBooks(const QString& list);
    void ReadVisibles();
    bool Logging() const { return logging_; }
    void Logging(bool on); // writes LOGGING
    // No statistics for this run only (TempNoStat true), or back to the
    // register's own setting (false); the INI file is not written.
    void TempNoStat(bool on) { setTempNoStat(on); }
    void setTempNoStat(bool on) override;

    // The rest of what the program asks of the register.
    void UnloadRegisterTree() override;
    void SendPupilData() override;
    bool SelfAdd() const override { return selfAdd_; }
    clsNet* net() override;
    clsNet& connection() { return net_; }

private:
    class SectionValues;
    void writeBool(const QString& key, bool on);
    void rebuildPrefix();
    void readInternet(const SectionValues& values);
    bool makeFolder(const QString& folder);

    clsNet net_;
    bool selfAdd_ = false;
    QString directory_; // as read, upper case
    QString drive_;
    QString prefix_; // the folder as the section holds it, letter case kept
    bool internet_ = false;
    bool sendAlways_ = false;
    bool receive_ = false;
    QString remoteFolder_;
    QString section_;
    QString visibleBooks_;
    int16_t cancelMode_ = 1;
    bool noStat_ = false;
    bool singleStat_ = false;
    bool email_ = false;
    QString title_;
    bool invisible_ = false;
    bool mp3_ = false;
    bool logging_ = false;
    QString iniPath_;
    // Beside the fields: the directory and drive with their letter case,
    // and the register's own no-statistics setting under TempNoStat.
    QString directoryKept_;
    QString driveKept_;
    bool storedNoStat_ = false;
};

namespace the {
// The pupil register, made on first use (the::reset() drops it).
clsPupils& pupils();
} // namespace the

} // namespace talvix
