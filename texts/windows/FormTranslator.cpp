#include "texts/windows/FormTranslator.h"

#include "core/ITexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace talvix::texts {

namespace {

const QString IconButtonPrefix = QStringLiteral("cmdic");
const QString IconFormPrefix = QStringLiteral("frmic");

QString tagOf(const QObject* object) {
    return object->property("Tag").toString().trimmed();
}

} // namespace

void FormTranslator::translate(QObject* form) {
    if (!form) return;
    translateOne(form);
    for (QObject* child : form->findChildren<QObject*>())
        translateOne(child);
}

void FormTranslator::translateOne(QObject* object) {
    const QString tag = tagOf(object);
    if (!tag.isEmpty()) {
        applyTag(object, tag);
    } else if (qobject_cast<QAbstractButton*>(object)) {
        if (const int n = standardCaption(object->objectName())) setCaption(object, texts_.tx(n));
    }
    applyIcon(object);
}

void FormTranslator::applyTag(QObject* object, const QString& tag) {
    const QStringList parts = tag.split(u' ', Qt::SkipEmptyParts);
    bool ok = false;
    const int caption = parts.value(0).toInt(&ok);
    if (!ok) return;
    const int tip = parts.size() > 1 ? parts[1].toInt() : 0;
    if (caption > 0) setCaption(object, texts_.tx(caption));
    if (tip <= 0) return;
    if (auto* w = qobject_cast<QWidget*>(object))
        w->setToolTip(texts_.tx(tip));
    else if (auto* a = qobject_cast<QAction*>(object))
        a->setToolTip(texts_.tx(tip));
}

void FormTranslator::applyIcon(QObject* object) {
    const QString name = object->objectName();
    if (name.startsWith(IconButtonPrefix, Qt::CaseInsensitive)) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        const QIcon icon = texts_.GetIcon(name.mid(IconButtonPrefix.size()));
        if (button && !icon.isNull()) button->setIcon(icon);
    } else if (name.startsWith(IconFormPrefix, Qt::CaseInsensitive)) {
        auto* window = qobject_cast<QWidget*>(object);
        const QIcon icon = texts_.GetIcon(name.mid(IconFormPrefix.size()));
        if (window && !icon.isNull()) window->setWindowIcon(icon);
    }
}

void FormTranslator::setCaption(QObject* object, QString text) {
    if (text.startsWith(u'{')) {
        bool ok = false;
        const int percent = text.mid(1, 3).trimmed().toInt(&ok);
        text = text.mid(4);
        if (auto* w = qobject_cast<QWidget*>(object); w && ok)
            w->setFont(scaledFont(w->font(), percent));
        else if (auto* a = qobject_cast<QAction*>(object); a && ok)
            a->setFont(scaledFont(a->font(), percent));
    }
    if (auto* b = qobject_cast<QAbstractButton*>(object))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(object))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(object))
        g->setTitle(text);
    else if (auto* m = qobject_cast<QMenu*>(object))
        m->setTitle(text);
    else if (auto* a = qobject_cast<QAction*>(object))
        a->setText(text);
    else if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow())
        w->setWindowTitle(text);
    else if (object->metaObject()->indexOfProperty("Caption") >= 0)
        object->setProperty("Caption", text); // user controls with a caption of their own
}

int FormTranslator::standardCaption(const QString& objectName) {
    static const QHash<QString, int> numbers = {
        {QStringLiteral("cmdklart"), 102},  {QStringLiteral("cmdok"), 102},
        {QStringLiteral("cmdavbryt"), 105}, {QStringLiteral("cmdja"), 107},
        {QStringLiteral("cmdnej"), 108},    {QStringLiteral("cmdexittalvix"), 115},
        {QStringLiteral("cmdinfo"), 163},   {QStringLiteral("cmdstäng"), 2600},
    };
    return numbers.value(objectName.toLower(), 0);
}

QFont FormTranslator::scaledFont(const QFont& font, int percent) {
    QFont out = font;
    double size = font.pointSizeF();
    if (size <= 0) size = QFontInfo(font).pointSizeF();
    size = std::max(MinPointSize, size * percent / 100.0);
    out.setPointSizeF(size);
    if (size < SmallFontBelow) out.setFamilies({SmallFontFamily});
    return out;
}

} // namespace talvix::texts
