#pragma once
// frmMessage: the one-line message window. It only renders; the display
// object decides what it shows.

#include <QWidget>

class QLabel;

namespace talvix::display {

class frmMessage : public QWidget {
    Q_OBJECT

public:
    frmMessage();

    // A non-empty text: shown top-most and in front; empty: hidden and out of
    // the top-most state.
    void render(const QString& text);
    QString text() const;

private:
    QLabel* label_ = nullptr;
};

} // namespace talvix::display
