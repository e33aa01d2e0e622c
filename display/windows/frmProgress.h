#pragma once
// frmProgress: the progress window of transfers: a title, two status lines,
// a progress bar and a cancel button. It only renders the state it is given
// and reports the button. The button's caption is Qt's English one until
// setTexts gives it the program's language.

#include "display/DisplayLogic.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace talvix {
class ITexts;
}

namespace talvix::display {

class frmProgress : public QWidget {
    Q_OBJECT

public:
    frmProgress();

    void render(const ProgressState& state);
    // Takes the window's own caption from the texts.
    void setTexts(ITexts& texts);

    QLabel* titleLabel() const { return title_; }
    QLabel* line1() const { return line1_; }
    QLabel* line2() const { return line2_; }
    QProgressBar* bar() const { return bar_; }
    QPushButton* cancelButton() const { return cancel_; }

signals:
    void cancelPressed();

private:
    QLabel* title_ = nullptr;
    QLabel* line1_ = nullptr;
    QLabel* line2_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace talvix::display
