// The background panel: a picture tiled over the whole panel, with a raised edge.
#pragma once

#include <QPixmap>
#include <QWidget>

class TEffectsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TEffectsPanel(QWidget* parent = nullptr);

    void setTile(const QPixmap& tile);
    const QPixmap& tile() const { return m_tile; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_tile;
};
