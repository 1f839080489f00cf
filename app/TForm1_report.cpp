// SPDX-License-Identifier: GPL-3.0-or-later
// The report component, its three data sources and the template loaders.
#include "app/TForm1.h"

#include "report/DataSources.h"
#include "report/IndexLayout.h"
#include "report/TemplateFiles.h"

// Connects three data pipelines to one report and switches that report between the index, cover
// and spine layouts. CreateReport defines and registers the pipelines, then hooks their callbacks
// to the getters below, so a field request runs from pipeline to lambda to getter to the matching
// field lookup. The loaders all work on the same Report and then record in m_indexLayoutLoaded
// whether it was given the index layout.
void TForm1::CreateReport() {
    DefineTracks(Tracks);
    DefineCover(Cover);
    DefineSpine(Spine);
    Report.RegisterPipeline(&Tracks);
    Report.RegisterPipeline(&Cover);
    Report.RegisterPipeline(&Spine);

    // The lambdas hold a bare this pointer, so none of them may be called once the form is
    // destroyed.
    Tracks.OnGetDataSetName = [this] { return TracksGetDataSetName(); };
    Tracks.OnGetFieldValue = [this](const QString& n) { return TracksGetFieldValue(n); };
    Tracks.OnGetFieldAsString = [this](const QString& n) { return TracksGetFieldAsString(n); };
    Cover.OnGetDataSetName = [this] { return CoverGetDataSetName(); };
    Cover.OnGetFieldValue = [this](const QString& n) { return CoverGetFieldValue(n); };
    Cover.OnGetFieldAsString = [this](const QString& n) { return CoverGetFieldAsString(n); };
    Spine.OnGetDataSetName = [this] { return SpineGetDataSetName(); };
    Spine.OnGetFieldValue = [this](const QString& n) { return SpineGetFieldValue(n); };
    Spine.OnGetFieldAsString = [this](const QString& n) { return SpineGetFieldAsString(n); };

    // The window starts with the index layout; no template file is read here.
    BuildIndexLayout(Report, Tracks);
    m_indexLayoutLoaded = true;
}

void TForm1::LoadIndexTemplate() {
    LoadTemplate(Report, QStringLiteral("Index.rtm"), true);
    // Set after the load, so an exception from LoadTemplate leaves the flag as it was.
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

QString TForm1::TracksGetDataSetName() {
    return QStringLiteral("Tracks");
}
QVariant TForm1::TracksGetFieldValue(const QString& aFieldName) {
    return GetTrackField(aFieldName);
}
// Uses the same lookup as the value getter, so both follow one set of field names. A QVariant that
// has no string form gives an empty string.
QString TForm1::TracksGetFieldAsString(const QString& aFieldName) {
    return GetTrackField(aFieldName).toString();
}

QString TForm1::CoverGetDataSetName() {
    return QStringLiteral("Cover");
}
QVariant TForm1::CoverGetFieldValue(const QString& aFieldName) {
    return GetCoverField(aFieldName);
}
QString TForm1::CoverGetFieldAsString(const QString& aFieldName) {
    return GetCoverField(aFieldName).toString();
}

QString TForm1::SpineGetDataSetName() {
    return QStringLiteral("Spine");
}
QVariant TForm1::SpineGetFieldValue(const QString& aFieldName) {
    return GetSpineField(aFieldName);
}
QString TForm1::SpineGetFieldAsString(const QString& aFieldName) {
    // The conversion is QVariant's own: an integer 7 becomes "7", without padding.
    return GetSpineField(aFieldName).toString();
}
