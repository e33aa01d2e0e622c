#pragma once
// elvSetup: the register settings dialog, modal, on the register clsPupils
// holds (the caller has read it). The rules are registersettings
// (pupils/RegisterSettings.h); the dialog shows their entries and hands
// back what the user left in its controls.
//
// Controls by object name: lbSökväg (the folder), lblsökväg, Command1
// (choose another folder), lblSaknas (red, shown when the folder does not
// exist), Frame1 with optCancel0..optCancel2, txTitle, frInternet (hidden
// without a statistics server) with chkInternet, chkIntReceive,
// chkIntSendAlways, lblInternet, txInternetPath and chkIntEMail, then
// chkMP3, chkLogging, lblSection, CmdKlart, cmdAvbryt and cmdInfo.

#include "pupils/PupilParts.h"
#include "pupils/RegisterSettings.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talvix {

class elvSetup : public QDialog {
    Q_OBJECT

public:
    explicit elvSetup(QWidget* parent = nullptr);
    ~elvSetup() override;

    // Reads the register's settings from clsPupils into the controls.
    void load();
    // What the controls show now.
    registersettings::Entries entries() const;

    // The folder chooser: the chosen folder, nullopt when the user went
    // back. Unset, frmDrivedir is shown.
    std::function<std::optional<QString>(const QString& preset)> chooseFolder;

public slots:
    void Command1_Click();
    void CmdKlart_Click();
    void cmdAvbryt_Click() { reject(); }
    void cmdInfo_Click();
    void chkInternet_Click();

private:
    void makeControls();
    void showMissing(const QString& folder);

    QLabel* lbSokvag_ = nullptr;
    QLabel* lblSaknas_ = nullptr;
    QLabel* lblSection_ = nullptr;
    QLabel* lblInternet_ = nullptr;
    QRadioButton* optCancel_[3] = {};
    QLineEdit* txTitle_ = nullptr;
    QGroupBox* frInternet_ = nullptr;
    QCheckBox* chkInternet_ = nullptr;
    QCheckBox* chkIntReceive_ = nullptr;
    QCheckBox* chkIntSendAlways_ = nullptr;
    QCheckBox* chkIntEMail_ = nullptr;
    QCheckBox* chkMP3_ = nullptr;
    QCheckBox* chkLogging_ = nullptr;
    QLineEdit* txInternetPath_ = nullptr;
};

// The program's settings dialog: made, loaded and shown modally at each
// call. Where nobody can answer (unattended dialogs) nothing is shown.
class elvSetupDialog : public IRegisterSettingsDialog {
public:
    void ShowModal() override;
};

} // namespace talvix
