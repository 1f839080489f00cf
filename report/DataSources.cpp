// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/DataSources.h"

#include "engine/ppReport.h"

namespace {
TppField field(const char* userName, const char* fieldName, int length, int position) {
    TppField f;
    f.UserName = QString::fromLatin1(userName);
    f.FieldName = QString::fromLatin1(fieldName);
    f.FieldAlias = f.FieldName;
    f.FieldLength = length;
    f.DisplayWidth = 10;
    f.Position = position;
    f.DataType = QStringLiteral("dtString");
    f.Alignment = taLeftJustified;
    return f;
}
// The album's picture: a QImage, null when there is none.
TppField picture(const char* userName, int position) {
    TppField f = field(userName, "Picture", 10, position);
    f.DataType = QStringLiteral("dtGraphic");
    return f;
}
} // namespace

void DefineTracks(TppJITPipeline& tracks) {
    tracks.UserName = QStringLiteral("Tracks");
    tracks.Fields = {field("Track", "Track", 100, 0)};
}

void DefineCover(TppJITPipeline& cover) {
    cover.UserName = QStringLiteral("Cover");
    cover.Fields = {field("Directories", "Directories", 10, 0),
                    field("VolumeName", "VolumeName", 10, 1),
                    field("FurtherText", "FurtherText", 10, 2), picture("Picture", 3)};
}

void DefineSpine(TppJITPipeline& spine) {
    spine.UserName = QStringLiteral("Spine");
    // The card's fields carry the cover's field names.
    // The track list is one field of the card's one row, its lines parted by line feeds.
    spine.Fields = {field("Dummy", "Dummy", 10, 0), field("SpineVolumeName", "VolumeName", 10, 1),
                    field("SpineFurtherText", "FurtherText", 10, 2),
                    field("SpineTrackList", "TrackList", 10, 3), picture("SpinePicture", 4)};
}

// Works on a copy, one UTF-16 unit at a time and without regard to the locale: "VolumeName" gives
// "VOLUMENAME", while an accented letter stays as it is.
QString FieldKey(const QString& fieldName) {
    QString key = fieldName;
    for (QChar& c : key)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return key;
}
