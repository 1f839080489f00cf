// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrandel on screens of higher density, as a desktop at 125, 150 and 200 per cent asks
// for them: an X server of its own with Xft.dpi set through xrdb, the real program on it,
// and screenshots of the window. The window grows by the scale and nothing moves; the
// artwork is drawn at the screen's density instead of being blown up.
#include "ImageCompare.h"
#include "ScopedProcess.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWidth = 623; // the window's client area in pixels at 96 per inch
constexpr int kHeight = 324;

struct Shot {
    QImage window; // the window's client area in device pixels
    QString why;   // why there is none
};

QProcessEnvironment childEnvironment(const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        env.remove(QString::fromLatin1(name));
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    return env;
}

bool run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
         const QByteArray& input, QByteArray* output, QString* why) {
    ScopedProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(testWaitMs())) {
        *why = program + " did not start";
        return false;
    }
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.finish() || p.exitStatus() != QProcess::NormalExit || p.exitCode()) {
        *why = program + " failed: " + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

bool oneColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// Starts an X server at `dpi` with Xft.dpi set as a desktop sets it, runs the program in
// `folder` and takes a screenshot of its window.
Shot shoot(int dpi, const QString& folder) {
    Shot shot;
    ScopedProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "2560x1600x24", "-dpi",
                          QString::number(dpi), "-noreset", "-nolisten", "tcp"});
    if (!server.waitForStarted(testWaitMs())) {
        shot.why = "Xvfb did not start";
        return shot;
    }
    QByteArray number;
    while (!number.contains('\n') && !testDeadline().hasExpired() &&
           server.state() == QProcess::Running) {
        server.waitForReadyRead(200);
        number += server.readAllStandardOutput();
    }
    const QString display = ":" + QString::fromLatin1(number.trimmed());
    if (display == ":") {
        shot.why = "Xvfb gave no display";
        return shot;
    }
    const QProcessEnvironment env = childEnvironment(display);
    QString why;
    if (!run("xrdb", {"-nocpp", "-merge"}, env, "Xft.dpi: " + QByteArray::number(dpi) + "\n",
             nullptr, &why)) {
        shot.why = why;
        return shot;
    }

    ScopedProcess program; // declared after the server: it ends first
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    program.start(qEnvironmentVariable("LYRANDEL_BUILD_DIR") + "/lyrandel", {});
    // The window's place and size in device pixels, once it is mapped and painted.
    QRect placed;
    const auto look = [&] {
        if (program.state() == QProcess::NotRunning)
            return true; // it will not show any more
        QByteArray info;
        if (!run("xwininfo", {"-name", "Lyrandel"}, env, {}, &info, &why))
            return false;
        const QString text = QString::fromLatin1(info);
        if (!text.contains("IsViewable"))
            return false;
        const auto value = [&text](const char* label) {
            const QRegularExpression re(QString::fromLatin1(label) + ":\\s+(-?\\d+)");
            return re.match(text).captured(1).toInt();
        };
        placed = QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"),
                       value("Width"), value("Height"));
        return !placed.isEmpty();
    };
    // Each look runs xwininfo, which paces the looks.
    (void)QTest::qWaitFor(look, testWaitMs()); // `placed` says how it ended
    if (placed.isEmpty()) {
        shot.why = "the window did not show: " + QString::fromLocal8Bit(program.readAll());
    } else {
        // Painted once two screenshots in a row show the same window, but for a text
        // cursor's blink, and not a blank one.
        QImage last;
        while (shot.window.isNull()) {
            QByteArray png;
            if (!run("import", {"-window", "root", "png:-"}, env, {}, &png, &why)) {
                shot.why = why;
                break;
            }
            const QImage now = QImage::fromData(png, "PNG").copy(placed);
            if (!oneColour(now) && now.size() == last.size() && meanDifference(now, last) < 0.5)
                shot.window = now;
            else if (testDeadline().hasExpired())
                shot.why = "the window was not painted to its end";
            else
                last = now;
            if (!shot.why.isEmpty())
                break;
        }
    }
    program.stop();
    server.stop();
    return shot;
}

