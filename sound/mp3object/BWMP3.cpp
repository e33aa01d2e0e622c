#include "sound/mp3object/BWMP3.h"

#include "core/Logging.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "sound/Mp3Convert.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace talvix::sound {

namespace paths = platform::paths;

BWMP3::BWMP3() = default;

BWMP3::~BWMP3() {
    CloseMp3();
}

QString BWMP3::Path() const {
    Dl_info info{};
    if (!dladdr(&BWMP3::ProgId, &info) || !info.dli_fname) return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + u'/';
}

void BWMP3::OpenMP3(const QString& file) {
    CloseMp3();
    openFile_ = paths::resolve(file);
}

bool BWMP3::ready() {
    if (output_) return true;
    if (openFile_.isEmpty() || decodeFailed_) return false;
    scratch_ =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/talvix-mp3-XXXXXX"));
    const QString wave = scratch_->filePath(QStringLiteral("play.wav"));
    auto output = std::make_unique<WaveOutDevice>();
    if (!scratch_->isValid() || !decodeMp3(openFile_, wave) || output->open(wave) != 0) {
        logging::log(QStringLiteral("MP3 not playable: ") + openFile_);
        decodeFailed_ = true;
        scratch_.reset();
        return false;
    }
    output_ = std::move(output);
    return true;
}

void BWMP3::play(int64_t fromMs, int64_t toMs) {
    if (OutPutDeviceType == ToFile) {
        if (openFile_.isEmpty() || outputFile_.isEmpty()) return;
        decodeMp3(openFile_, paths::resolve(outputFile_));
        return;
    }
    if (!ready()) return;
    output_->play(fromMs, toMs, [](bool) {});
}

void BWMP3::PlayMP3() {
    play(0, -1);
}

void BWMP3::PlayMP3(int fromMs, int toMs) {
    play(fromMs, toMs);
}

void BWMP3::StopMP3() {
    if (output_) output_->stop();
}

void BWMP3::CloseMp3() {
    StopMP3();
    output_.reset();
    scratch_.reset();
    openFile_.clear();
    decodeFailed_ = false;
}

bool BWMP3::IsPlaying() const {
    return output_ && output_->playing();
}

int BWMP3::GetLength() {
    return ready() ? int(output_->lengthMs()) : 0;
}

int BWMP3::GetPosition() const {
    return output_ ? int(output_->positionMs()) : 0;
}

int BWMP3::EncodeMP3(const QString& source, const QString& target, int, int, int, bool, bool) {
    return encodeWave(paths::resolve(source), paths::resolve(target)) ? 0 : -1;
}

} // namespace talvix::sound
