// The window half of the texts object: translating a form's captions needs
// the widgets it translates (texts/windows/FormTranslator.h).
#include "texts/clsanvis.h"
#include "texts/windows/FormTranslator.h"

namespace talvix::texts {

void clsanvis::SetCaption(QObject* form) {
    FormTranslator translator(*this);
    translator.translate(form);
}

} // namespace talvix::texts
