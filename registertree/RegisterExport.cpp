#include "registertree/RegisterExport.h"

#include "registertree/GSelectRules.h"

namespace talvix {

RegisterExport::RegisterExport(GSelectRules& window) : window_(window) {}

void RegisterExport::Skrivut() {}

void RegisterExport::Exportera(int) {}

void RegisterExport::ImportElevfil() {}

} // namespace talvix
