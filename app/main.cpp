// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the help viewer is looked for first, then the window runs.
#include "app/Startup.h"
#include "app/TForm1.h"
#include "help/hh.h"

#include <algorithm>
#include <QApplication>
#include <QRect>
#include <QScreen>

int main(int argc, char** argv) {
    prepareProcess();
    // Lyrandel reads no command-line arguments, Qt's own options included: every run
    // starts from the window's defaults.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    prepareApplication();
    // Every window's icon, the preview's and the dialogs' included: looked up while the
    // window is built, and set before it is shown.
    LyrandelIconLookup icon;
    LoadHelpViewer();
    int rc = 0;
    {
        TForm1 form(nullptr, TForm1::LabelSizing::FirstPageFirst);
        QApplication::setWindowIcon(icon.take());
        // Centred on the screen with its frame, whose size is known only once the window is
        // shown: placed by its inner size first, then moved by what the frame adds.
        if (const QScreen* screen = form.screen())
            form.move(screen->availableGeometry().center() - form.rect().center());
        form.show();
        if (const QScreen* screen = form.screen()) {
            // On a screen smaller than the window (a small screen at a large scale) its
            // title bar and left edge stay on the screen, so that it can still be moved.
            const QRect area = screen->availableGeometry();
            QRect frame = form.frameGeometry();
            frame.moveCenter(area.center());
            frame.moveLeft(
                std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
            frame.moveTop(
                std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
            form.move(frame.topLeft());
        }
        rc = QApplication::exec();
        UnloadHelpViewer();
    }
    return rc;
}
