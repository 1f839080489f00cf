// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the name mask matcher, the path helpers and the booklet's
// RemoveExtension must take any bytes without a crash or a hang, and keep their rules:
// - a mask matches a name exactly when a plain '*'/'?' matcher over case-folded characters
//   says so ("*.*" and masks of stars alone match every name, the empty name is no name);
// - a mask without wildcards matches itself, "?" repeated matches a name of that many
//   characters only;
// - RemoveTrailingSeparator undoes AddTrailingSeparator for a path not ending in '/';
// - RemoveExtension drops nothing or exactly the last dot and what follows it, when no
//   colon or '/' follows that dot;
// - CutAtCharBoundary gives the longest prefix of whole characters within the limit.
//
// The input is a mask and a name, split at the first zero byte (without one, both are the
// whole input). In ordinary builds the same checks run over the seed files and variants of
// them as a test (FUZZ_SCAN_REPLAY).
#include "report/BookletText.h"
#include "scan/general.h"
#include "scan/mask.h"
#include "scan/pathutil.h"
#include "scan/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Inputs longer than this are cut: the checks below include a quadratic reference.
constexpr std::size_t kMaxPart = 512;

[[noreturn]] void Fail(const char* what, std::string_view mask, std::string_view name) {
    std::fprintf(stderr, "fuzz_scan: %s (mask %zu bytes, name %zu bytes)\n", what, mask.size(),
                 name.size());
    std::abort();
}

void Check(bool ok, const char* what, std::string_view mask, std::string_view name) {
    if (!ok) {
        Fail(what, mask, name);
    }
}

// The characters of `text`: each valid UTF-8 sequence is one, every other byte is one.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t length = utf8::SequenceLength(text.substr(pos), cp);
        pos += length == 0 ? 1 : length;
        ++count;
    }
    return count;
}

