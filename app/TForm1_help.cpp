// SPDX-License-Identifier: GPL-3.0-or-later
// The Help button and the help call made when the window closes.
#include "app/TForm1.h"

#include "help/hh.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace {

const char* const kNoViewerMessage = QT_TRANSLATE_NOOP(
    "TForm1",
    "You need Microsoft's HTML Help to read this Help File. You can get it by installing the "
    "latest version of Internet Explorer.");

// A message box that places itself in the middle of the screen once it knows its size.
class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box to its text
        const QScreen* screen = this->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            // The frame, where the platform knows it, is centred with the box.
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

} // namespace

void TForm1::Button1Click(QObject*) {
    if (HelpViewerModule.isNull()) {
        ScreenCentredMessageBox box(this);
        box.setWindowTitle(QStringLiteral("Lyrandel"));
        box.setIcon(QMessageBox::NoIcon);
        box.setTextFormat(Qt::PlainText);
        box.setText(tr(kNoViewerMessage));
        box.setStandardButtons(QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        return;
    }
    // The viewer opens the file in a window of its own and Lyrandel goes on at once.
    HelpDisplayTopic(HelpFilePath);
}

void TForm1::FormClose(QObject*) {
    if (!HelpViewerModule.isNull())
        HelpCloseAll();
}
