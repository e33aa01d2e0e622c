#include "core/LateBound.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <array>

namespace talvix {

namespace {

constexpr int MaxArguments = 10; // what QMetaMethod::invoke can pass

// Member names in the code are ASCII (moc takes no others), so a caller's
// "OrdFöljd" is the member OrdFoljd: letters with marks count as the letter
// without them.
QString withoutMarks(const QString& name) {
    QString plain;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

bool sameName(const char* utf8, const QString& name) {
    const QString member = QString::fromUtf8(utf8);
    if (member.compare(name, Qt::CaseInsensitive) == 0) return true;
    return member.compare(withoutMarks(name), Qt::CaseInsensitive) == 0;
}

void setOk(bool* ok, bool value) {
    if (ok) *ok = value;
}

bool callable(const QMetaMethod& m, const QString& member, qsizetype argc) {
    const bool kind = m.methodType() == QMetaMethod::Method || m.methodType() == QMetaMethod::Slot;
    return kind && m.access() == QMetaMethod::Public && m.parameterCount() == argc &&
           sameName(m.name().constData(), member);
}

// The arguments as the method's parameter types; false when one does not
// convert. A QVariant parameter keeps the argument as it is.
bool convertArguments(const QMetaMethod& m, const QVariantList& args, QVariantList& out) {
    out = args;
    for (int i = 0; i < m.parameterCount(); ++i) {
        const QMetaType type = m.parameterMetaType(i);
        if (!type.isValid()) return false;
        if (type.id() == QMetaType::QVariant || out[i].metaType() == type) continue;
        if (!out[i].isValid()) {
            out[i] = QVariant(type); // an empty argument gives the type's empty value
            continue;
        }
        if (!out[i].convert(type)) return false;
    }
    return true;
}

bool invoke(QObject* obj, const QMetaMethod& m, QVariantList& args, QVariant& result) {
    const QList<QByteArray> types = m.parameterTypes(); // the names must outlive the call
    std::array<QGenericArgument, MaxArguments> a{};
    for (int i = 0; i < m.parameterCount(); ++i) {
        const bool variant = m.parameterMetaType(i).id() == QMetaType::QVariant;
        a[i] = QGenericArgument(types.at(i).constData(),
                                variant ? static_cast<const void*>(&args[i]) : args[i].constData());
    }
    const QMetaType type = m.returnMetaType();
    QGenericReturnArgument ret;
    if (type.id() == QMetaType::QVariant) {
        ret = QGenericReturnArgument("QVariant", &result);
    } else if (type.isValid() && type.id() != QMetaType::Void) {
        result = QVariant(type);
        ret = QGenericReturnArgument(m.typeName(), result.data());
    }
    return m.invoke(obj, Qt::DirectConnection, ret, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                    a[8], a[9]);
}

int findProperty(const QObject* obj, const QString& name) {
    const QMetaObject* mo = obj->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i)
        if (sameName(mo->property(i).name(), name)) return i;
    return -1;
}

QByteArray findDynamic(const QObject* obj, const QString& name) {
    for (const QByteArray& n : obj->dynamicPropertyNames())
        if (sameName(n.constData(), name)) return n;
    return {};
}

} // namespace

QVariant callByName(QObject* obj, const QString& member, const QVariantList& args, bool* ok) {
    setOk(ok, false);
    if (!obj || args.size() > MaxArguments) return {};
    const QMetaObject* mo = obj->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        QVariantList converted;
        if (!callable(m, member, args.size()) || !convertArguments(m, args, converted)) continue;
        QVariant result;
        if (!invoke(obj, m, converted, result)) continue;
        setOk(ok, true);
        return result;
    }
    return {};
}

QVariant getByName(QObject* obj, const QString& name, bool* ok) {
    setOk(ok, false);
    if (!obj) return {};
    const int index = findProperty(obj, name);
    if (index >= 0) {
        const QMetaProperty p = obj->metaObject()->property(index);
        if (!p.isReadable()) return {};
        setOk(ok, true);
        return p.read(obj);
    }
    const QByteArray dynamic = findDynamic(obj, name);
    if (dynamic.isEmpty()) return {};
    setOk(ok, true);
    return obj->property(dynamic.constData());
}

bool setByName(QObject* obj, const QString& name, const QVariant& value) {
    if (!obj || name.isEmpty()) return false;
    const int index = findProperty(obj, name);
    if (index >= 0) {
        const QMetaProperty p = obj->metaObject()->property(index);
        return p.isWritable() && p.write(obj, value);
    }
    QByteArray dynamic = findDynamic(obj, name);
    if (dynamic.isEmpty()) dynamic = name.toUtf8();
    obj->setProperty(dynamic.constData(), value);
    return true;
}

} // namespace talvix
