#include "exercise/clsText.h"

namespace talvix {

void clsText::Display(int) {}

} // namespace talvix