// Whether `mask` matches `name` by plain dynamic programming over the folded characters.
bool ReferenceMatch(std::string_view mask, std::string_view name) {
    if (name.empty()) {
        return false;
    }
    if (mask == "*.*") {
        return true;
    }
    const std::u32string m = utf8::FoldedCodePoints(mask);
    const std::u32string n = utf8::FoldedCodePoints(name);
    // row[j]: the mask's first i characters match the name's first j characters.
    std::vector<char> row(n.size() + 1, 0);
    row[0] = 1;
    for (const char32_t c : m) {
        std::vector<char> next(n.size() + 1, 0);
        if (c == U'*') {
            next[0] = row[0];
            for (std::size_t j = 1; j <= n.size(); ++j) {
                next[j] = static_cast<char>(row[j] || next[j - 1]);
            }
        } else {
            for (std::size_t j = 1; j <= n.size(); ++j) {
                next[j] = static_cast<char>(row[j - 1] && (c == U'?' || c == n[j - 1]));
            }
        }
        row.swap(next);
    }
    return row[n.size()] != 0;
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

void CheckMask(std::string_view mask, std::string_view name) {
    const NameMask nameMask(mask);
    Check(nameMask.Matches(name) == ReferenceMatch(mask, name), "mask disagrees with reference",
          mask, name);
    Check(!nameMask.Matches(std::string_view()), "the empty name matched", mask, name);
    if (!name.empty()) {
        Check(NameMask("*").Matches(name), "\"*\" did not match", mask, name);
        Check(NameMask("*.*").Matches(name), "\"*.*\" did not match", mask, name);
        Check(!NameMask("").Matches(name), "the empty mask matched", mask, name);
        const std::string questions(CharacterCount(name), '?');
        Check(NameMask(questions).Matches(name), "one '?' per character did not match", mask, name);
        Check(!NameMask(questions + "?").Matches(name), "one '?' too many matched", mask, name);
    }
    if (!mask.empty() && !HasWildcard(mask)) {
        Check(nameMask.Matches(mask), "a plain mask did not match itself", mask, name);
        if (utf8::IsAscii(mask)) {
            Check(nameMask.Matches(AsciiUpper(mask)), "a plain mask missed its upper case", mask,
                  name);
        }
        std::string starred(1, '*');
        starred.append(mask).push_back('*');
        Check(NameMask(starred).Matches(mask), "*mask* did not match the mask", mask, name);
    }
}

void CheckSeparators(const std::string& path) {
    const std::string added = AddTrailingSeparator(path);
    Check(!added.empty() && added.back() == '/', "added path does not end in '/'", path, path);
    const bool ends = !path.empty() && path.back() == '/';
    Check(added == (ends ? path : path + '/'), "AddTrailingSeparator changed the path", path, path);
    const std::string removed = RemoveTrailingSeparator(path);
    Check(removed == (ends ? path.substr(0, path.size() - 1) : path),
          "RemoveTrailingSeparator changed more than its '/'", path, path);
    if (!ends) {
        Check(RemoveTrailingSeparator(added) == path, "remove(add(x)) != x", path, path);
    }
    const std::string folder = AddTrailingSeparator(path);
    const std::string line = FolderLine(folder, path.size() / 2);
    Check(line.size() <= kMaxFolderLineBytes, "folder line too long", path, path);
}

void CheckRemoveExtension(const std::string& bytes) {
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString result = RemoveExtension(text);
    Check(text.startsWith(result), "RemoveExtension result is not a prefix", bytes, bytes);
    const qsizetype last = [&] {
        for (qsizetype k = text.size() - 1; k >= 0; --k) {
            const QChar c = text.at(k);
            if (c == u'.' || c == u':' || c == u'/') {
                return k;
            }
        }
        return qsizetype(-1);
    }();
    if (last >= 0 && text.at(last) == u'.') {
        Check(result.size() == last, "RemoveExtension kept the extension", bytes, bytes);
    } else {
        Check(result == text, "RemoveExtension cut a name without extension", bytes, bytes);
    }
    Check(RemoveExtension(text + QStringLiteral(".mp3")) == text,
          "RemoveExtension(x + \".mp3\") != x", bytes, bytes);
}

void CheckCut(const std::string& text, std::size_t maxBytes) {
    const std::string cut = CutAtCharBoundary(text, maxBytes);
    Check(cut.size() <= maxBytes, "cut longer than its limit", text, text);
    Check(text.compare(0, cut.size(), cut) == 0, "cut is not a prefix", text, text);
    if (text.size() <= maxBytes) {
        Check(cut == text, "a text within the limit was cut", text, text);
        return;
    }
    // Walk the whole characters from the start: the cut must fall between two of them, and
    // the next one must not have fitted.
    std::size_t pos = 0;
    while (pos < cut.size()) {
        char32_t cp = 0;
        const std::size_t length = utf8::SequenceLength(std::string_view(text).substr(pos), cp);
        pos += length == 0 ? 1 : length;
    }
    Check(pos == cut.size(), "cut through a character", text, text);
    char32_t cp = 0;
    const std::size_t length = utf8::SequenceLength(std::string_view(text).substr(pos), cp);
    Check(pos + (length == 0 ? 1 : length) > maxBytes, "cut shorter than it needs to be", text,
          text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    std::string_view mask = zero == std::string_view::npos ? input : input.substr(0, zero);
    std::string_view name = zero == std::string_view::npos ? input : input.substr(zero + 1);
    mask = mask.substr(0, kMaxPart);
    name = name.substr(0, kMaxPart);

    CheckMask(mask, name);
    CheckMask(name, mask);

    const std::string path(name);
    CheckSeparators(path);
    CheckSeparators(std::string(mask));
    CheckRemoveExtension(path);
    CheckRemoveExtension(std::string(mask));

    const std::size_t limits[] = {0,
                                  1,
                                  2,
                                  3,
                                  path.size() / 2,
                                  path.size() == 0 ? 0 : path.size() - 1,
                                  mask.size(),
                                  kMaxFolderLineBytes};
    for (const std::size_t limit : limits) {
        CheckCut(path, limit);
    }
    return 0;
}

#ifdef FUZZ_SCAN_REPLAY
// Without libFuzzer: every seed file, its cuts and single-byte changes of it.
#include "ReplaySeeds.h"

#include <QtTest>

class ReplayScanFuzz : public QObject {
    Q_OBJECT
private slots:
    void seedsAndVariants() {
        const int inputs =
            replaySeeds(QStringLiteral(FUZZ_SCAN_SEED_DIR), {'\x01', '\x20', '\x80', '\xC0'});
        QVERIFY2(inputs > 0, "the seed files cannot be read");
        qInfo("%d inputs", inputs);
    }
};

QTEST_GUILESS_MAIN(ReplayScanFuzz)
#include "fuzz_scan.moc"
#endif
