#pragma once
// What the two analysis links (clsKerrowinConn, clsOxmereConn) need of the
// parts above the sound service: the current exercise's option words and
// file version, its folders, lines, words and word labels, the result
// counters, the sound panels' scores, the exercise window and the objects
// the components are handed. The program connects them
// (app/talvix700/Connect.cpp); tests connect fakes.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QObject;

namespace talvix {

// Which component a link reaches.
enum class AnalysisComponent { Kerrowin, Oxmere };

class IAnalysisLinkExercise {
public:
    virtual ~IAnalysisLinkExercise() = default;
    // The component's option word of the exercise header (the intonation
    // display's at offset 4, the outside analysis' at 919); a set changes
    // the header held in memory.
    virtual int16_t scopeWord(AnalysisComponent which) const = 0;
    virtual void setScopeWord(AnalysisComponent which, int16_t word) = 0;
    // The header's file version.
    virtual int16_t fileVersion() const = 0;
    // The exercise's work folder and the pupil's, each ending with "/".
    virtual QString Workdir() const = 0;
    virtual QString pupilWorkdir() const = 0;
    // The text of line (from 1) of the exercise text.
    virtual QString lineText(int line) const = 0;
    // The key of word (from 1), and the caption of word label (from 0).
    virtual QString wordKey(int word) const = 0;
    virtual QString labelCaption(int label) const = 0;
    // The character set of the exercise text's fonts.
    virtual int16_t charset() const = 0;
    // Whether the result counters' item (from 1) is untouched; nullopt for
    // an item outside the counters.
    virtual std::optional<bool> untouched(int item) const = 0;
    // The score bits of a sound panel's row.
    virtual int16_t panelScore(int panel, int row) const = 0;
    virtual void setPanelScore(int panel, int row, int16_t score) = 0;
    // Shows the exercise type's instruction again.
    virtual void DisplayHelp() = 0;
};

class IAnalysisLinkWindow {
public:
    virtual ~IAnalysisLinkWindow() = default;
    virtual void bringToFront() = 0;
    // Lets window events run once.
    virtual void doEvents() = 0;
    // The program's objects a component is handed (any may be null): the
    // rich-text viewer form, the shared routines, the system settings,
    // the sound service.
    virtual QObject* textWindow() = 0;
    virtual QObject* general() = 0;
    virtual QObject* systemObject() = 0;
    virtual QObject* soundObject() = 0;
};

struct AnalysisLinkNeeds {
    wiring::Needed<IAnalysisLinkExercise> exercise{"the exercise as the analysis links see it"};
    wiring::Needed<IAnalysisLinkWindow> window{"the exercise window as the analysis links see it"};
    // A new object of the component table's row (the loader's MyObj), and
    // the release of the row's objects. Empty: the component loader.
    std::function<QObject*(int row)> component;
    std::function<void(int row)> release;
};

namespace the {
// Made on first use; the::reset() drops it (its links disconnected).
AnalysisLinkNeeds& analysisLinkNeeds();
} // namespace the

} // namespace talvix
