// Program entry: the help viewer is looked for first, then the window runs.
#include "TForm1.h"
#include "hh.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lyrandel"));
    LoadHelpViewer();
    int rc = 0;
    {
        TForm1 form;
        Form1 = &form;
        if (const QScreen* screen = form.screen())
            form.move(screen->availableGeometry().center() - form.rect().center());
        form.show();
        rc = QApplication::exec();
        UnloadHelpViewer();
        Form1 = nullptr;
    }
    return rc;
}
