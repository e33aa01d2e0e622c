// The window half of the texts object: translating a form's captions needs
// the widgets it translates (texts/windows/FormTranslator.h). Given the
// application object, SetCaption puts Qt's own captions into the loaded
// language instead (texts/windows/QtCaptions.h).
#include "texts/clsanvis.h"
#include "texts/windows/FormTranslator.h"
#include "texts/windows/QtCaptions.h"

#include <QCoreApplication>

namespace talvix::texts {

void clsanvis::SetCaption(QObject* form) {
    if (qobject_cast<QCoreApplication*>(form)) {
        if (language_) QtCaptions::install(*this, *language_);
        return;
    }
    FormTranslator translator(*this);
    translator.translate(form);
}

} // namespace talvix::texts
