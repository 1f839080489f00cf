// SPDX-License-Identifier: GPL-3.0-or-later
// Built together with the program's own main() into lyrandel_driven: the real start-up,
// then a run as a person makes it, from the folder page to the preview of the booklet's
// fronts and its Save as PDF, and Close. It is hooked in as the application object is made
// and writes what it saw to the file LYRANDEL_DRIVE_REPORT, one line each:
//   page <index shown after a Next>
//   dialog <title of the Save as PDF dialog>
//   button <text of one of its buttons>          (accept button first)
//   icon <window's object name> <_NET_WM_ICON as xprop prints it>   (with LYRANDEL_DRIVE_XPROP)
//   saved                                        (the PDF LYRANDEL_DRIVE_PDF exists)
//   error <text of a message box>                (closed)
//   timeout                                      (the run did not get that far in time)
#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr int kPollMs = 20;
constexpr int kNextPresses = 4; // Directory, TrackList, SequenceReport, SelectPrinter

class Driver : public QObject {
public:
    Driver()
        : QObject(qApp), m_deadline(qEnvironmentVariableIntValue("LYRANDEL_DRIVE_MS") > 0
                                        ? qEnvironmentVariableIntValue("LYRANDEL_DRIVE_MS")
                                        : 120000) {
        // The report is written after every step, so that a run that hangs shows how far
        // it got.
        connect(&m_poll, &QTimer::timeout, this, [this] {
            const qsizetype before = m_lines.size();
            step();
            if (m_lines.size() != before)
                write();
        });
        connect(qApp, &QCoreApplication::aboutToQuit, this, &Driver::write);
        m_poll.start(kPollMs);
    }

private:
    static QWidget* form() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form1") && w->isVisible())
                return w;
        return nullptr;
    }

    // _NET_WM_ICON of a shown window, every size's width, height and ARGB words.
    QString netWmIcon(QWidget* w) const {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-notype"), QStringLiteral("-len"), QStringLiteral("100000000"),
                     QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("-f"),
                     QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"), QStringLiteral(" $0+"),
                     QStringLiteral("_NET_WM_ICON")});
        if (!xprop.waitForFinished(int(std::max<qint64>(1, m_deadline.remainingTime()))))
            return QStringLiteral("[xprop did not finish]");
        return QString::fromLocal8Bit(xprop.readAll()).trimmed();
    }

    void step() {
        if (m_deadline.hasExpired()) {
            m_lines << QStringLiteral("timeout");
            m_poll.stop();
            write();
            QCoreApplication::exit(3);
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                m_lines << QStringLiteral("error ") + box->text();
                box->done(QMessageBox::Ok);
                return;
            }
        QWidget* main = form();
        if (!main)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!m_started) {
            m_started = true;
            auto* next = main->findChild<QPushButton*>(QStringLiteral("bNext"));
            auto* pages = main->findChild<QStackedWidget*>(QStringLiteral("Nb"));
            for (int i = 0; next && pages && i < kNextPresses; ++i) {
                next->click();
                m_lines << QStringLiteral("page %1").arg(pages->currentIndex());
            }
            // The preview is modal: it is pressed from the event loop, which polls on.
            if (auto* preview = main->findChild<QPushButton*>(QStringLiteral("bPreviewFront")))
                QTimer::singleShot(0, preview, &QPushButton::click);
            return;
        }
        if (!modal) {
            // Close is pressed once the preview's run has returned (the window lived on its
            // stack); pressed before, while the run still holds the window, it is ignored.
            // The poll goes on, so that a program that does not end runs into the deadline.
            if (m_previewGone && !m_closePressed) {
                m_closePressed = true;
                if (auto* close = main->findChild<QPushButton*>(QStringLiteral("bClose")))
                    close->click();
            }
            return;
        }
        if (modal->objectName() == QLatin1String("ppPreviewWindow") && modal->isVisible()) {
            if (!m_askedToSave) {
                connect(modal, &QObject::destroyed, this, [this] { m_previewGone = true; });
                if (qEnvironmentVariableIsSet("LYRANDEL_DRIVE_XPROP")) {
                    m_lines << QStringLiteral("icon Form1 ") + netWmIcon(main);
                    m_lines << QStringLiteral("icon ppPreviewWindow ") + netWmIcon(modal);
                }
                m_askedToSave = true;
                if (auto* save = modal->findChild<QPushButton*>(QStringLiteral("saveButton")))
                    QTimer::singleShot(0, save, &QPushButton::click);
            } else if (m_dialogGone && !m_previewClosed) {
                // Save as PDF has returned: its dialog lived on its stack.
                m_saved = QFile::exists(qEnvironmentVariable("LYRANDEL_DRIVE_PDF"));
                if (m_saved)
                    m_lines << QStringLiteral("saved");
                m_previewClosed = true;
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            }
            return;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !m_dialogDone) {
            m_lines << QStringLiteral("dialog ") + dialog->windowTitle();
            if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
                QStringList buttons;
                for (QAbstractButton* b : box->buttons()) {
                    const QString line = QStringLiteral("button ") + b->text();
                    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                        buttons.prepend(line);
                    else
                        buttons.append(line);
                }
                m_lines << buttons;
            }
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(qEnvironmentVariable("LYRANDEL_DRIVE_PDF"));
            m_dialogDone = true;
            connect(dialog, &QObject::destroyed, this, [this] { m_dialogGone = true; });
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }

    void write() const {
        QFile out(qEnvironmentVariable("LYRANDEL_DRIVE_REPORT"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    QTimer m_poll;
    QDeadlineTimer m_deadline;
    QStringList m_lines;
    bool m_started = false;
    bool m_askedToSave = false;
    bool m_dialogDone = false;
    bool m_dialogGone = false;
    bool m_saved = false;
    bool m_previewClosed = false;
    bool m_previewGone = false;
    bool m_closePressed = false;
};

void startDriver() {
    new Driver;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
