#pragma once
// The intonation display library's main object (ProgID
// kerrowin700.clsKerrowin, row 3 of the component table, accepted from
// version 232): it shows a model sound and the pupil's recording of it as
// pitch and intensity curves in a modal comparison window inside the
// program's process.
//
// The program reaches every member by name (core/LateBound.h); the
// library's object is a QObject that implements this interface and offers
// the same members to late callers. A let is a writable Q_PROPERTY, an
// indexed one the pair signalfile(i) / setsignalfile(i, value).
//
//   Mess          the message display object (its messages, instruction
//                 pages)
//   ljud          the sound service object (its callmixer, addsoundtail)
//   LAnvis        the texts object
//   homedir       the program's home folder, ending with "/"
//   TextWindow    a form of the program, kept only
//   signalfile(i), signalstart(i), signalslut(i)
//                 signal i (1 the model, 2 the pupil's recording): its wave
//                 file, and the part of it to show in seconds (1000: to the
//                 end of the file)
//   Talvversion   the program's version, kept only
//   Text, Charset the caption above the curves and its character set
//   Score         bits the window adds while it is open (1: the pupil
//                 played the model, 4: the recording, 2: recorded anew),
//                 read back after Go
//   Go            shows "Calculation in progress" (text 4223), then the
//                 comparison window, modal; returns when the pupil closes
//                 it: true, or false when the window failed (nothing is
//                 thrown across the library's edge)
//   Version       major * 100 + minor; Path the library's file

#include <QObject>
#include <QString>
#include <cstdint>

namespace talvix {

class IKerrowin {
public:
    static constexpr int Row = 3;
    static constexpr int MinVersion = 232;

    virtual ~IKerrowin() = default;
    virtual void setMess(QObject* display) = 0;
    virtual void setljud(QObject* sound) = 0;
    virtual void setLAnvis(QObject* texts) = 0;
    virtual void sethomedir(const QString& folder) = 0;
    virtual void setTextWindow(QObject* form) = 0;
    virtual void setsignalfile(int index, const QString& file) = 0;
    virtual void setsignalstart(int index, float seconds) = 0;
    virtual void setsignalslut(int index, float seconds) = 0;
    virtual void setTalvversion(int16_t version) = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setCharset(int16_t charset) = 0;
    virtual int16_t Score() const = 0;
    virtual void setScore(int16_t score) = 0;
    virtual bool Go() = 0;
    virtual int Version() const = 0;
    virtual QString Path() const = 0;
};

} // namespace talvix

#define TalvixKerrowin_iid "org.talvix.Kerrowin/1"
Q_DECLARE_INTERFACE(talvix::IKerrowin, TalvixKerrowin_iid)
