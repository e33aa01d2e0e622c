#pragma once
// frmBookSetup: the book setup dialog, shown modally for the current book
// (Setup). It shows the values of clsBook::setup() — the book's
// folders, its internet options and its per-book settings — and on OK hands
// what it shows to clsBook::applySetup, which writes the keys of the values
// that changed, one by one. A value that is refused leaves the dialog open
// (the book has shown why); Cancel, Esc and the close box change nothing.
//
// Controls (object names, for tests and the caption translation):
//   folders   txtWorkFolder txtExerciseFolder txtExerciseFileFolder
//             txtResourceFolder txtMarkingFolder, each with a choose button
//             cmd<Name> (the folder chooser of the user dialogs)
//   internet  chkInternet chkIntReceive chkIntSendAlways chkIntOnlyTVX
//             txtInterPath
//   book      txtTitle txtKod (masked) chkNoPoints chkDontShowStat
//             chkNoContext txtStartEX spnTitleX spnTitleY txtTitlePicture
//             txtOrdlista
//   buttons   cmdOK cmdCancel
// Folders are shown as Linux folders without their final "/".

#include "books/clsBook.h"

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace talvix {

class frmBookSetup : public QDialog {
    Q_OBJECT

public:
    explicit frmBookSetup(clsBook& book, QWidget* parent = nullptr);

    // Shows the dialog modally for the book; QDialog::Accepted when the
    // changes were stored. A book that is not open says so and gives
    // QDialog::Rejected.
    static int Setup(clsBook& book, QWidget* parent = nullptr);

    // The values as the controls show them.
    BookSetup values() const;

public slots:
    void accept() override;

private:
    QGroupBox* makeFolders();
    QGroupBox* makeInternet();
    QGroupBox* makeBookSettings();
    QLineEdit* addFolderRow(QGridLayout* grid, int row, const QString& name,
                            const QString& caption);
    QLineEdit* lineEdit(const QString& name);
    QCheckBox* checkBox(const QString& name, const QString& caption);
    QSpinBox* spinBox(const QString& name);
    void fill(const BookSetup& s);
    void chooseFolder(QLineEdit* box, const QString& caption);

    clsBook& book_;
    int dontShowStat_ = 0; // the value shown as checked
    QLineEdit* folders_[5] = {};
    QCheckBox* internet_[4] = {};
    QLineEdit* interPath_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* kod_ = nullptr;
    QCheckBox* noPoints_ = nullptr;
    QCheckBox* dontShowStatBox_ = nullptr;
    QCheckBox* noContext_ = nullptr;
    QLineEdit* startEx_ = nullptr;
    QSpinBox* titleX_ = nullptr;
    QSpinBox* titleY_ = nullptr;
    QLineEdit* titlePicture_ = nullptr;
    QLineEdit* ordlista_ = nullptr;
};

} // namespace talvix
