#include "registertree/InternetRegisters.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsNet.h"
#include "platform/Vb.h"

#include <array>

namespace talvix {

namespace vb = platform::vb;

namespace {

constexpr int ReadingContents = 393;
constexpr int ReadingPupils = 394;
constexpr int GettingExercise = 465;
constexpr int GettingStatistics = 466;
constexpr int UpdatingServer = 425;

} // namespace

void FetchRegisterLists(RegisterContext& reg, clsNet& net, IMessageDisplay* display) {
    if (!reg.IntReceive) return;
    if (display) display->Message(QString());
    const QString task = the::texts().tx(reg.IsContents ? ReadingContents : ReadingPupils);
    static const std::array<QString, 4> patterns{QStringLiteral("????"), QStringLiteral("???"),
                                                 QStringLiteral("??"), QStringLiteral("?")};
    bool first = true;
    for (const QString& pattern : patterns) {
        if (!reg.IntReceive) break;
        reg.IntReceive = net.funcGetFile(vb::LCase(reg.RemoteFolder + pattern + reg.Ext),
                                         reg.Folder + pattern + reg.Ext, task, first);
        first = false;
    }
}

QString ServerFileName(const RegisterContext& reg, const RegisterNodes& nodes, int index) {
    return vb::LCase(NodeRemoteFileName(reg, nodes, index));
}

void GetIntF(const RegisterContext& reg, const RegisterNodes& nodes, int index, clsNet& net) {
    if (index < 1 || index > nodes.count()) return;
    const QString task = the::texts().tx(reg.IsContents ? GettingExercise : GettingStatistics);
    net.funcGetFile(ServerFileName(reg, nodes, index), NodeFileName(reg, nodes, index), task);
}

void UpdateInternet(const RegisterContext& reg, const RegisterNodes& nodes, int index,
                    clsNet& net) {
    if (index < 1 || index > nodes.count()) return;
    net.MkPutList(NodeFileName(reg, nodes, index), ServerFileName(reg, nodes, index));
    if (index > 1) {
        const int parent = nodes.parent(index);
        net.MkPutList(NodeFileName(reg, nodes, parent), ServerFileName(reg, nodes, parent));
    }
    net.PutInternet(the::texts().tx(UpdatingServer));
}

} // namespace talvix
