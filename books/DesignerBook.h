#pragma once
// DesignerBook: the open book (the::book()) as the outside exercise designer
// reaches it by name (core/LateBound.h), handed to it at start-up as its
// DBook. The designer's own calls on the book:
//   GSelecLoad       the contents window built anew with changes allowed
//   CreateNewItem    a new exercise made in the contents window and prepared
//   ChangeSetup      the book setup dialog, the book read again
//   NoContent        the book offers no contents to choose from
//   valjOvning       (väljÖvning by name) the choice in the contents window,
//                    as the book loop chooses without a link to follow: the
//                    window shown modally, the chosen exercise prepared;
//                    false when nothing was chosen and no exercise is open
// Everything else of the book is the program's own.

#include <QObject>

namespace talvix {

class DesignerBook : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool NoContent READ NoContent WRITE setNoContent)

public:
    Q_INVOKABLE void GSelecLoad();
    Q_INVOKABLE bool CreateNewItem();
    Q_INVOKABLE void ChangeSetup();
    Q_INVOKABLE bool valjOvning();
    bool NoContent() const;
    void setNoContent(bool on);
};

} // namespace talvix
