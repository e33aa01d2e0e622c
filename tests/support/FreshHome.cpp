#include "tests/support/FreshHome.h"

#include "core/Exit.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace talvix::test {

void freshStart() {
    platform::FileNumbers::closeAll();
    platform::FileFaults::clear();
    platform::paths::setDriveRoot(u'C', QString());
    logging::stop();
    logging::clearSecrets();
    throwOnExit(false);
    GenPurp::setRandomSource(nullptr);
    the::reset();
    platform::ini::clearCache();
}

void FreshHome::SetUp() {
    freshStart();
    if (startSystem)
        the::system().Init(QStringList{QStringLiteral("Homedir=") + home.path()} + startArguments);
}

void FreshHome::TearDown() {
    freshStart();
}

} // namespace talvix::test
