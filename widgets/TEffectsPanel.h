// The background panel: a picture tiled over the whole panel, with a raised edge.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class TEffectsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TEffectsPanel(QWidget* parent = nullptr);

    void setTile(const QPixmap& tile);
    // The tile read from `fileName` (a resource) when it is first needed, at the first paint
    // at the latest, so that showing the window does not wait for it.
    void setTileFile(const QString& fileName);
    const QPixmap& tile() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QPixmap m_tile;
    mutable QString m_tileFile; // still to be read into m_tile
};
