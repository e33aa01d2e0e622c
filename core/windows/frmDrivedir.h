#pragma once
// frmDrivedir: the drive and folder chooser. One shared instance, made on
// first use (instance()) and dropped with unload().
//
// The caller sets the window's Caption, the instruction line Label1, whether
// the new-folder button cmdSkapa is visible, InfoRTF, the back colour and the
// preset dDrive and dDir, then calls Show() (modal). The window shows a tree
// of folders and, in its path label, the folder chosen. The go-on button
// (cmdOK) sets Tag to "OK", the back button (cmdTillbaka), Esc or the close
// box to "NOK"; either way the window hides and stays loaded.
//
// Paths are Linux paths. Path is the chosen folder as its label shows it,
// without a final "/" (the root stays "/"). The "drive" of the callers is
// the first two characters of Path ("/h" of "/home/..."), dir the rest of
// Path from its third character, so drive() + dir() == Path(). LastPart is
// the text after the last "/" ("" when Path has none or ends with one).
//
// Presets: dDir (a folder, stored or Linux form) where the chooser opens;
// a Windows drive "X:" in dDrive is put in front of a dDir without one; dDir
// empty opens at dDrive. A preset that does not exist opens at its nearest
// existing parent. Nothing preset: the folder chosen last, else the home
// folder.
//
// cmdSkapa asks for a name and makes that folder inside the chosen one; a
// name that would leave the folder ("/", "\", "..", control characters) or a
// folder that cannot be made gives text 1002 in a message box.

#include "core/windows/SingleForm.h"
#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace talvix {

class frmDrivedir : public QDialog, public SingleForm<frmDrivedir> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString InfoRTF READ InfoRTF WRITE setInfoRTF)
    Q_PROPERTY(QString dDrive READ dDrive WRITE setDDrive)
    Q_PROPERTY(QString dDir READ dDir WRITE setDDir)

public:
    ~frmDrivedir() override;

    // Shows an instruction text (RTF) in the instruction window; set by the
    // display side. Called when the chooser opens with an InfoRTF and when
    // its info button is clicked.
    std::function<void(const QString&)> showInfo;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QLabel* Label1() const { return label1_; }
    QPushButton* cmdSkapa() const { return skapa_; }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdTillbaka() const { return back_; }
    QPushButton* cmdinfo() const { return info_; }

    QString InfoRTF() const { return infoRtf_; }
    void setInfoRTF(const QString& rtf) { infoRtf_ = rtf; }
    QColor BackColor() const;
    void setBackColor(const QColor& colour);
    QString dDrive() const { return dDrive_; }
    void setDDrive(const QString& drive) { dDrive_ = drive; }
    QString dDir() const { return dDir_; }
    void setDDir(const QString& folder) { dDir_ = folder; }

    // Opens at the preset and shows the window modally; returns when it hides.
    int Show();
    // "OK" or "NOK" after the window was shown.
    QString Tag() const { return property("Tag").toString(); }

    QString Path() const;
    QString drive() const { return Path().left(2); }
    QString dir() const { return Path().mid(2); }
    QString LastPart() const;
    // Chooses the folder (its nearest existing parent when it does not exist).
    void setPath(const QString& folder);

public slots:
    void reject() override;

private:
    friend class SingleForm<frmDrivedir>;
    frmDrivedir();
    QWidget* makeTree();
    QString presetFolder() const;
    void makeFolder();
    void folderFailed();

    QLabel* label1_ = nullptr;
    QLabel* path_ = nullptr;
    QTreeView* tree_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* skapa_ = nullptr;
    QPushButton* info_ = nullptr;
    QString infoRtf_;
    QString dDrive_;
    QString dDir_;
};

} // namespace talvix
