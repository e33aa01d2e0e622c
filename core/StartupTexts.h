#pragma once
// The texts of start-up and of the component loader: the question that
// registers the installation and the messages of a start that cannot go on.
// Some of them can be needed before the texts library is loaded (or when it
// is the part that is missing), so the stand-in texts object answers these
// numbers in English (startupFallback()); the tables hold them in every
// language.

#include <QString>

namespace talvix::startuptexts {

inline constexpr int SetUpQuestion = 4501;       // "... registered from the installation in ]:"
inline constexpr int SetUpAnswers = 4502;        // what Yes and No do
inline constexpr int RegisteredElsewhere = 4503; // "... from another folder: ]"
inline constexpr int TooOld = 4504;              // "] is version ], but ... at least version ]."
inline constexpr int NotUsable = 4505;           // "] cannot be used ..."
inline constexpr int RegistryReadOnly = 4506;    // "... the settings folder ] cannot be written."
inline constexpr int NotRegistered = 4507;       // "] could not be registered ..."
inline constexpr int NoSessionBus = 4508;
inline constexpr int AlreadyRunning = 4509;
inline constexpr int SetUpDeclined = 4510;
inline constexpr int HomeUnusable = 4511; // "... its home folder ]: ..."
// The names of the parts, in the component table's order of files.
inline constexpr int PartTexts = 4512;
inline constexpr int PartDisplay = 4513;
inline constexpr int PartTransfer = 4514;
inline constexpr int PartIntonation = 4515;
inline constexpr int PartSpeechAnalysis = 4516;
inline constexpr int PartDesigner = 4517;
inline constexpr int PartWaveDisplay = 4518;
inline constexpr int PartMp3 = 4519;
inline constexpr int PartPortfolio = 4520;

// The English text of one of the numbers above; "" for any other number.
QString startupFallback(int number);

} // namespace talvix::startuptexts
