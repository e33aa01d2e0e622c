#pragma once
// WList: the word-list window. It shows a WordList (words/WordList.h) as
// the full list (List1 with the search box Text1 above it: typing selects
// the first entry at or after the text) or as the compact translation bar
// (lblTrans only). The book's own list (an empty wfil loads it) is shown
// read-only and never written; any other file gets the editing frame
// FrmWord (txMålspråk, txBetyd, cmdSaveWord) and the list's menu mnuEdit
// (mnuEditItem, mnuTaBort), and is saved when the close button closes it.
// Closing the book's list only hides it.

#ifndef Q_MOC_RUN
#include "words/WordList.h"
#endif

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QFrame;
class QMenu;

namespace talvix {

class WList : public QDialog, public IWordListWindow {
    Q_OBJECT

public:
    explicit WList(QWidget* parent = nullptr);

    // Loads wfil (the book's list when wfil is empty); with show the
    // window becomes the compact bar.
    void Init(bool show);
    // Shows the book's list modally with key in the search box, in full.
    void showBookListAt(const QString& key);
    // A modifier click on the exercise page: the book's list (bookList,
    // loaded again when another list is loaded), not modal and held on top,
    // its search box or compact bar empty, the compact button the active one
    // (WListShow.cpp).
    void showFromPage(const QString& bookList);
    // F1 in the answer box: the list, not modal and on top, with text in
    // its search box.
    void showWithText(const QString& text);

    // IWordListWindow
    bool isOpen() const override { return isVisible(); }
    void OnTop(bool on) override;
    void Hide() override { hide(); }

    QString wfil;
    bool Compressed = false;
    int labelnr = 0;
    bool Toppad() const;

    const WordList& list() const { return list_; }
    WordList& list() { return list_; }
    // The controls by their names.
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblTrans = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdGranska = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdStäng = nullptr;
    QFrame* FrmWord = nullptr;
    QLineEdit* txMålspråk = nullptr;
    QLineEdit* txBetyd = nullptr;
    QPushButton* cmdSaveWord = nullptr;
    QMenu* mnuEdit = nullptr;

    // The handlers, as the controls call them.
    void Text1_Change();
    void List1_DblClick();
    void mnuEditItem_Click();
    void mnuTaBort_Click();
    void cmdSaveWord_Click();
    void cmdGranska_Click();
    void cmdStäng_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool bookList() const;
    void fillList();
    void compress();
    void noSelection();

    WordList list_;
    int editIndex_ = 0;
    QSize fullSize_;
    QString fullCaption_;
};

} // namespace talvix
