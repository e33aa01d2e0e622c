// The main program. Until start-up is in place it reports its version.
#include "core/clsSystem.h"

#include <cstdio>

int main() {
    std::printf("Talvix700 version %d\n", talvix::clsSystem::ProgramVersion);
    return 0;
}
