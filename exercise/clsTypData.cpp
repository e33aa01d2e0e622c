#include "exercise/clsTypData.h"

#include "exercise/clsExercise.h"

namespace talvix {

clsTypData& clsExercise::Typdata() {
    if (!typdata_) typdata_ = std::make_unique<clsTypData>(*this);
    return *typdata_;
}

void clsTypData::ResetHelp() {}

QString clsTypData::excnamn() const {
    return {};
}

} // namespace talvix