// How sharp a region is: the mean squared step between neighbouring pixels. Blowing a
// picture up spreads each edge over more pixels and lowers it; drawing at the density
// keeps the edges one device pixel wide.
double sharpness(const QImage& image, const QRect& region) {
    const QImage grey = image.copy(region).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    qint64 n = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const double dx = row[x + 1] - row[x];
            const double dy = below[x] - row[x];
            sum += dx * dx + dy * dy;
            ++n;
        }
    }
    return n ? sum / n : 0;
}

// The share of neighbouring device columns and rows of a region that are equal pixel for
// pixel: what blowing a picture up pixel by pixel leaves (every second one at 200 %,
// every third at 150 %), and what a texture drawn with its grain at the density has not.
double repeatedLines(const QImage& image, const QRect& region) {
    const QImage part = image.copy(region).convertToFormat(QImage::Format_RGB32);
    int repeated = 0;
    for (int x = 0; x + 1 < part.width(); ++x) {
        bool same = true;
        for (int y = 0; y < part.height() && same; ++y)
            same = part.pixel(x, y) == part.pixel(x + 1, y);
        repeated += same;
    }
    for (int y = 0; y + 1 < part.height(); ++y)
        repeated += std::equal(reinterpret_cast<const QRgb*>(part.constScanLine(y)),
                               reinterpret_cast<const QRgb*>(part.constScanLine(y)) + part.width(),
                               reinterpret_cast<const QRgb*>(part.constScanLine(y + 1)));
    return double(repeated) / (part.width() - 1 + part.height() - 1);
}

QRect onDevice(const QRect& r, double s) {
    return QRect(QPoint(qRound(r.left() * s), qRound(r.top() * s)),
                 QPoint(qRound((r.right() + 1) * s) - 1, qRound((r.bottom() + 1) * s) - 1));
}

