#pragma once
// frmelev: the pupil dialog, shown modally for one use and then dropped:
// the pupil's (or class's, group's) name, and for a pupil the personal
// code and the start-up exercise.
//
// Controls by object name: Text1 (the name; all of it selected and focused
// when the dialog opens, Enter acts as OK), Text2 (the personal code,
// hidden; its "Tag" property the pupil file), cmdKod (text 2100, shown only
// with a pupil file: shows or hides Text2, filling it the first time with
// the code record 1 of the file holds), Text3 and Label1 (the start-up
// exercise in hexadecimal, text 2101, shown with cmdKod), CmdKlart (OK) and
// cmdAvbryt (cancel: Chr(27) in Text1). Esc and the close box cancel too.
// OK refuses a code field that holds no number (text 3011) or a code
// outside 0 to 9999 (text 3010) and keeps the dialog open.
//
// Where nobody can answer (unattended dialogs) the dialog does not wait:
// it is cancelled at once.

#include "registertree/ItemInfo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvix {

class frmelev : public QDialog, public IPupilDialog {
    Q_OBJECT

public:
    explicit frmelev(QWidget* parent = nullptr);
    ~frmelev() override;

    void showModal(PupilDialogData& fields) override;

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdKod = nullptr;
    QPushButton* CmdKlart = nullptr;
    QPushButton* cmdAvbryt = nullptr;

public slots:
    void cmdKod_Click();
    void CmdKlart_Click();
    void cmdAvbryt_Click();
    void reject() override;

private:
    bool codeFilled_ = false;
};

} // namespace talvix
