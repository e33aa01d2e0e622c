#pragma once
// What the two analysis links share (clsKerrowinConn, clsOxmereConn): the
// component object and the enabled flag, the exercise's option word of the
// link's component with its four 2-bit fields, the component's Path and
// Version, and the choice of the two signals that start hands over.
//
// The option word (Scopecontrol) lives in the exercise header; its fields
// are read and written in place, never shifted:
//   Ord 3 (bits 0-1), Loud 12 (bits 2-3), Knapp 48 (bits 4-5),
//   Strof 192 (bits 6-7).
// A link that is not enabled reads 0 from every field, so that no analysis
// button shows; the lets and Scopecontrol work either way. The designer
// reaches all of them by name.
//
// Every call into a component is late-bound by name (core/LateBound.h); a
// call that fails or answers false is a result, nothing is thrown.

#include "sound/AnalysisLinkNeeds.h"
#include "sound/SoundPanelNeeds.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace talvix {

class AnalysisLink : public QObject, public ISoundPanelAnalysis {
    Q_OBJECT
    Q_PROPERTY(int Ord READ Ord WRITE setOrd)
    Q_PROPERTY(int Loud READ Loud WRITE setLoud)
    Q_PROPERTY(int Knapp READ Knapp WRITE setKnapp)
    Q_PROPERTY(int Strof READ Strof WRITE setStrof)
    Q_PROPERTY(int Scopecontrol READ Scopecontrol WRITE setScopecontrol)
    Q_PROPERTY(bool ScopeLic READ enabled WRITE setScopeLic)
    Q_PROPERTY(QObject* component READ component)

public:
    static constexpr int16_t DefaultWord = 247;
    static constexpr int16_t OrdMask = 3;
    static constexpr int16_t LoudMask = 12;
    static constexpr int16_t KnappMask = 48;
    static constexpr int16_t StrofMask = 192;
    // The kinds of start.
    static constexpr int Line = 0;
    static constexpr int Word = 1;

    int16_t Ord() const { return field(OrdMask); }
    int16_t Loud() const { return field(LoudMask); }
    int16_t Knapp() const { return field(KnappMask); }
    int16_t Strof() const override { return field(StrofMask); }
    void setOrd(int16_t value) { setField(OrdMask, value); }
    void setLoud(int16_t value) { setField(LoudMask, value); }
    void setKnapp(int16_t value) { setField(KnappMask, value); }
    void setStrof(int16_t value) { setField(StrofMask, value); }
    int16_t Scopecontrol() const;
    void setScopecontrol(int16_t word);

    bool enabled() const { return enabled_; }
    // Stores the flag; True makes the component (the component table's
    // row) and hands it the program's objects.
    void setScopeLic(bool on);
    // The component object (null until ScopeLic is set).
    QObject* component() const { return component_; }

    // Right after an exercise was read: an exercise older than the
    // component's file version gets the default word (enabled only).
    Q_INVOKABLE void Setup();
    // The component's Path ("" when the call fails) and Version (0 when it
    // fails).
    Q_INVOKABLE QString Path() const;
    Q_INVOKABLE int Version() const;

protected:
    AnalysisLink(AnalysisComponent which, int row, int16_t setupVersion);

    // The two signals and the text start hands over.
    struct Signals {
        QString model;
        float modelStart = 0;
        float modelEnd = 0;
        QString pupil;
        float pupilStart = 0;
        float pupilEnd = 0;
        QString text;
    };
    static constexpr float ToTheEnd = 1000;

    // Switches the sound service's MP3 mode back on when a conversion
    // switched it off, at the latest when it goes.
    class Mp3Mode {
    public:
        Mp3Mode() = default;
        Mp3Mode(const Mp3Mode&) = delete;
        Mp3Mode& operator=(const Mp3Mode&) = delete;
        ~Mp3Mode() { restore(); }
        void switchOff();
        void restore();

    private:
        bool switchedOff_ = false;
    };

    // The signals of line or word n; false when a word's model sound is
    // missing ("Sound missing" was shown). With mode, MP3 model files are
    // converted to wave files first (lines of source 1 and words).
    bool chooseSignals(int n, int kind, Mp3Mode* mode, Signals& out) const;
    bool pickSignals(int n, int kind, Mp3Mode* mode, Signals& out) const;
    // The wave file beside an MP3 file, converted when missing; only inside
    // the exercise's work folder (else nothing is written and the wave
    // name is answered as it is).
    QString waveOf(const QString& file, Mp3Mode& mode) const;
    // Hands the six signal values over.
    void handSignals(const Signals& s) const;
    void set(const char* name, const QVariant& value) const;
    // Calls a member without arguments: false when the call failed or the
    // member answered false.
    bool succeeds(const char* member) const;

    // A new object of a row of the component table, and the release of the
    // row's objects (the needs' functions, else the component loader).
    static QObject* createRow(int row);
    static void releaseRow(int row);
    // The texts object as the components take it (null when it is no
    // QObject), and the message form's "Sound missing" or error text.
    static QObject* textsObject();
    static void showMessage(int textNumber, const QString& okCaption);
    static IAnalysisLinkExercise& exercise();
    static IAnalysisLinkWindow& window();
    // The model file of a line of source 0 (the kerrowin link the work
    // folder's main.wav, the oxmere link the main player's file).
    virtual QString mainFile() const = 0;
    // Hands the program's objects to a freshly made component.
    virtual void handObjects() = 0;

    QPointer<QObject> component_;
    bool enabled_ = false;

private:
    int16_t field(int16_t mask) const { return enabled_ ? int16_t(Scopecontrol() & mask) : 0; }
    void setField(int16_t mask, int16_t value);

    AnalysisComponent which_;
    int row_;
    int16_t setupVersion_;
};

} // namespace talvix
