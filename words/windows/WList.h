#pragma once
// WList: the word-list window. It shows a WordList (words/WordList.h) as
// the full list (List1 with the search box Text1 above it: typing selects
// the first entry at or after the text) or as the compact translation bar
// (lblTrans only). The book's own list (an empty wfil loads it) is shown
// read-only and never written; any other file gets the editing frame
// FrmWord (txMålspråk, txBetyd, cmdSaveWord) and the list's menu mnuEdit
// (mnuEditItem, mnuTaBort), and is saved when the close button closes it.
// Closing the book's list only hides it. Shown by a Shift-press on a word,
// the compact bar stands beside the word (SetLabelNr); the controls of the
// top row follow the window's width (words/WordListPlaces.h).

#ifndef Q_MOC_RUN
#include "words/WordList.h"
#endif

#include <QDialog>
#include <cstdint>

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
    void Init(bool show) override;
    // Shows the book's list modally with key in the search box, in full.
    void showBookListAt(const QString& key);
    // Word label i of the exercise window (the::recordWindow()): in the
    // compact bar its translation, the bar right of the label; in the full
    // list its caption in the search box.
    void SetLabelNr(int i) override;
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
    void Show() override { show(); }
    QString listFile() const override { return wfil; }
    void setListFile(const QString& path) override { wfil = path; }

    QString wfil;
    bool Compressed = false;
    int labelnr = 0;
    bool Toppad() const override;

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
    // The instruction text of the word list in the message display's
    // window, top-most, with this window's caption and colour; while the
    // editing frame shows, activating the window brings the text up to
    // date there.
    void cmdInfo_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc closes the window as its close button does.
    void reject() override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool bookList() const;
    void fillList();
    void compress();
    void noSelection();
    void placeTopRow();
    void setCaption(const QString& caption);
    int32_t colour() const;

    WordList list_;
    int editIndex_ = 0;
    QSize fullSize_;
    QString fullCaption_;
};

} // namespace talvix
