// The word list shown from the exercise window: a modifier click on the
// page and F1 in the answer box.
#include "words/windows/WList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvix {

void WList::showFromPage(const QString& bookList) {
    if (wfil != bookList) {
        wfil.clear();
        Init(true);
    }
    if (Compressed) cmdGranska->setDefault(true);
    if (Toppad()) return;
    show();
    OnTop(true);
    if (Compressed) {
        lblTrans->clear();
        cmdGranska->setDefault(true);
    } else {
        Text1->clear();
    }
}

void WList::showWithText(const QString& text) {
    // F1 may be the list's first use: the book's list is loaded then.
    if (wfil.isEmpty()) Init(false);
    Text1->setText(text);
    show();
    OnTop(true);
}

} // namespace talvix
