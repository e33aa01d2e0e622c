#pragma once
// frmElevEgenskaper: the dialog of the books the pupils of the register
// clsPupils holds may see, modal, while the library window is loaded: one
// checked item per book of the library's list, in its order; OK stores the
// checked books (pupils/VisibleBooks.h).
//
// Controls by object name: Label1, ListView1 (a list with check boxes),
// cmdklart, cmdAvbryt, cmdInfo.

#include "pupils/PupilParts.h"

#include <QDialog>
#include <QString>
#include <vector>

class QListWidget;

namespace talvix {

class frmElevEgenskaper : public QDialog {
    Q_OBJECT

public:
    explicit frmElevEgenskaper(QWidget* parent = nullptr);
    ~frmElevEgenskaper() override;

    // Fills the list from the books (titles and keys, in the library's
    // order) and checks the visible ones.
    void load(const std::vector<QString>& titles, const std::vector<QString>& keys,
              const QColor& listColour, const QColor& backColour);
    QListWidget* list() const { return list_; }

public slots:
    void cmdklart_Click();
    void cmdInfo_Click();

private:
    QListWidget* list_ = nullptr;
    std::vector<QString> keys_;
};

// The program's dialog: takes the books of the library window (loaded by
// the caller). Where nobody can answer (unattended dialogs) nothing is
// shown.
class frmElevEgenskaperDialog : public IVisibleBooksDialog {
public:
    void ShowModal() override;
};

} // namespace talvix
