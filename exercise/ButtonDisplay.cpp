#include "exercise/DocumentPrinter.h"
#include "exercise/clsKnapp.h"
#include "exercise/clsKnappar.h"

namespace talvix {

void clsKnapp::PrintButton1(int) {}

void clsKnapp::ShowWindow() {}

void clsKnappar::PrintButtons() {}

void clsKnappar::Hide() {}

void clsKnappar::ShowAgain() {}

void clsKnappar::PrintOut(DocumentPrinter&, const QString&) {}

} // namespace talvix
