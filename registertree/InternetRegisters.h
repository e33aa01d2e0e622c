#pragma once
// Keeping a register's list files in step with its copy on an FTP server
// (book contents on the book server, a pupil register on the statistics
// server), through the window's server connection (core/clsNet.h).
//
// The list files exist in Folder and in RemoteFolder under the same names.
// The tree build fetches those of the upper levels in bulk: the names of
// one to four characters before Ext ("X0", Hex 1..FF, Hex 101..FFFF), with
// the patterns "????", "???", "??" and "?". An exercise's or pupil's own
// file is fetched when it is opened (GetIntF). Changed list files are sent
// back after an add or a rename (UpdateInternet).
//
// Server paths are asked for in lower case, folder and name alike: the
// transfer library stores every upload so, and a server that tells letter
// case apart knows only those names. Local names are found without regard
// to case, whatever spelling a download gives them.
//
// Failures: the first bulk pattern fails quietly (IntReceive goes off and
// the build works locally); every other failure is the connection's
// question (end the program or try again).

#include "registertree/RegisterContext.h"
#include "registertree/RegisterNodes.h"

#include <QString>

namespace talvix {

class clsNet;
class IMessageDisplay;

// The bulk fetch of the tree build, only while reg.IntReceive is set:
// clears the display's one-line message (display may be nullptr), then
// fetches "????", "???", "??" and "?" & Ext while each succeeds, storing
// each result in reg.IntReceive. Task text 393 for book contents, 394 for
// a pupil register.
void FetchRegisterLists(RegisterContext& reg, clsNet& net, IMessageDisplay* display);

// Fetches the list file of node index into Folder (task text 465 for book
// contents, 466 for a pupil register). A failure has already been put to
// the user by the connection; the result is not needed.
void GetIntF(const RegisterContext& reg, const RegisterNodes& nodes, int index, clsNet& net);

// Queues the node's list file, and its parent's unless it is the root
// (index 1), for upload and sends the queue (task text 425).
void UpdateInternet(const RegisterContext& reg, const RegisterNodes& nodes, int index, clsNet& net);

// The server name of node index's list file: NodeRemoteFileName in lower
// case.
QString ServerFileName(const RegisterContext& reg, const RegisterNodes& nodes, int index);

} // namespace talvix
