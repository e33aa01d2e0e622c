#include "sound/SoundServiceObject.h"

#include "sound/clsSound.h"

namespace talvix {

bool SoundServiceObject::addsoundtail() const {
    return the::sound().AddSoundTail();
}

} // namespace talvix
