#pragma once
// FarlinkModule: what every transfer object of the process shares. The
// program makes up to two of them (book server, statistics server); they
// share one FTP connection (the command layer, frmInet.h), one message
// display object, one open queue file (ListFiles.h), and the host name, user
// name and password last assigned through any of them.
//
// The message display object (Mess) is called late, by name, and is not
// owned: interstatusLabel(index, text) sets the progress window's title (0),
// status lines (1, 2) or bar (3); Avbryt is true when its cancel button was
// pressed since the last interstatusLabel call; Message(text) shows or hides
// the one-line message. Without a display object the calls do nothing and
// Avbryt reads false.

#include <QObject>
#include <QPointer>
#include <QString>

namespace talvix::farlink {

struct FarlinkModule {
    QPointer<QObject> Mess;
    // Copies of the values last assigned.
    QString host;
    QString user;
    QString password;
    // The transfer object whose Hostname was assigned last: the one whose
    // Connected is cleared when the connection ends.
    QPointer<QObject> lastHostObject;
};

// The labels of the progress window that the library writes to.
constexpr int TitleLabel = 0;
constexpr int StatusLine1 = 1;
constexpr int StatusLine2 = 2;

// Calls on the display object.
void statusLabel(int index, const QString& text);
bool cancelPressed();
void showMessage(const QString& text);

// Trims path and splits it at its last "/": folder is everything up to and
// including that "/", name the rest, full folder followed by name. Without a
// "/", folder is empty, name the trimmed path, and full is left as it was.
void SplitRemotePath(const QString& path, QString& full, QString& folder, QString& name);
// path with separator appended unless it already ends with it.
QString WithSeparator(const QString& path, QChar separator);

} // namespace talvix::farlink

namespace talvix::the {
// The process's shared state, made on first use (the::reset() forgets it).
farlink::FarlinkModule& farlinkModule();
} // namespace talvix::the
