#pragma once
// FrmSchool: the teacher's register window, shown (not modally) for a
// teacher who opened a register as supervisor; the start loop waits while
// the Supervisor flag it sets stays set. The rules are TeacherRegister
// (pupils/TeacherRegister.h).
//
// Menus by object name: mnuAchive (mnuSettings with mnuPaths and mnuÖvrigt,
// mnuInternet with mnuIntGet and mnuIntPut, mnuln1, mnuExport, mnuImport,
// mnuln2, mnuAvsluta) and mnuListor; the button cmdInfo.

#include "core/ProgramParts.h"
#include "pupils/TeacherRegister.h"

#include <QDialog>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace talvix {

class FrmSchool : public QDialog {
    Q_OBJECT

public:
    explicit FrmSchool(QWidget* parent = nullptr);
    ~FrmSchool() override;

    TeacherRegister& rules() { return rules_; }
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;

public slots:
    void mnuAchive_Click();
    void mnuAvsluta_Click();
    void cmdInfo_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeMenus();
    bool left_ = false;
    TeacherRegister rules_;
    QMenuBar* menuBar_ = nullptr;
};

// The program's window: made and loaded at each Show, unloaded when the
// teacher leaves it. Where nobody can answer (unattended dialogs) it is
// left at once.
class FrmSchoolInstance : public IRegisterAdmin {
public:
    void Show() override;
    FrmSchool* window() const { return window_.get(); }

private:
    std::unique_ptr<FrmSchool> window_;
};

} // namespace talvix
