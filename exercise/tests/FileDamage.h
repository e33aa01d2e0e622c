#pragma once
// Random damage to a good file, for the fuzz runs of the file readers: one
// to four changes, each a random byte at one of the given offsets (or the
// byte after it), a random byte anywhere, or the file cut at a random
// length.
#include <QByteArray>
#include <random>
#include <span>

namespace talvix::test {

inline QByteArray damaged(const QByteArray& good, std::span<const int> offsets,
                          std::mt19937& random) {
    QByteArray file = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) {
        const int which = static_cast<int>(random() % 3);
        if (which == 0 && !offsets.empty()) {
            const int offset = offsets[random() % offsets.size()] + static_cast<int>(random() % 2);
            if (offset < file.size()) file[offset] = static_cast<char>(random());
        } else if (which == 1 && !file.isEmpty()) {
            file[static_cast<int>(random() % file.size())] = static_cast<char>(random());
        } else {
            file.truncate(static_cast<int>(random() % (file.size() + 1)));
        }
    }
    return file;
}

} // namespace talvix::test
