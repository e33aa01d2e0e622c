#pragma once
// Late, by-name calls into QObjects: how the program calls the members of the
// components it creates and how the components call back into the objects
// handed to them. Member names are matched without regard to letter case,
// and a letter with marks in the name asked for matches the plain letter
// ("OrdFöljd" finds the member OrdFoljd).
//
// Methods are the object's public Q_INVOKABLE methods and slots; properties
// are its Q_PROPERTYs, and, failing those, its dynamic properties.
//
// A property with an index (a "signalfile(1) = x" let) is offered by an
// object as two invokables, P(index) and setP(index, value); callers use
// callByName(obj, "setP", {index, value}) and callByName(obj, "P", {index}).
//
// Failures never crash: a null object, a member that is not there, arguments
// that cannot be converted to the member's parameter types or a property
// that cannot be written give ok = false (or false) and an invalid QVariant.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace talvix {

// Calls the public method or slot whose name matches member (case ignored)
// and whose parameter count equals args.size(); each argument is converted
// to its parameter type (a QVariant parameter takes the argument as it is).
// Among several matches the first whose arguments all convert is called.
// Returns the method's return value (invalid for a void method, ok = true).
QVariant callByName(QObject* obj, const QString& member, const QVariantList& args = {},
                    bool* ok = nullptr);

// The value of a readable property (case ignored), else of a dynamic
// property of that name.
QVariant getByName(QObject* obj, const QString& name, bool* ok = nullptr);

// Writes a writable property (case ignored; the value is converted to its
// type). Without such a property the value goes to the dynamic property of
// that name (made when missing). False for a null object, a read-only
// property or a value that does not convert.
bool setByName(QObject* obj, const QString& name, const QVariant& value);

} // namespace talvix
