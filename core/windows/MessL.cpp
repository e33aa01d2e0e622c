#include "core/windows/MessL.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace talvix {

namespace {

constexpr int TextMinWidth = 320;
constexpr int TextMaxWidth = 560;

} // namespace

MessL::MessL()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MessL"));
    setWindowTitle(QStringLiteral("Talvix"));
    setModal(true);
    setProperty("Toppad", true);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setMinimumWidth(TextMinWidth);
    label_->setMaximumWidth(TextMaxWidth);

    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < MaxButtons; ++i) {
        buttons_[i] = new QPushButton(this);
        buttons_[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { done(i + 1); });
        row->addWidget(buttons_[i]);
    }
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label_);
    layout->addLayout(row);
}

MessL::~MessL() {
    forget(this);
}

int MessL::Message(const QString& text, const QString& button1, const QString& button2,
                   const QString& button3) {
    if (!kodord_.isEmpty()) return showCodeEntry(text);
    return showButtons(text, {button1, button2, button3});
}

int MessL::Message(const QString& text, QString& button1, const QString& button2,
                   const QString& button3) {
    if (kodord_.isEmpty()) return showButtons(text, {button1, button2, button3});
    const int answer = showCodeEntry(text);
    button1 = typed_;
    return answer;
}

void MessL::setKodord(const QString& word) {
    logging::addSecret(word);
    kodord_ = word;
}

int MessL::showButtons(const QString& text, const QStringList& captions) {
    if (text.isEmpty()) return 0;
    codeMode_ = false;
    QPushButton* first = nullptr;
    for (int i = 0; i < MaxButtons; ++i) {
        const QString caption = captions.value(i);
        buttons_[i]->setText(caption);
        buttons_[i]->setVisible(!caption.isEmpty());
        buttons_[i]->setDefault(false);
        if (!first && !caption.isEmpty()) first = buttons_[i];
    }
    if (!first) {
        first = buttons_[0];
        first->setText(the::texts().caption(QStringLiteral("OK")));
        first->show();
    }
    first->setDefault(true);
    first->setFocus();
    return run(text);
}

int MessL::showCodeEntry(const QString& text) {
    typed_.clear();
    if (text.isEmpty()) return 0;
    codeMode_ = true;
    for (QPushButton* button : buttons_)
        button->hide();
    setFocus();
    return run(text);
}

QString MessL::shownText() const {
    return label_->text();
}

int MessL::run(const QString& text) {
    text_ = text;
    showTyped();
    adjustSize();
    centre();
    const int answer = exec();
    codeMode_ = false;
    return answer;
}

// The entry is shown as one "*" per character after the text (callers end
// the text with blanks for this).
void MessL::showTyped() {
    label_->setText(codeMode_ ? text_ + QString(typed_.size(), u'*') : text_);
}

void MessL::centre() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void MessL::keyPressEvent(QKeyEvent* event) {
    if (!codeMode_) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        logging::addSecret(typed_);
        done(1);
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Backspace:
        typed_.chop(1);
        break;
    default: {
        const QString keyText = event->text();
        if (keyText.isEmpty() || !keyText.at(0).isPrint()) return;
        typed_ += keyText;
    }
    }
    showTyped();
}

// Esc and the window's close box: in code-word mode they clear the entry and
// close; otherwise they answer with the button that changes nothing (see
// unchangingAnswer()), and without one the form stays.
void MessL::reject() {
    if (!codeMode_) {
        if (const int answer = unchangingAnswer(); answer > 0) done(answer);
        return;
    }
    typed_.clear();
    showTyped();
    done(0);
}

// The button captioned as the texts' Cancel or No, else the only button; 0
// when there is neither.
int MessL::unchangingAnswer() const {
    const QString cancel = the::texts().caption(QStringLiteral("avbryt"));
    const QString no = the::texts().caption(QStringLiteral("Nej"));
    int shown = 0;
    int only = 0;
    for (int i = 0; i < MaxButtons; ++i) {
        if (buttons_[i]->isHidden()) continue;
        const QString caption = buttons_[i]->text();
        if (caption.compare(cancel, Qt::CaseInsensitive) == 0 ||
            caption.compare(no, Qt::CaseInsensitive) == 0)
            return i + 1;
        ++shown;
        only = i + 1;
    }
    return shown == 1 ? only : 0;
}

} // namespace talvix
