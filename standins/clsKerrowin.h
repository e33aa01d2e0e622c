#pragma once
// Stand-in for the intonation display library's main object (ProgID
// kerrowin700.clsKerrowin, core/IKerrowin.h) until the library is built:
// it keeps what the link hands it (the program's objects, the home folder,
// the two signals, the caption and its character set, the version and the
// score bits) and records each Go with the signals and the score; Go shows
// nothing, leaves the score as it was and answers true at once.
//
// The program accepts the library from version 232 on; the stand-in
// reports the program's own version, and its Path says that it is a
// stand-in.

#include "core/IKerrowin.h"
#include "core/clsSystem.h"
#include "standins/SignalStandIn.h"

namespace talvix::standins {

class clsKerrowin : public SignalStandIn, public IKerrowin {
    Q_OBJECT
    Q_INTERFACES(talvix::IKerrowin)
    Q_PROPERTY(QObject* Mess READ Mess WRITE setMess)
    Q_PROPERTY(QObject* ljud READ ljud WRITE setljud)
    Q_PROPERTY(QObject* LAnvis READ LAnvis WRITE setLAnvis)
    Q_PROPERTY(QString homedir READ homedir WRITE sethomedir)
    Q_PROPERTY(QObject* TextWindow READ TextWindow WRITE setTextWindow)
    Q_PROPERTY(int Talvversion READ Talvversion WRITE setTalvversion)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int Charset READ Charset WRITE setCharset)
    Q_PROPERTY(int Score READ Score WRITE setScore)

public:
    static inline const QString ProgId = QStringLiteral("kerrowin700.clsKerrowin");
    static constexpr int OwnVersion = clsSystem::ProgramVersion;
    static inline const QString PathNote =
        QStringLiteral("Stand-in without intonation display, in ");
    clsKerrowin() : SignalStandIn(ProgId, OwnVersion, PathNote) {}

    QObject* Mess() const { return mess_; }
    QObject* ljud() const { return ljud_; }
    QObject* LAnvis() const { return anvis_; }
    QString homedir() const { return homedir_; }
    QObject* TextWindow() const { return textWindow_; }
    int16_t Talvversion() const { return talvversion_; }
    QString Text() const { return text_; }
    int16_t Charset() const { return charset_; }

    void setMess(QObject* display) override { mess_ = display; }
    void setljud(QObject* sound) override { ljud_ = sound; }
    void setLAnvis(QObject* texts) override { anvis_ = texts; }
    void sethomedir(const QString& folder) override { homedir_ = folder; }
    void setTextWindow(QObject* form) override { textWindow_ = form; }
    void setTalvversion(int16_t version) override { talvversion_ = version; }
    void setText(const QString& text) override { text_ = text; }
    void setCharset(int16_t charset) override { charset_ = charset; }
    int16_t Score() const override { return score_; }
    void setScore(int16_t score) override { score_ = score; }

    void setsignalfile(int i, const QString& file) override {
        SignalStandIn::setsignalfile(i, file);
    }
    void setsignalstart(int i, float seconds) override {
        SignalStandIn::setsignalstart(i, seconds);
    }
    void setsignalslut(int i, float seconds) override { SignalStandIn::setsignalslut(i, seconds); }
    Q_INVOKABLE bool Go() override;
    Q_INVOKABLE int Version() const override { return StandIn::Version(); }
    Q_INVOKABLE QString Path() const override { return StandIn::Path(); }

private:
    QObject* mess_ = nullptr;
    QObject* ljud_ = nullptr;
    QObject* anvis_ = nullptr;
    QObject* textWindow_ = nullptr;
    QString homedir_;
    QString text_;
    int16_t talvversion_ = 0;
    int16_t charset_ = 0;
    int16_t score_ = 0;
};

} // namespace talvix::standins
