#include "core/windows/frmRichText.h"

#include "platform/Paths.h"
#include "platform/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvix {

namespace {

constexpr int ViewerWidth = 640;
constexpr int ViewerHeight = 480;

} // namespace

frmRichText::frmRichText() {
    box_ = new QTextEdit(this);
    box_->setObjectName(QStringLiteral("RichTextBox1"));
    box_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);

    rtf2_ = new QTextEdit(this);
    rtf2_->setObjectName(QStringLiteral("Rtf2"));
    rtf2_->setFrameStyle(QFrame::NoFrame);
    rtf2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtf2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtf2_->hide();

    resize(ViewerWidth, ViewerHeight);
}

frmRichText::~frmRichText() {
    forget(this);
}

void frmRichText::setBackColor(const QColor& colour) {
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Base, colour);
    box_->setPalette(palette);
}

void frmRichText::setFontSize(double points) {
    if (points <= 0) return;
    QFont font = box_->document()->defaultFont();
    font.setPointSizeF(points);
    box_->document()->setDefaultFont(font);
}

bool frmRichText::LoadFile(const QString& path) {
    namespace rtf = platform::rtf;
    if (rtf::readFile(platform::paths::resolve(path), *box_->document()) != rtf::FileResult::Read) {
        box_->clear();
        return false;
    }
    box_->moveCursor(QTextCursor::Start);
    return true;
}

int frmRichText::Show() {
    return exec();
}

void frmRichText::renderSelection(QPainter& painter, const QRect& target) const {
    const QTextCursor selected = rtf2_->textCursor();
    if (!selected.hasSelection()) return;
    QTextDocument doc;
    doc.setDefaultFont(rtf2_->document()->defaultFont());
    doc.setDocumentMargin(rtf2_->document()->documentMargin());
    QTextCursor(&doc).insertFragment(selected.selection());
    doc.setTextWidth(target.width());

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = rtf2_->palette();
    context.clip = QRectF(0, 0, target.width(), target.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.setClipRect(context.clip, Qt::IntersectClip);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace talvix
