#pragma once
// The personal code of a pupil and record 1 of the pupil's file.
//
// The code is typed in the message form's code-word entry and compared,
// character by character, with the stored code written as text (1234 is
// "1234"). A wrong code shows text 3003 in the message display for 2.5
// seconds (the steady clock, no window events meanwhile). Neither the
// code nor what was typed reaches the log.
//
// HeadLock holds an exclusive lock on a pupil file while record 1 is read
// again and written, so that two copies of the program logging in to one
// shared file never write over each other; it waits for the other copy,
// letting window events run.

#include <QString>

namespace talvix::personalcode {

// The stored code as the pupil types it: 1234 is "1234", 12.5 "12.5".
QString codeText(float code);
// Asks for the code; true when the typed text is the code.
bool askCode(float code);

class HeadLock {
public:
    // Locks the file at path (a resolved path of an existing file).
    explicit HeadLock(const QString& path);
    ~HeadLock();
    HeadLock(const HeadLock&) = delete;
    HeadLock& operator=(const HeadLock&) = delete;
    // False when the file could not be opened to lock it.
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace talvix::personalcode
