#pragma once
// The outside MP3 control as the sound service uses it, and frmMP3, the
// hidden form that holds it: playing a file, closing it and the play-state
// poll.
//
// IMp3Control has the control's members by their names; Mp3ControlObject
// calls them by name on the component object the loader makes (ProgID
// BWMP3OCX300b.BWMP3). Times are milliseconds; the status is non-zero
// while the control plays.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace talvix {

class IMp3Control {
public:
    virtual ~IMp3Control() = default;
    virtual void setRefreshInterval(int interval) = 0;
    // 1 play to the sound card, 3 write to the output file.
    virtual int OutPutDeviceType() const = 0;
    virtual void setOutPutDeviceType(int type) = 0;
    virtual void OpenMP3(const QString& file) = 0;
    virtual void PlayMP3() = 0;
    virtual void PlayMP3(int fromMs, int toMs) = 0;
    virtual void StopMP3() = 0;
    virtual void CloseMp3() = 0;
    virtual int NewMP3PlayerStatus() const = 0;
    virtual int NewMP3PlayerFileOffset() const = 0;
};

// The control's members called by name on its object (not owned).
class Mp3ControlObject : public IMp3Control {
public:
    explicit Mp3ControlObject(QObject* control) : control_(control) {}
    void setRefreshInterval(int interval) override;
    int OutPutDeviceType() const override;
    void setOutPutDeviceType(int type) override;
    void OpenMP3(const QString& file) override;
    void PlayMP3() override;
    void PlayMP3(int fromMs, int toMs) override;
    void StopMP3() override;
    void CloseMp3() override;
    int NewMP3PlayerStatus() const override;
    int NewMP3PlayerFileOffset() const override;

private:
    int intOf(const char* member) const;
    QPointer<QObject> control_;
};

// The form around the control. ended runs when a play has ended (the
// poll saw the status 0).
class frmMP3 : public QObject {
    Q_OBJECT
public:
    static constexpr int PollMs = 100;
    explicit frmMP3(IMp3Control& control);

    // Closes what plays, opens the file and plays it on the sound card.
    void PlayFile(const QString& file);
    // Stops a play (waiting, with window events running, while the status
    // is 1), then closes the file.
    void CloseMp3();
    // The play-state poll.
    void startPoll();
    bool polling() const { return poll_.isActive(); }
    // Runs the end handling and stops the poll once the status is 0.
    void pollOnce();

    std::function<void()> ended;
    IMp3Control& control() { return control_; }

private:
    IMp3Control& control_;
    QTimer poll_;
};

} // namespace talvix
