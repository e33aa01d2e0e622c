#include "books/DesignerBook.h"

#include "books/clsBook.h"

namespace talvix {

void DesignerBook::GSelecLoad() {
    the::book().GSelecLoad();
}

bool DesignerBook::CreateNewItem() {
    return the::book().CreateNewItem();
}

void DesignerBook::ChangeSetup() {
    the::book().ChangeSetup();
}

bool DesignerBook::valjOvning() {
    clsBook& book = the::book();
    clsLink choice{book.section()};
    return book.väljÖvning(choice);
}

bool DesignerBook::NoContent() const {
    return the::book().NoContent();
}

void DesignerBook::setNoContent(bool on) {
    the::book().setNoContent(on);
}

} // namespace talvix
