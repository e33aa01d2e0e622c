#include "exercise/page/clsBild.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/clsSystem.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "registertree/RegisterFiles.h"

namespace talvix {

namespace bg = background;

QString clsBild::workdir() const {
    return ex_ ? ex_->workdir : the::exerciseModel().state().workdir;
}

void clsBild::setShortFileName(const QString& name) {
    r_.ShortFileName = name.left(PictureRecord::FileNameLength)
                           .leftJustified(PictureRecord::FileNameLength, QLatin1Char(' '));
    fileName_ = workdir() + name;
}

bool clsBild::Gett(const QByteArray& file, qsizetype& pos) {
    std::optional<PictureRecord> read = PictureRecord::fromBytes(file, pos);
    if (!read) return false;
    PictureRecord& r = *read;
    const clsBasicData& screen = the::basicData();
    float x = screen.FactorX;
    float y = screen.FactorY;
    if (r.Version >= OwnSizeVersion) {
        x = bg::ratio(screen.LayoutWidth, r.SavedWidth);
        y = bg::ratio(screen.LayoutHeight, r.SavedHeight);
    }
    if (r.Version < TilesVersion) r.TileX = r.TileY = 0;
    float scaleY = r.Scaling;
    if (x != 1.0f || y != 1.0f) {
        if (!bg::scaleAll({{&r.xpos, x}, {&r.ypos, y}})) return false;
        scaleY = y * r.Scaling;
        r.Scaling = x * r.Scaling;
    }
    r_ = std::move(r);
    ScaleY = scaleY;
    fileName_ = workdir() + trimBlanks(r_.ShortFileName);
    pos += PictureRecord::Size;
    return true;
}

void clsBild::Putt(QByteArray& out) {
    const clsBasicData& screen = the::basicData();
    r_.Version = the::system().Version;
    r_.SavedHeight = screen.LayoutHeight;
    r_.SavedWidth = screen.LayoutWidth;
    out += r_.toBytes();
}

} // namespace talvix
