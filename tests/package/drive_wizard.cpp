// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin that goes through the first pages of the installed program's wizard
// as a person would: Next on the folder page, the track list and the sequence page, whose
// Next loads Index.rtm and measures the booklet. Then it presses Close.
//
// Qt loads it into the program, which reads no arguments, from the environment:
//   QT_PLUGIN_PATH=<folder holding generic/>  QT_QPA_GENERIC_PLUGINS=lyrandeldrive
//   LYRANDEL_DRIVE_REPORT=<file>  what it saw, one line each:
//     folder <the program's folder>
//     page <index shown after a Next>
//     error <text of an error box>      (it presses OK on the box)
//     timeout                           (the program did not get that far in time)
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr int kNextPresses = 3; // Directory, TrackList, SequenceReport
constexpr int kPollMs = 50;
constexpr int kGiveUpMs = 120000;

class WizardDriver : public QObject {
public:
    WizardDriver() {
        QTimer::singleShot(0, this, &WizardDriver::findWindow);
        // An error box is modal: the Next that raised it returns only when it is closed.
        connect(&m_boxes, &QTimer::timeout, this, &WizardDriver::closeErrorBoxes);
        m_boxes.start(kPollMs);
        QTimer::singleShot(kGiveUpMs, this, [this] {
            m_lines << QStringLiteral("timeout");
            finish(3);
        });
    }

private:
    void findWindow() {
        QWidget* form = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form1") && w->isVisible())
                form = w;
        if (!form) {
            QTimer::singleShot(kPollMs, this, &WizardDriver::findWindow);
            return;
        }
        m_lines << QStringLiteral("folder ") + QCoreApplication::applicationDirPath();
        auto* next = form->findChild<QPushButton*>(QStringLiteral("bNext"));
        auto* pages = form->findChild<QStackedWidget*>(QStringLiteral("Nb"));
        auto* close = form->findChild<QPushButton*>(QStringLiteral("bClose"));
        if (!next || !pages || !close) {
            m_lines << QStringLiteral("error the window has no bNext, Nb or bClose");
            finish(4);
            return;
        }
        for (int i = 0; i < kNextPresses && !m_sawError; ++i) {
            next->click();
            m_lines << QStringLiteral("page %1").arg(pages->currentIndex());
        }
        write();
        close->click();
    }

    void closeErrorBoxes() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible() && box->objectName() == QLatin1String("LyrandelErrorBox")) {
                m_lines << QStringLiteral("error ") + box->text();
                m_sawError = true;
                box->done(QMessageBox::Ok);
            }
        }
    }

    void write() const {
        QFile out(qEnvironmentVariable("LYRANDEL_DRIVE_REPORT"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write((m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    void finish(int code) {
        write();
        QCoreApplication::exit(code);
    }

    QTimer m_boxes;
    QStringList m_lines;
    bool m_sawError = false;
};

} // namespace

class DrivePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "lyrandeldrive.json")
public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("lyrandeldrive"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new WizardDriver;
    }
};

#include "drive_wizard.moc"
