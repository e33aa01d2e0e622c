#include "display/windows/frmRTF.h"

#include "core/ITexts.h"
#include "display/windows/WindowHelpers.h"
#include "platform/BgrColour.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvix::display {

namespace {

constexpr int DefaultWidth = 480;
constexpr int DefaultHeight = 400;
constexpr int DefaultMargin = 40;
const QChar PlainMark = u'*';
constexpr int TextPrint = 110;

QTextCharFormat plainFormat() {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QStringLiteral("Arial")});
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Bold);
    format.setFontUnderline(false);
    return format;
}

} // namespace

frmRTF::frmRTF() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmRTF"));
    box_ = new QTextEdit(this);
    box_->setObjectName(QStringLiteral("RichTextBox1"));
    box_->setReadOnly(true);
    print_ = new QPushButton(tr("Print"), this);
    print_->setObjectName(QStringLiteral("cmdPrint"));
    connect(print_, &QPushButton::clicked, this, &frmRTF::printWithDialog);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(box_);
    layout->addLayout(buttons);
    setGeometry(defaultPlace());
}

QRect frmRTF::defaultPlace() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int width = qMin(DefaultWidth, area.width());
    const int height = qMin(DefaultHeight, area.height());
    return QRect(qMax(area.left(), area.right() - width - DefaultMargin),
                 area.top() + DefaultMargin, width, height);
}

void frmRTF::render(const InstructionState& state) {
    if (state.state != RtfState::Shown) {
        hideByProgram();
        return;
    }
    setWindowTitle(state.title);
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Base, platform::fromBgr(state.colour));
    box_->setPalette(palette);
    box_->clear();
    for (const QString& text : state.texts)
        append(text);
    box_->moveCursor(QTextCursor::Start);
    setTopMost(*this, state.onTop);
    if (!isVisible()) setGeometry(state.place.isNull() ? defaultPlace() : state.place);
    showInFront(*this);
}

void frmRTF::append(const QString& text) {
    QTextCursor cursor(box_->document());
    cursor.movePosition(QTextCursor::End);
    if (!box_->document()->isEmpty()) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    insertText(cursor, text);
}

void frmRTF::insertText(QTextCursor& cursor, const QString& text) {
    if (text.startsWith(PlainMark)) {
        QString plain = text.mid(1);
        plain.remove(u'\r');
        cursor.insertText(plain, plainFormat());
        return;
    }
    if (cursor.document()->isEmpty()) {
        platform::rtf::read(platform::toCp1252(text), *cursor.document());
        return;
    }
    platform::rtf::insert(platform::toCp1252(text), cursor);
}

void frmRTF::setTexts(ITexts& texts) {
    print_->setText(texts.tx(TextPrint));
}

void frmRTF::hideByProgram() {
    if (!isVisible()) return;
    setTopMost(*this, false);
    hide();
}

bool frmRTF::printText(QPrinter& printer) const {
    if (!printer.isValid()) return false;
    box_->document()->print(&printer);
    return true;
}

void frmRTF::printWithDialog() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(windowTitle());
    if (dialog.exec() == QDialog::Accepted) printText(printer);
}

void frmRTF::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit closedByUser();
}

} // namespace talvix::display
