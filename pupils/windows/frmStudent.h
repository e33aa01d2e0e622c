#pragma once
// frmStudent: the page of one pupil as a teacher sees it: name, number and
// photo, the exercises the pupil has worked (from the results grid
// window), the chosen exercise's saved recordings line by line and the
// typed texts, and the pupil's history from "Logging.Y"; from it the
// teacher plays a recording, erases an exercise's recordings or texts or
// the history, and opens the portfolio and the statistics list.
//
// The pupil is the pupil-level record of the pupil-register context
// (Path[3]); loading makes that pupil the current pupil. Choosing an
// exercise makes the results grid window show it (unless it is being
// preselected while the page loads, which matches the grid's Tag as a
// registration number against the list's items).
//
// Controls by object name: Frame2, cmbExc, cmdDeselect, frmSound,
// cmbSound, cmdPlay, cmdSndEraze, Fratext, cmbText, cmdTxtEraze, Frame1
// (a right click offers to erase the history), Combo4, Combo5,
// lblElevnamn, Image1, cmdicPortfolio, cmdicStatistik, cmdStäng, cmdInfo.

#include "registertree/ItemInfo.h"
#include "registertree/RegisterListRecord.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace talvix {

class frmStudent : public QDialog {
    Q_OBJECT

public:
    explicit frmStudent(QWidget* parent = nullptr);
    ~frmStudent() override;

    // Form_Load.
    void load();
    // The history lists: the summary (detail false) or the events of the
    // exercise chosen in Combo4.
    void ReadHistory(bool detail = false);

    RegisterListRecord PupilRec;
    QString SaveBase;
    int16_t PreselectColumn = 0;
    bool Presetting = false;

public slots:
    void cmbExc_Click();
    void cmdDeselect_Click();
    // A mouse release on cmdPlay with the keyboard modifiers held.
    void cmdPlay_MouseUp(Qt::KeyboardModifiers shift);
    void cmdSndEraze_Click();
    void cmdTxtEraze_Click();
    void Frame1_RightClick();
    void cmdicPortfolio_Click();
    void cmdicStatistik_Click();
    void cmdInfo_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void makeControls();
    void fillExercises();
    void fillRecordings();
    void fillTexts();
    bool hasPronunciation() const;
    int32_t selectedExercise() const;
    void updateInstructions();

    QGroupBox* Frame2_ = nullptr;
    QComboBox* cmbExc_ = nullptr;
    QPushButton* cmdDeselect_ = nullptr;
    QGroupBox* frmSound_ = nullptr;
    QComboBox* cmbSound_ = nullptr;
    QPushButton* cmdPlay_ = nullptr;
    QPushButton* cmdSndEraze_ = nullptr;
    QGroupBox* Fratext_ = nullptr;
    QComboBox* cmbText_ = nullptr;
    QPushButton* cmdTxtEraze_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QComboBox* Combo4_ = nullptr;
    QComboBox* Combo5_ = nullptr;
    QLabel* lblElevnamn_ = nullptr;
    QLabel* Image1_ = nullptr;
    QPushButton* cmdicPortfolio_ = nullptr;
    QPushButton* cmdicStatistik_ = nullptr;
    QPushButton* cmdStang_ = nullptr;
    QPushButton* cmdInfo_ = nullptr;
};

// The register tree window's pupil page: the page loaded and shown
// modally; where nobody can answer, loaded and not shown.
class frmStudentPage : public IStudentPage {
public:
    void Show() override;
};

} // namespace talvix
