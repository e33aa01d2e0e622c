#pragma once
// frmSystem: the system information window, shown modally. It lists the
// program's version (as "2.35"), its home folder, system INI file, work
// folder and language, the Qt version, the texts library, and the path and
// version of the two analysis links (the intonation display and the outside
// speech analysis), with captions in the language of the texts object.
//
// The links belong to the sound side, which sets their providers once they
// exist; a link without providers shows empty values.

#include <QDialog>
#include <QString>
#include <functional>

class QFormLayout;
class QLabel;

namespace talvix {

class frmSystem : public QDialog {
    Q_OBJECT

public:
    // How the window asks an analysis link for its values (either may be
    // empty).
    struct LinkInfo {
        std::function<QString()> Path;
        std::function<int()> Version; // major * 100 + minor
    };
    enum class Link { Intonation, Analysis };
    static void setLink(Link link, LinkInfo info);

    explicit frmSystem(QWidget* parent = nullptr);

    // Reads every value anew.
    void refresh();
    // Refreshes and shows the window modally; returns when it is closed.
    int Show();

    // A version number as the window shows it: 235 gives "2.35".
    static QString versionText(int version);
    // The text shown for a value (the label named name), "" when none.
    QString value(const QString& name) const;

private:
    QFormLayout* form_ = nullptr;
};

} // namespace talvix
