#pragma once
// What every stand-in for an outside component offers: its Version (1) and
// its Path (the folder of the library it was loaded from, ending in "/"),
// both as properties and as calls without arguments. A stand-in keeps what
// is set on it and answers at once; it shows nothing.
//
// A stand-in whose table row asks for a lowest version reports a version of
// its own that passes it, and its Path, the text the system information
// window shows for it, says that it is a stand-in before the folder.
//
// Every stand-in records what it was asked to do (note()): Calls() gives the
// lines in order, and each goes to the program's log as well. A plain
// stand-in (the wave display, ...) records its making and its release.
//
// StandInForm stands in for a component's form: Show and ReadAndDraw log a
// line and return at once.

#include <QObject>
#include <QString>
#include <QStringList>

namespace talvix::standins {

class StandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Version READ Version CONSTANT)
    Q_PROPERTY(QString Path READ Path CONSTANT)

public:
    static constexpr int StandInVersion = 1;

    explicit StandIn(const QString& progId, QObject* parent = nullptr);
    Q_INVOKABLE int Version() const { return version_; }
    Q_INVOKABLE QString Path() const { return pathNote_ + libraryFolder(); }
    Q_INVOKABLE QStringList Calls() const { return calls_; }
    ~StandIn() override;

    // The folder of the file this code was loaded from ("" when unknown).
    static QString libraryFolder();

protected:
    // A stand-in of the given version whose Path begins with pathNote.
    StandIn(const QString& progId, int version, const QString& pathNote);
    // Records what, and writes "<ProgID> <what>" to the program's log.
    void note(const QString& what);

private:
    int version_ = StandInVersion;
    QString pathNote_;
    QStringList calls_;
    bool plain_ = false;
};

class StandInForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER caption)

public:
    explicit StandInForm(const QString& name, QObject* parent = nullptr);
    QString caption;
    int shown = 0; // how often Show was called

    Q_INVOKABLE void Show(int modal = 0);
    Q_INVOKABLE void Hide() {}
    Q_INVOKABLE void ReadAndDraw();
};

} // namespace talvix::standins
