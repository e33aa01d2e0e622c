#pragma once
// How wide and high a text is in a label's font: what a self-sizing label
// (AutoSize) takes, and the window's TextHeight. Sizes are twips
// (platform/Twips.h). The program's fonts are Windows names; those this
// machine lacks are mapped to the installed families that stand in for
// them ("MS Sans Serif" and "Small Fonts" to a sans, "Times New Roman" to a
// serif, ...).

#include "exercise/page/RecordWindow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QSize>
#include <QString>

namespace talvix {

class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    // The size of text on one line in font.
    virtual QSize textSize(const recordwindow::ControlFont& font, const QString& text) const = 0;
    // The height text takes when wrapped at width (twips).
    virtual int wrappedHeight(const recordwindow::ControlFont& font, const QString& text,
                              int width) const = 0;
    // The system has this font (or the family that stands in for it).
    virtual bool hasFamily(const QString& name) const = 0;
};

// QFontMetrics over the installed fonts; the metrics of each font are made
// once and kept.
class QtTextMeasure : public ITextMeasure {
public:
    QSize textSize(const recordwindow::ControlFont& font, const QString& text) const override;
    int wrappedHeight(const recordwindow::ControlFont& font, const QString& text,
                      int width) const override;
    bool hasFamily(const QString& name) const override;
    // The Qt font of a control's font, its family mapped.
    static QFont qfont(const recordwindow::ControlFont& font);
    // The installed family for a Windows font name (the name itself when
    // it is installed or unknown).
    static QString family(const QString& name);

private:
    const QFontMetricsF& metrics(const recordwindow::ControlFont& font) const;
    mutable QHash<QString, QFontMetricsF> metrics_;
};

namespace the {
// The program's measure (QtTextMeasure), made on first use.
const ITextMeasure& textMeasure();
} // namespace the

} // namespace talvix
