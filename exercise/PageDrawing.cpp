#include "exercise/DocumentPrinter.h"
#include "exercise/RecordWindow.h"
#include "exercise/clsBackGround.h"
#include "exercise/clsBild.h"

namespace talvix {

void clsBackGround::DrawPictures(IRecordWindow&) {}

void clsBackGround::PrintOut(DocumentPrinter&, const QString&) {}

void clsBild::Display(int) {}

} // namespace talvix
