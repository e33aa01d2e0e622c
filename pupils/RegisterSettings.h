#pragma once
// The rules of the register settings dialog: what it shows of the register
// clsPupils holds, which groups of settings the user changed (the change
// mask) and how the changed groups are written back through clsPupils.
//
// Groups: 1 the folder, 2 the cancel-results mode, 4 the title, 8 the
// options (the statistics server's four and its remote folder, then MP3
// and history logging). Without a statistics server the dialog shows no
// server options, so group 8 then writes MP3 and logging only and leaves
// the stored server keys as they are.

#include <QString>

namespace talvix {

class clsPupils;

namespace registersettings {

enum Group : int { Folder = 1, Cancel = 2, Title = 4, Options = 8 };

// What the dialog shows (and the user changes).
struct Entries {
    QString folder; // the register folder as the chooser or Prefix gives it
    int cancel = 0; // the selected mode, 3 when none is selected
    QString title;
    bool internet = false, receive = false, sendAlways = false, email = false;
    QString remoteFolder; // below the statistics server's base folder
    bool mp3 = false, logging = false;
};

// A statistics server is configured (its host name is not empty).
bool serverConfigured();
// The register's remote folder without the server's base folder.
QString relativeRemote(const clsPupils& pupils);
// The entries as the dialog loads them.
Entries load(const clsPupils& pupils);
// The groups in which shown differs from what clsPupils holds.
int changes(const Entries& shown, const clsPupils& pupils);
// Writes the groups of mask through clsPupils' setters, in their order.
void save(const Entries& shown, int mask, clsPupils& pupils);

// SaveSettings: nothing changed closes the dialog without a question;
// otherwise text 508 is asked, and Cancel keeps the dialog (true) with
// nothing written. Returns whether the dialog must stay open.
constexpr int TextExecute = 508;
bool SaveSettings(const Entries& shown, clsPupils& pupils);

} // namespace registersettings
} // namespace talvix
