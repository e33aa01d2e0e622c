#pragma once
// Colours as the stored files and the Basic colour values hold them: one
// number 0x00BBGGRR, red in the low byte, blue in the third. The high byte
// is ignored.

#include <QColor>
#include <cstdint>

namespace talvix::platform {

// A stored colour value as a colour.
inline QColor fromBgr(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                  static_cast<int>((u >> 16) & 0xFF));
}

// The colour as a stored colour value (the high byte 0).
inline int32_t toBgr(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace talvix::platform
