#pragma once
// frmShowData: the picture viewer. One instance, made on first use
// (instance()) and dropped with unload(). SetSource shows a picture of an
// exercise item next to the place the pupil clicked, plays the book's miss
// sound and waits, modal, until the pupil leaves it with cmdicGoBack or
// CmdicGoOn (GoOn tells which); the close box (or Esc) hides it with GoOn
// unchanged, the window staying loaded.
//
// Places and sizes are twips of the page (the exercise window's client
// area, setPage). A .jpg or .bmp file (case ignored) is loaded into Image1
// and sizes the window: the picture's width, its height and the buttons'
// strip below. Any other file leaves the picture and size as they were; a
// picture that cannot be loaded leaves the viewer empty at its size, with
// both buttons to answer. Either way the viewer is kept on the page
// (sound/PictureViewer.h).

#include "core/windows/SingleForm.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

namespace talvix {

class frmShowData : public QDialog, public SingleForm<frmShowData> {
    Q_OBJECT

public:
    static constexpr int StartWidth = 3000; // twips, before a picture sized it
    static constexpr int StartHeight = 2400;

    ~frmShowData() override;

    // True when the pupil left with the go-on button; False at first.
    bool GoOn = false;

    void SetSource(const QString& file, int top, int left);

    // What it needs of the program: the book's miss sound ("" none) and the
    // page the places are on (none: the screen).
    void setMissSound(const QString& file) { missSound_ = file; }
    void setPage(QWidget* page) { page_ = page; }

    QString fileName() const { return file_; }
    bool ClosedByButton() const { return closedByButton_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    QLabel* Image1 = nullptr;
    QPushButton* cmdicGoBack = nullptr;
    QPushButton* CmdicGoOn = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleForm<frmShowData>;
    frmShowData();
    void leave(bool goOn);
    void place(int left, int top);
    void layOut();

    QString file_;
    QString missSound_;
    QPointer<QWidget> page_;
    bool closedByButton_ = false;
    int left_ = 0;
    int top_ = 0;
    int width_ = StartWidth;
    int height_ = StartHeight;
};

} // namespace talvix
