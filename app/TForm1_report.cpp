// SPDX-License-Identifier: GPL-3.0-or-later
// The report component, its three data sources and the template loaders.
#include "app/TForm1.h"

#include "report/DataSources.h"
#include "report/IndexLayout.h"
#include "report/TemplateFiles.h"

// Sets up the one report shared by the index, cover and spine layouts. Each source has its fields
// defined and is registered before its handlers are attached, and all three are connected by the
// time the index layout is built on Tracks.
void TForm1::CreateReport() {
    DefineTracks(Tracks);
    DefineCover(Cover);
    DefineSpine(Spine);
    Report.RegisterPipeline(&Tracks);
    Report.RegisterPipeline(&Cover);
    Report.RegisterPipeline(&Spine);

    // Each source answers through its three handlers below.
    const auto connectSource = [this](TppJITPipeline& source, QString (TForm1::*name)(),
                                      QVariant (TForm1::*value)(const QString&),
                                      QString (TForm1::*text)(const QString&)) {
        // The member pointers are captured by value because these parameters are gone once
        // connectSource returns, while the handlers stay in the source. They also hold the bare
        // this pointer, so they may run only while the form exists.
        source.OnGetDataSetName = [this, name] { return (this->*name)(); };
        source.OnGetFieldValue = [this, value](const QString& n) { return (this->*value)(n); };
        source.OnGetFieldAsString = [this, text](const QString& n) { return (this->*text)(n); };
    };
    connectSource(Tracks, &TForm1::TracksGetDataSetName, &TForm1::TracksGetFieldValue,
                  &TForm1::TracksGetFieldAsString);
    connectSource(Cover, &TForm1::CoverGetDataSetName, &TForm1::CoverGetFieldValue,
                  &TForm1::CoverGetFieldAsString);
    connectSource(Spine, &TForm1::SpineGetDataSetName, &TForm1::SpineGetFieldValue,
                  &TForm1::SpineGetFieldAsString);

    // The window starts with the index layout; no template file is read here.
    BuildIndexLayout(Report, Tracks);
    // True while the layout last put into Report is the index one, whether built in code here or
    // loaded from Index.rtm; the cover and spine loaders clear it.
    m_indexLayoutLoaded = true;
}

void TForm1::LoadIndexTemplate() {
    // The flag changes only after the load returns, so an exception from it leaves the earlier
    // value standing.
    LoadTemplate(Report, QStringLiteral("Index.rtm"), true);
    m_indexLayoutLoaded = true;
}

void TForm1::LoadCoverTemplate() {
    LoadTemplate(Report, QStringLiteral("Cover.rtm"), true);
    m_indexLayoutLoaded = false;
}

void TForm1::LoadSpineTemplate() {
    LoadTemplate(Report, QStringLiteral("Spine.rtm"), false);
    m_indexLayoutLoaded = false;
}

// The sources' names, their fields as values, and the same fields as text.
QString TForm1::TracksGetDataSetName() {
    return QStringLiteral("Tracks");
}
QString TForm1::CoverGetDataSetName() {
    return QStringLiteral("Cover");
}
QString TForm1::SpineGetDataSetName() {
    return QStringLiteral("Spine");
}

QVariant TForm1::TracksGetFieldValue(const QString& aFieldName) {
    return GetTrackField(aFieldName);
}
QVariant TForm1::CoverGetFieldValue(const QString& aFieldName) {
    return GetCoverField(aFieldName);
}
QVariant TForm1::SpineGetFieldValue(const QString& aFieldName) {
    return GetSpineField(aFieldName);
}

// Text is derived from the value handler, so both forms of a field come from one lookup: a value
// of integer 7 reads "7", and an invalid QVariant gives an empty string.
QString TForm1::TracksGetFieldAsString(const QString& aFieldName) {
    return TracksGetFieldValue(aFieldName).toString();
}
QString TForm1::CoverGetFieldAsString(const QString& aFieldName) {
    return CoverGetFieldValue(aFieldName).toString();
}
QString TForm1::SpineGetFieldAsString(const QString& aFieldName) {
    return SpineGetFieldValue(aFieldName).toString();
}
