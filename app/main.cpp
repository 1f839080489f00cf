// Program entry: the help viewer is looked for first, then the window runs.
#include "hh.h"
#include "TForm1.h"

#include <QApplication>
#include <QRect>
#include <QScreen>

int main(int argc, char** argv) {
    // The window is laid out in pixels; the desktop's scale factor must not change them.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Lyrandel reads no command-line arguments, Qt's own options included: every run
    // starts from the window's defaults.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Lyrandel"));
    LoadHelpViewer();
    int rc = 0;
    {
        TForm1 form;
        Form1 = &form;
        // Centred on the screen with its frame, whose size is known only once the window is
        // shown: placed by its inner size first, then moved by what the frame adds.
        if (const QScreen* screen = form.screen())
            form.move(screen->availableGeometry().center() - form.rect().center());
        form.show();
        if (const QScreen* screen = form.screen()) {
            QRect frame = form.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            form.move(frame.topLeft());
        }
        rc = QApplication::exec();
        UnloadHelpViewer();
        Form1 = nullptr;
    }
    return rc;
}
