#pragma once
// clsNet: the FTP client wrapper, one object per server. The book object
// holds the book server's, the pupil-register object the statistics
// server's. It binds a transfer object (core/ITransfer.h) to a site record,
// sets the progress title around each operation, judges the results and
// asks the user what to do when a transfer fails: end the program, try
// again, or go on without the server.
//
// Host, user name and password come only from the site record given to
// SetNet. The password is registered as a log secret; neither it nor the
// user name is logged or shown (the transfer's information text is shown
// with both replaced by "***").
//
// Every wrapper that was bound is on the program's list of net objects,
// which the exit routine closes. The transfer object is made on first use
// by the program's FTP services (the::parts().net, core/ProgramParts.h),
// and the wrapper hands it the message display object as Mess; when they
// make nothing usable, NetCreated() stays false and every operation fails
// (false) without a question. Each wrapper owns its transfer object alone
// (transferOf makes them so for the program). "Continue without Internet"
// asks the same services to switch internet working off.
//
// Local paths are Linux paths, remote paths use "/". Failures are reported
// to the user here; nothing throws.

#include "core/ITransfer.h"
#include "core/clsServer.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace talvix {

class clsDLLObject;

class clsNet {
public:
    // The answers of the failure question.
    enum Answer : int { EndProgram = 1, TryAgain = 2, ContinueWithout = 3 };

    clsNet();
    ~clsNet();
    clsNet(const clsNet&) = delete;
    clsNet& operator=(const clsNet&) = delete;

    // Binds to the site: makes the transfer object when there is none, hands
    // it the put-list file (work folder & the record's Putfile), host, user
    // name and password, keeps kind ("BOOK", "Book" or "STAT") and puts the
    // wrapper on the list of net objects.
    void SetNet(const clsServer& site, const QString& kind);
    bool NetCreated() const { return transfer_ != nullptr; }
    // Hides the progress window and takes the wrapper off the list.
    void CloseNet();

    // Downloads one file, or with "?" or "*" in the name every changed file
    // of the remote folder that matches; task is the progress title. True
    // when it arrived. On failure: quiet gives false at once, otherwise the
    // failure question (false when the user goes on without the server).
    bool funcGetFile(const QString& remote, const QString& local, const QString& task,
                     bool quiet = false);
    // Makes the local folder when missing and downloads the remote folder
    // tree into it. Without replace the user is asked first (text 2725:
    // Yes, No, Cancel). Replacing makes the local tree the server's: local
    // files the server does not have are deleted once the tree arrived.
    // Cancel gives false with nothing fetched. Failures as funcGetFile.
    bool ReceiveTree(const QString& remote, const QString& local, const QString& task = QString(),
                     std::optional<bool> replace = std::nullopt, bool quiet = false);
    // Queues every file of the local folder tree for upload under the same
    // relative names below remote; close closes the queue file. True when
    // the tree was queued (the local folder exists).
    bool SendTree(const QString& local, const QString& remote, bool close);
    // Queues an upload; an equal entry is not queued twice unless dontCheck.
    void MkPutList(const QString& local, const QString& remote, bool dontCheck = false);
    // Queues the deletion of a remote file.
    void mkKillList(const QString& remote);
    // Sends the queue. Each failure shows text 2724 with the transfer's
    // information and then the failure question; repeats until sending
    // succeeds. False when the user goes on without the server (offered only
    // with allowContinue).
    bool PutInternet(const QString& task, bool allowContinue = false);
    // Deletes on the server what the local folder does not have (with tree
    // through the whole tree); progress title "Rensar " & remote.
    void purge(const QString& remote, const QString& local, bool tree);
    // Writes a fresh list file into each direct subfolder of folder; binds
    // to the site's book server first when there is no transfer object.
    void MakeLocalListFiles(const QString& folder);
    // Ends the FTP connection.
    void Quit();
    // The failure question with the transfer's information text. 1 ends the
    // program (does not return), 2 asks for a retry, 3 (offered only with
    // allowContinue) ends the connection and switches internet working off.
    int IntExitQuiry(bool allowContinue);

    QString kind() const { return kind_; }
    const clsServer& site() const { return site_; }
    // The transfer object, nullptr before the first SetNet.
    ITransfer* transfer() const { return transfer_; }

    // A new transfer object of the loader's row for one wrapper, which owns
    // it alone: made from the row's installed library and never kept by the
    // loader (which deletes what it keeps when it is dropped, so a kept one
    // would be deleted twice). Only when none can be made that way (the
    // library missing, not usable or too old) does the loader's own
    // creation run, for its registration question or the message that ends
    // the program; the object that makes stays the loader's. nullptr when
    // nothing usable comes of it.
    static std::unique_ptr<QObject> transferOf(clsDLLObject& loader, int row);

    // The program's net objects, in the order they were bound.
    static QList<clsNet*> netObjects();
    // The exit step: ends each connection and closes each net object.
    static void closeNetObjects();

private:
    bool makeTransfer();
    void bind();
    void enlist();
    // True when there is a transfer object; else logs the operation.
    bool ready(const char* operation) const;
    // Repeats op until it gives Done; false as funcGetFile describes.
    bool untilDone(const std::function<int32_t()>& op, bool quiet);
    // formInfo with the user name and password replaced by "***".
    QString shownInfo() const;

    std::unique_ptr<QObject> object_;
    ITransfer* transfer_ = nullptr;
    clsServer site_;
    QString kind_;
};

} // namespace talvix
