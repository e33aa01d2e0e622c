#pragma once
// What the two panes share: reading and writing their settings file, the
// erase question of save, and placing a frame with its control.

#include "sound/PaneFiles.h"
#include "sound/PaneNeeds.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace talvix::panes {

// Reads path through read; false when the file is missing. A file whose
// lengths run past its end shows text 4700 with its path.
bool readFile(const QString& path,
              const std::function<panefiles::ReadResult(const QByteArray&)>& read);
// Writes bytes over the start of path (a longer file keeps its end).
void writeFile(const QString& path, const QByteArray& bytes);

enum class Erase { NotAsked, Yes, No };
// With the pane off, asks question (Yes, No); Yes removes path when it
// exists.
Erase askErase(int16_t visa, const QString& question, const QString& path);

// Shows the frame at its place on the page and the control in it.
void placeFrame(IPaneWindow& window, IPaneWindow::Frame frame, IPaneControl& control,
                const panefiles::Placement& placement);
// The page's size in twips.
float pageWidth();
float pageHeight();

// The same, at the place a pane's settings give it on the page.
template <typename Settings>
void placeFrame(IPaneWindow& window, IPaneWindow::Frame frame, IPaneControl& control,
                const Settings& s) {
    placeFrame(window, frame, control,
               panefiles::place(s.Left, s.Top, s.Width, s.height, s.CutLeft, s.CutOver, s.CutRight,
                                s.CutUnder, pageWidth(), pageHeight()));
}

} // namespace talvix::panes
