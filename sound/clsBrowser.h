#pragma once
// clsBrowser: the web-browser pane of an exercise page. It keeps the
// pane's settings (browser.tvx in the work folder, sound/PaneFiles.h),
// makes the web-browser control in the exercise window's frame
// BrowsPicture(0) the first time a page shows the pane, places it, goes to
// the start address and decides which addresses the page may go to
// (sound/BrowserNavigation.h). One instance, the::browser(), reused by
// every exercise; what it needs of the exercise and the window is
// the::paneNeeds().
//
// The designer reaches the fields and the members it uses by name
// (properties and invokable members).
//
// The pane shows when the exercise header's browser flag is on and the
// pane's own Visa is set. The control's calls (Navigate, Goback,
// GoForward) do nothing before the first Show has made it.

#include "sound/PaneFields.h"
#include "sound/PaneFiles.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

class clsBrowser : public QObject, public PaneFields<BrowserSettings> {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE setLeft)
    Q_PROPERTY(float Top READ Top WRITE setTop)
    Q_PROPERTY(float Width READ Width WRITE setWidth)
    Q_PROPERTY(float height READ height WRITE setheight)
    Q_PROPERTY(int16_t Brusversion READ Brusversion WRITE setBrusversion)
    Q_PROPERTY(int16_t CutRight READ CutRight WRITE setCutRight)
    Q_PROPERTY(int16_t CutUnder READ CutUnder WRITE setCutUnder)
    Q_PROPERTY(int16_t CutOver READ CutOver WRITE setCutOver)
    Q_PROPERTY(int16_t CutLeft READ CutLeft WRITE setCutLeft)
    Q_PROPERTY(QString startadress READ startadress WRITE setStartadress)
    Q_PROPERTY(int16_t Visa READ Visa WRITE setVisa)
    Q_PROPERTY(int16_t Designer READ Designer WRITE setDesigner)
    Q_PROPERTY(int16_t AllowInSite READ AllowInSite WRITE setAllowInSite)
    Q_PROPERTY(int16_t AllowNewWindow READ AllowNewWindow WRITE setAllowNewWindow)
    Q_PROPERTY(int16_t ModificMode READ ModificMode WRITE setModificMode)
    Q_PROPERTY(int16_t Antalregioner READ Antalregioner WRITE setAntalregioner)
    Q_PROPERTY(bool Browser READ Browser WRITE setBrowser)

public:
    static constexpr int TextLinkClosed = 4800;     // "This link is not open!"
    static constexpr int TextFileNotCorrect = 4700; // "The file ] is not correct"

    QString startadress() const { return s_.startadress; }
    void setStartadress(const QString& address) { s_.startadress = address; }
    int16_t AllowInSite() const { return s_.AllowInSite; }
    void setAllowInSite(int16_t on) { s_.AllowInSite = on; }
    int16_t AllowNewWindow() const { return s_.AllowNewWindow; }
    void setAllowNewWindow(int16_t on) { s_.AllowNewWindow = on; }
    int16_t Brusversion() const { return s_.Brusversion; }
    void setBrusversion(int16_t v) { s_.Brusversion = v; }

    // Reads browser.tvx of the work folder; defaults when it is missing or
    // the header's flag is off (the flag set to 0). A damaged file leaves
    // the pane off; one whose lengths run past its end shows text 4700.
    Q_INVOKABLE void Setup();
    // Writes browser.tvx; with the pane off it asks first whether to erase
    // the file ("Eraze browser file").
    Q_INVOKABLE void save();
    // Makes, places and shows the pane and, when visible, goes to the
    // start address ("$" the work folder).
    Q_INVOKABLE void Show(bool visible);
    // True when the page must not go to address (text 4800 is shown).
    Q_INVOKABLE bool CancelNavigation(const QString& address);
    // Region index 1 to 10; another index gives "" and changes nothing.
    Q_INVOKABLE QString Region(int index) const;
    Q_INVOKABLE void setRegion(int index, const QString& text);
    int16_t Antalregioner() const { return s_.regionCount; }
    void setAntalregioner(int16_t count);
    // The exercise header's browser flag.
    bool Browser() const;
    void setBrowser(bool on);
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void Goback();
    Q_INVOKABLE void Navigate(const QString& address);
    Q_INVOKABLE void GoForward();
    // The Home key: back to the start address, a "$" address in the work
    // folder as Show finds it.
    void Home();

    // browser.tvx in the work folder.
    static QString fileName();

private:
    // The start address as the control goes to it; nullopt for a "$" file
    // that is missing or outside the work folder.
    std::optional<QString> startAddress() const;
};

namespace the {
// Made on first use; the::reset() drops it.
clsBrowser& browser();
} // namespace the

} // namespace talvix
