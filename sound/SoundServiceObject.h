#pragma once
// The sound service as the components reach it by name (the intonation
// display's ljud, the speech analysis' Ljud): addsoundtail answers whether
// the recorder's latency is trimmed off a take, callmixer opens the mixer
// (what the program connects; nothing without it).

#include <QObject>
#include <functional>

namespace talvix {

class SoundServiceObject : public QObject {
    Q_OBJECT

public:
    std::function<void()> mixer;
    Q_INVOKABLE bool addsoundtail() const;
    Q_INVOKABLE void callmixer() const {
        if (mixer) mixer();
    }
};

} // namespace talvix
