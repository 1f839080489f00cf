// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the template fuzz target over the seed files and over cut and altered copies of them,
// so that the target builds and its checks run in every ordinary test build (no libFuzzer).
#include <cstdint>
#include <QDir>
#include <QFile>
#include <QtTest>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

class ReplayTemplateFuzz : public QObject {
    Q_OBJECT
private slots:
    void seedsAndVariants();
};

void ReplayTemplateFuzz::seedsAndVariants() {
    QStringList files;
    for (const char* dir : {FUZZ_SEED_DIRS})
        for (const QFileInfo& f :
             QDir(QString::fromUtf8(dir)).entryInfoList({"*.rtm"}, QDir::Files))
            files << f.absoluteFilePath();
    QVERIFY(!files.isEmpty());
    auto run = [](const QByteArray& b) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
    };
    int inputs = 0;
    for (const QString& path : files) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray seed = f.readAll();
        run(seed);
        ++inputs;
        // Every cut of the file, and single bytes altered in a fixed pattern.
        for (qsizetype n = 0; n < seed.size(); n += 7, ++inputs)
            run(seed.left(n));
        for (qsizetype i = 0; i < seed.size(); i += 11, ++inputs) {
            QByteArray b = seed;
            b[i] = char(b[i] ^ (1 << (i % 8)));
            run(b);
        }
    }
    qInfo("%d inputs from %d seed files", inputs, int(files.size()));
}

QTEST_GUILESS_MAIN(ReplayTemplateFuzz)
#include "replay_main.moc"
