// SPDX-License-Identifier: GPL-3.0-or-later
// The album's picture and names on page CoverTemplate: looked for beside the window after
// each scan, shown small on the page, replaced by an image file the user chooses or left
// off the print; the names the tags suggest fill the Name and Artist boxes when both are
// empty.
#include "album/AlbumPicture.h"
#include "app/AlbumLookup.h"
#include "app/TForm1.h"
#include "widgets/PictureThumbnail.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <stdexcept>
#include <utility>

namespace {
constexpr int kCoverTemplatePage = 7;
} // namespace

void TForm1::ConnectAlbum() {
    m_albumLookup = std::make_unique<AlbumLookup>();
    connect(&m_cd, &CdModel::pictureChanged, this, [this] { ShowPicture(); });
    connect(Nb, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page == kCoverTemplatePage)
            OfferNames();
    });
    connect(cbNoPicture, &QCheckBox::toggled, this, [this] { cbNoPictureClick(cbNoPicture); });
    ShowPicture();
}

void TForm1::StartAlbumLookup(AlbumLookupRequest request) {
    if (!m_albumLookupEnabled)
        return;
    const QByteArray folder = QByteArray::fromStdString(request.startFolder);
    // A picture the user chose, or left off, stays for another scan of the same folder.
    if (folder != m_pictureFolder) {
        m_pictureChosen = false;
        m_pictureFolder = folder;
        const QSignalBlocker quiet(cbNoPicture);
        cbNoPicture->setChecked(false);
    }
    if (!m_pictureChosen) {
        m_offeredPicture = QImage();
        m_offeredSource.clear();
        m_offeredFromTags = false;
    }
    m_namesPending = true;
    m_namesKnown = false;
    m_albumLookupRunning = true;
    const int round = ++m_albumLookupRound;
    ApplyPicture();
    m_albumLookup->start(std::move(request), [this, round](AlbumFindings found) {
        QMetaObject::invokeMethod(
            this,
            [this, round, found = std::move(found)]() mutable {
                if (round == m_albumLookupRound) // not one a later scan replaced
                    AlbumFound(std::move(found));
            },
            Qt::QueuedConnection);
    });
}

void TForm1::AlbumFound(AlbumFindings found) {
    m_albumLookupRunning = false;
    if (!m_pictureChosen) {
        m_offeredPicture = std::move(found.picture);
        m_offeredSource = QFile::decodeName(found.pictureFrom);
        m_offeredFromTags = found.fromTags;
    }
    m_suggestedName = found.names.name;
    m_suggestedArtist = found.names.artist;
    m_namesKnown = true;
    ApplyPicture();
    if (Nb->currentIndex() == kCoverTemplatePage)
        OfferNames();
}

void TForm1::OfferNames() {
    if (!m_namesPending || !m_namesKnown)
        return;
    m_namesPending = false;
    // What the user typed stays; so do names kept from the CD before.
    if (!ebVolName->text().isEmpty() || !ebFurtherText->text().isEmpty())
        return;
    ebVolName->setText(m_suggestedName);
    ebFurtherText->setText(m_suggestedArtist);
}

void TForm1::ApplyPicture() {
    if (m_offeredPicture.isNull() || cbNoPicture->isChecked())
        m_cd.clearPicture();
    else
        m_cd.setPicture(m_offeredPicture, m_offeredSource);
    ShowPicture(); // also when the model's picture stays none
}

void TForm1::ShowPicture() {
    imPicture->setImage(m_cd.picture());
    QString state;
    if (!m_cd.picture().isNull()) {
        const QString name = QFileInfo(m_cd.pictureSource()).fileName();
        const QString file =
            Label29->fontMetrics().elidedText(name, Qt::ElideMiddle, Label29->width());
        state =
            (m_offeredFromTags ? tr("From the tags of\n%1") : tr("From the file\n%1")).arg(file);
    } else if (!m_offeredPicture.isNull()) {
        state = tr("Printed without it");
    } else if (m_albumLookupRunning) {
        state = tr("Looking for one...");
    } else {
        state = tr("None found");
    }
    Label29->setText(state);
    Label29->setToolTip(m_cd.pictureSource());
    imPicture->setToolTip(m_cd.pictureSource());
    imPicture->setAccessibleDescription(
        QString(state).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void TForm1::bChoosePictureClick(QObject*) {
    const QString folder = QFile::decodeName(m_pictureFolder);
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Choose the Album's Picture"), folder,
                                     tr("Pictures (%1)").arg(AlbumPicture::dialogPatterns()));
    if (path.isEmpty())
        return; // cancelled
    ChoosePictureFile(path);
}

void TForm1::ChoosePictureFile(const QString& path) {
    PictureLoad load = AlbumPicture::loadFile(QFile::encodeName(path));
    if (!load.ok())
        throw std::runtime_error(load.error.toStdString());
    m_offeredPicture = std::move(load.image);
    m_offeredSource = path;
    m_offeredFromTags = false;
    m_pictureChosen = true;
    {
        const QSignalBlocker quiet(cbNoPicture);
        cbNoPicture->setChecked(false); // a picture chosen is one to print
    }
    ApplyPicture();
}

void TForm1::cbNoPictureClick(QObject*) {
    ApplyPicture();
}