// The words tesseract reads in a picture.
QString readText(const QImage& image, const QString& folder) {
    const QString file = QDir(folder).filePath("ocr.png");
    image.save(file);
    ScopedProcess p;
    p.setProcessEnvironment(ocrEnvironment());
    p.start("tesseract", {file, "-", "--psm", "11"});
    if (!p.finish())
        return QStringLiteral("(tesseract did not end in time)");
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

class TestScreenScale : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QImage base; // the window at scale 1

private slots:
    void initTestCase() {
        for (const char* tool : {"Xvfb", "xrdb", "xwininfo", "import"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps.sh "
                                                "installs it)")
                                     .arg(QString::fromLatin1(tool))));
        QVERIFY(folder.isValid());
        // The program starts in a folder of its own, so every run shows the same tree.
        QVERIFY(QDir(folder.path()).mkpath("Music"));
        const Shot shot = shoot(96, folder.path());
        QVERIFY2(!shot.window.isNull(), qPrintable(shot.why));
        base = shot.window;
        QCOMPARE(base.size(), QSize(kWidth, kHeight));
        if (!qEnvironmentVariableIsEmpty("LYRANDEL_KEEP_SHOTS"))
            base.save(qEnvironmentVariable("LYRANDEL_KEEP_SHOTS") + "/scale-1.png");
    }

    void scaled_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("scale");
        QTest::newRow("125 %") << 120 << 1.25;
        QTest::newRow("150 %") << 144 << 1.5;
        QTest::newRow("200 %") << 192 << 2.0;
    }
    void scaled() {
        QFETCH(int, dpi);
        QFETCH(double, scale);
        const Shot shot = shoot(dpi, folder.path());
        QVERIFY2(!shot.window.isNull(), qPrintable(shot.why));
        const QImage& big = shot.window;
        if (!qEnvironmentVariableIsEmpty("LYRANDEL_KEEP_SHOTS"))
            big.save(QString("%1/scale-%2.png")
                         .arg(qEnvironmentVariable("LYRANDEL_KEEP_SHOTS"))
                         .arg(scale));
        // The window's pixels times the scale.
        QCOMPARE(big.size(), QSize(qRound(kWidth * scale), qRound(kHeight * scale)));

        // The same layout: brought back to the size at scale 1 it looks as that window
        // does, up to the finer drawing of text and artwork.
        const QImage back =
            big.scaled(base.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(back, base);
        qInfo("layout at %.2f: mean difference %.2f from scale 1", scale, difference);
        QVERIFY2(difference < 8.0, qPrintable(QString("mean difference %1").arg(difference)));
        // The white page area stands where it stands at scale 1, and the background
        // just outside it.
        const QRect pageArea = onDevice(QRect(224, 16, 385, 241), scale);
        for (const QPoint& inside :
             {pageArea.topLeft() + QPoint(3, 3), pageArea.bottomRight() - QPoint(3, 3),
              QPoint(pageArea.right() - 3, pageArea.top() + 3)})
            QCOMPARE(QColor(big.pixel(inside)), QColor(Qt::white));
        for (const QPoint& outside :
             {pageArea.topRight() + QPoint(3, 0), pageArea.bottomLeft() + QPoint(0, 3)})
            QVERIFY(QColor(big.pixel(outside)) != QColor(Qt::white));

        // The picture and the background are drawn at the density: far sharper than the
        // window at scale 1 blown up smoothly to the same size (a picture stretched from
        // its stored pixels stays below twice), and the background's grain is not the
        // stored tile's pixels repeated.
        const QImage blownUp =
            base.scaled(big.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        struct Region {
            const char* what;
            QRect rect;     // in the pixels of scale 1
            double sharper; // at least this many times sharper than blown up
            bool grain;     // a texture without flat parts: no line may repeat
        };
        for (const Region& r : {Region{"picture", QRect(20, 20, 200, 233), 2.0, false},
                                Region{"background", QRect(100, 275, 260, 10), 1.5, true}}) {
            const QRect device = onDevice(r.rect, scale);
            const double drawn = sharpness(big, device);
            const double blown = sharpness(blownUp, device);
            const double repeated = repeatedLines(big, device);
            qInfo("%s at %.2f: sharpness %.1f drawn, %.1f blown up; %.3f of lines repeated", r.what,
                  scale, drawn, blown, repeated);
            QVERIFY2(
                drawn > r.sharper * blown,
                qPrintable(QString("%1: %2 drawn, %3 blown up").arg(r.what).arg(drawn).arg(blown)));
            QVERIFY2(!r.grain || repeated < 0.05,
                     qPrintable(QString("%1: %2 of the lines repeated").arg(r.what).arg(repeated)));
        }

        // Nothing clipped: the page's texts and the captions read whole, each line to its
        // last word.
        if (scale < 1.5 || QStandardPaths::findExecutable("tesseract").isEmpty())
            return;
        const QString page = readText(big.copy(pageArea), folder.path());
        const QString buttons =
            readText(big.copy(onDevice(QRect(16, 284, 593, 33), scale)), folder.path());
        const QStringList pageWords = page.split(' ');
        const QStringList buttonWords = buttons.split(' ');
        for (const char* word :
             {"Select", "files.", "You", "wish.", "Click", "be", "scanned", "seconds.", "Drive",
              "Directory", "File", "Mask", "*.mp3", "Music"})
            QVERIFY2(pageWords.contains(QString::fromLatin1(word)),
                     qPrintable(QString("\"%1\" not in: %2").arg(word, page)));
        // Back is disabled on the first page; its grey caption is left to the eye.
        for (const char* word : {"Help", "Next", "Close"})
            QVERIFY2(buttonWords.contains(QString::fromLatin1(word)),
                     qPrintable(QString("\"%1\" not in: %2").arg(word, buttons)));
    }
};

QTEST_MAIN(TestScreenScale)
#include "tst_screen_scale.moc"
