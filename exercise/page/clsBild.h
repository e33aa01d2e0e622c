#pragma once
// clsBild: one background picture of an exercise page: its stored
// PictureRecord and three values outside it.
//   FileName   the bitmap's full name: the exercise's work folder and the
//              record's trimmed ShortFileName
//   ScaleY     the vertical scale factor, set when the record is read
//              (Scaling is the horizontal one)
//   DispContr  the window the picture is drawn on; nullptr stands for the
//              exercise window, where every picture starts
// A new picture has every value 0 or empty (its file name blank).
//
// Reading a record adapts it to this screen (the::basicData()): from
// version 211 on by this screen's layout size over the record's saved one
// (a saved size of 0 or below gives 1), before it by the exercise's layout
// factors. Only the position and the two scale factors change; Width and
// height are the bitmap's pixels and are set when it is drawn. A saved
// picture is stored as it stands, with this screen's layout size beside it.
//
// Failures: Gett returns false when the bytes end before the record does or
// a scaled position leaves 16 bits; the picture is then as it was and the
// read position where it stood.

#include "exercise/file/BackgroundRecords.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class QObject;

namespace talvix {

struct ExerciseState;

class clsBild {
public:
    // From these versions on a record carries its own layout size, and its
    // tiling.
    static constexpr int16_t OwnSizeVersion = 211;
    static constexpr int16_t TilesVersion = 223;

    float ScaleY = 0;

    // The exercise whose work folder holds the bitmap; nullptr for the
    // program's current exercise.
    void setEx(const ExerciseState* exercise) { ex_ = exercise; }

    QString FileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    // Stores the name (cut to 56 characters) and makes FileName the work
    // folder followed by the name as given.
    void setShortFileName(const QString& name);
    QObject* DispContr() const { return dispContr_; }
    void setDispContr(QObject* window) { dispContr_ = window; }
    int16_t xpos() const { return r_.xpos; }
    void setXpos(int16_t v) { r_.xpos = v; }
    int16_t ypos() const { return r_.ypos; }
    void setYpos(int16_t v) { r_.ypos = v; }
    int16_t Width() const { return r_.Width; }
    void setWidth(int16_t v) { r_.Width = v; }
    int16_t height() const { return r_.height; }
    void setHeight(int16_t v) { r_.height = v; }
    // True for any value but 0.
    bool backstyle() const { return r_.backstyle != 0; }
    void setBackstyle(uint8_t v) { r_.backstyle = v; }
    bool borderstyle() const { return r_.borderstyle != 0; }
    void setBorderstyle(uint8_t v) { r_.borderstyle = v; }
    float Scaling() const { return r_.Scaling; }
    void setScaling(float v) { r_.Scaling = v; }
    // True for any value but 0 (255 repeats the picture).
    bool TileX() const { return r_.TileX != 0; }
    void setTileX(uint8_t v) { r_.TileX = v; }
    bool TileY() const { return r_.TileY != 0; }
    void setTileY(uint8_t v) { r_.TileY = v; }

    // Reads the picture's record from pos of a background file's bytes and
    // moves pos past it (see above).
    bool Gett(const QByteArray& file, qsizetype& pos);
    // Appends the record with the program's version and this screen's
    // layout size.
    void Putt(QByteArray& out);

    // The stored record as it stands.
    const PictureRecord& record() const { return r_; }
    PictureRecord& record() { return r_; }

    bool operator==(const clsBild&) const = default;

    // ---- on the page (exercise/page/PageDrawing.cpp) -------------------------------
    // Paints the picture of slot index (1 to 10) on its window's page, once
    // at xpos, ypos or tiled (exercise/page/PageGeometry.h), and refreshes the
    // window; Width and height become the bitmap's pixels. In the old
    // format (background version below 199) the picture is first set up
    // from the exercise header: bitmap index - 1 in hexadecimal and ".bmp",
    // its masking and frame bits, place and scale. A picture whose file is
    // missing or cannot be read is left out.
    void Display(int index);

private:
    QString workdir() const;

    PictureRecord r_;
    QString fileName_;
    QObject* dispContr_ = nullptr;
    const ExerciseState* ex_ = nullptr;
};

} // namespace talvix
