// SPDX-License-Identifier: GPL-3.0-or-later
// Without libFuzzer a fuzz target still runs in every test build: over each of its seed
// files, every cut of it, and copies with one byte altered by each of a few patterns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <QDir>
#include <QFile>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The number of inputs run from the seed files of `folder`; -1 when it holds none or one
// cannot be read.
inline int replaySeeds(const QString& folder, std::initializer_list<char> flips) {
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    if (files.isEmpty())
        return -1;
    const auto run = [](const QByteArray& b) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()),
                               static_cast<size_t>(b.size()));
    };
    int inputs = 0;
    for (const QFileInfo& info : files) {
        QFile f(info.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray seed = f.readAll();
        run(seed);
        ++inputs;
        for (qsizetype n = 0; n < seed.size(); ++n, ++inputs)
            run(seed.left(n));
        for (qsizetype i = 0; i < seed.size(); ++i) {
            for (const char flip : flips) {
                QByteArray b = seed;
                b[i] = static_cast<char>(b[i] ^ flip);
                run(b);
                ++inputs;
            }
        }
    }
    return inputs;
}
