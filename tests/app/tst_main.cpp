// SPDX-License-Identifier: GPL-3.0-or-later
// The real program through its main(). It is started with arguments that Qt would take
// (another platform, right-to-left layout, another style) and a file name: it must read
// none of them, show its window titled "Lyrandel" centred on the screen, and end when the
// window closes. The checks run inside the program's own event loop, hooked in as the
// application object is made; the exit code tells ctest the outcome.
#include "app/TForm1.h"
#include "TestDeadline.h"
#include "widgets/TDirectoryListBox.h"
#include "widgets/TDriveComboBox.h"
#include "widgets/Volumes.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

int failures = 0;

void check(bool ok, const QString& what) {
    std::fprintf(stderr, "%s: %s\n", ok ? "PASS" : "FAIL", qPrintable(what));
    if (!ok)
        ++failures;
}

TForm1* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(w); form && form->isVisible())
            return form;
    return nullptr;
}

void inspect(TForm1* form) {
    const QStringList args = QCoreApplication::arguments();
    check(args.size() == 1, "no argument taken: " + args.join(QLatin1Char(' ')));
    check(QGuiApplication::platformName() ==
              qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0),
          "the platform of the environment, not of the arguments: " +
              QGuiApplication::platformName());
    check(QGuiApplication::layoutDirection() == Qt::LeftToRight, "left-to-right layout");
    check(QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0,
          "the style of the arguments not taken: " + QApplication::style()->name());
    check(QApplication::applicationName() == QLatin1String("Lyrandel"),
          "application title " + QApplication::applicationName());
    check(form->windowTitle() == QLatin1String("Lyrandel"), "window title " + form->windowTitle());
    // The folder controls, read while the program started, show the working folder.
    check(form->DirectoryListBox1->Directory() == QDir::currentPath(),
          "the folder list at the working folder: " + form->DirectoryListBox1->Directory());
    check(form->DriveComboBox1->Drive() == VolumeOf(QDir::currentPath()),
          "the drive chooser at its volume: " + form->DriveComboBox1->Drive());
    const QScreen* screen = form->screen();
    check(screen != nullptr, "the window is on a screen");
    if (screen) {
        // Centred; on a screen smaller than the window, its top left corner at the screen's.
        const QRect area = screen->availableGeometry();
        const QRect frame = form->frameGeometry();
        const QPoint offset = frame.center() - area.center();
        const bool wide = frame.width() > area.width();
        const bool high = frame.height() > area.height();
        check((wide ? frame.left() == area.left() : qAbs(offset.x()) <= 1) &&
                  (high ? frame.top() == area.top() : qAbs(offset.y()) <= 1),
              QStringLiteral("centred on the screen %1x%2 (off by %3, %4; frame %5,%6 %7x%8)")
                  .arg(area.width())
                  .arg(area.height())
                  .arg(offset.x())
                  .arg(offset.y())
                  .arg(frame.x())
                  .arg(frame.y())
                  .arg(frame.width())
                  .arg(frame.height()));
    }
}

// Looks for the window until the test's deadline; the timer belongs to the application,
// which outlives every look.
void watchForTheWindow() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        TForm1* form = shownWindow();
        if (!form && !testDeadline().hasExpired())
            return;
        timer->stop();
        if (!form) {
            check(false, "the window showed");
            QCoreApplication::exit(1);
            return;
        }
        inspect(form);
        if (failures > 0)
            QCoreApplication::exit(1);
        else
            form->close(); // the program ends with its window, with exit code 0
    });
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)
