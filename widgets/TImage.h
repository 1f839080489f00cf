// A picture drawn into its box, stretched to fill it when Stretch is set.
#pragma once

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    // Stretched: the picture fills the box without keeping its proportions. Otherwise it
    // is drawn at its own size from the top left corner.
    void setStretch(bool stretch);
    bool Stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
};
