#pragma once
// The pupil a register presets (its PregNr key), as clsPupils.ReadDirDrive
// hands it to the log-in: ClsStudent.PRegNr (defined with ClsStudent, so
// that the register settings need not know the log-in's class).

#include <cstdint>

namespace talvix::presetpupil {

// Sets the log-in's preset pupil; 0 = none.
void handOver(int32_t regNr);

} // namespace talvix::presetpupil
