// SPDX-License-Identifier: GPL-3.0-or-later
// The report object: settings, column positions, pipelines and the print run.
#include "engine/ppReport.h"

#include "engine/ppArchive.h"
#include "engine/ppDeviceType.h"
#include "engine/ppGenerator.h"
#include "engine/ppOutput.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QScopeGuard>
#include <system_error>
#include <utility>

// ---------------------------------------------------------------- pipeline

QString TppJITPipeline::fieldText(const QString& fieldName) const {
    if (OnGetFieldAsString)
        return OnGetFieldAsString(fieldName);
    if (OnGetFieldValue)
        return OnGetFieldValue(fieldName).toString();
    return {};
}

QVariant TppJITPipeline::fieldValue(const QString& fieldName) const {
    return OnGetFieldValue ? OnGetFieldValue(fieldName) : QVariant();
}

// ---------------------------------------------------------------- report

namespace {
// A column position text as the user's locale writes decimal numbers: blanks around it
// are allowed, group separators are not, and a text that is no number counts as 0.
double parsePosition(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return v;
}
} // namespace

namespace {
// The pages of a run as its generator lays them out, in steps of a few milliseconds.
class ppGeneratorFeed : public ppPageFeed {
public:
    explicit ppGeneratorFeed(ppGenerator& generator) : m_generator(generator) {}
    const ppDocument& document() const override { return m_generator.document(); }
    int expectedPageCount() const override { return m_generator.firstPassPageCount(); }
    bool done() const override { return m_generator.done() || m_fault != nullptr; }
    bool failed() const override { return m_fault != nullptr; }
    bool more() override {
        // Batches of rows until about 5 ms have passed: short enough for a window to stay
        // responsive between steps.
        QElapsedTimer clock;
        clock.start();
        return guarded([&] {
            while (m_generator.layOutMore(kRowsPerBatch))
                if (clock.elapsed() >= 5)
                    return true;
            return false;
        });
    }
    void layOutTo(int page) override {
        guarded([&] {
            while (int(document().pages.size()) <= page)
                if (!m_generator.layOutMore(kRowsPerBatch))
                    return false;
            return true;
        });
    }
    // Raises the fault that ended the run, if one did.
    void raiseFault() const {
        if (m_fault)
            std::rethrow_exception(m_fault);
    }

private:
    static constexpr long long kRowsPerBatch = 64;
    // Runs a step of the run; a fault ends it and is kept for raiseFault.
    template <typename Step> bool guarded(Step step) {
        if (done())
            return false;
        try {
            return step();
        } catch (...) {
            m_fault = std::current_exception();
            return false;
        }
    }

    ppGenerator& m_generator;
    std::exception_ptr m_fault;
};
} // namespace

ppRunGuard::ppRunGuard(TppReport& r) : m_report(r) {
    if (r.m_running)
        throw EppError(QCoreApplication::translate(
                           "ppReport", "The report \"%1\" is already running: a second run "
                                       "cannot start inside the first")
                           .arg(r.UserName));
    r.m_running = true;
    r.m_stopRequested = false;
}

ppRunGuard::~ppRunGuard() {
    m_report.m_running = false;
}

void ppRunGuard::refuseWhileRunning(const TppReport& r, const char* refusal) {
    if (r.m_running)
        throw EppError(QCoreApplication::translate("ppReport", refusal).arg(r.UserName));
}

TppReport::TppReport() : Template(this), PrinterSetup(this) {}

TppReport::~TppReport() {
    if (m_disposer.joinable())
        m_disposer.join();
}

void TppReport::discardDocument(ppDocument&& doc) {
    // Below a few hundred pages freeing is quicker than starting a thread.
    constexpr std::size_t kPagesWorthAThread = 256;
    if (doc.pages.size() < kPagesWorthAThread) {
        doc = ppDocument{};
        return;
    }
    if (m_disposer.joinable())
        m_disposer.join();
    // The pages share no data that is not reference-counted safely across threads. Where
    // no thread can be started they are freed here.
    try {
        m_disposer = std::thread([pages = std::move(doc.pages)]() mutable { pages = {}; });
    } catch (const std::system_error&) {
    }
    doc = ppDocument{};
}

double TppReport::ColumnWidth() const {
    return ppFromThousandths(mmColumnWidth, m_units);
}

void TppReport::SetColumnWidth(double v) {
    const ppLength t = ppToThousandths(v, m_units);
    if (v < 0 || t < 0)
        return;
    mmColumnWidth = t;
}

void TppReport::SetColumnPosition(int i, const QString& text) {
    if (i < 0 || i >= m_columnPositions.size())
        throw EListError(i);
    m_columnPositions[i] = text;
    m_mmColumnPositions[static_cast<size_t>(i)] = ppToThousandths(parsePosition(text), m_units);
}

void TppReport::SetColumnPositions(const QStringList& texts) {
    std::vector<ppLength> values;
    values.reserve(static_cast<size_t>(texts.size()));
    for (const QString& t : texts)
        values.push_back(ppToThousandths(parsePosition(t), m_units));
    m_columnPositions = texts;
    m_mmColumnPositions = std::move(values);
}

ppLength TppReport::mmColumnPosition(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_mmColumnPositions.size())
        throw EListError(i);
    return m_mmColumnPositions[static_cast<size_t>(i)];
}

void TppReport::setRawColumnPositions(const QStringList& texts,
                                      const std::vector<ppLength>& values) {
    if (static_cast<size_t>(texts.size()) != values.size())
        throw EppError(
            QCoreApplication::translate("ppReport", "Column positions: %1 texts but %2 values")
                .arg(texts.size())
                .arg(values.size()));
    m_columnPositions = texts;
    m_mmColumnPositions = values;
}

void TppReport::SetDataPipeline(TppJITPipeline* p) {
    m_pipeline = p;
    Reset();
}

void TppReport::RegisterPipeline(TppJITPipeline* p) {
    if (p && std::find(m_known.begin(), m_known.end(), p) == m_known.end())
        m_known.push_back(p);
}

TppJITPipeline* TppReport::findPipeline(const QString& userName) const {
    if (userName.isEmpty())
        return nullptr;
    for (TppJITPipeline* p : m_known)
        if (p->UserName == userName)
            return p;
    if (m_pipeline && m_pipeline->UserName == userName)
        return m_pipeline;
    return nullptr;
}

void TppReport::Reset() {
    discardDocument(std::exchange(m_last, ppDocument{}));
}

void TppReport::stopRun() {
    if (m_running)
        m_stopRequested = true;
}

ppDocument TppReport::Generate() {
    ppRunGuard guard(*this);
    Reset();
    ppGenerator generator(*this);
    ppDocument doc = generator.run();
    m_last = doc;
    return doc;
}

ppOutputResult TppReport::Print() {
    const QString device = DeviceType;
    const std::optional<ppDeviceType> type = ppDeviceTypeOf(device);
    if (!type)
        throw EppError(
            QCoreApplication::translate("ppReport", "Unknown device type \"%1\"").arg(device));
    const bool archive = *type == ppDeviceType::ArchiveFile;
    if (archive && ArchiveFileName.isEmpty())
        throw EDeviceError(QCoreApplication::translate(
            "ppReport", "Cannot write the archive file: no file name is set"));
    ppOutput* output = nullptr;
    if (!archive) {
        output = ppFindOutput(device);
        if (!output)
            throw EDeviceError(QCoreApplication::translate(
                                   "ppReport", "No output is registered for the device type \"%1\"")
                                   .arg(device));
    }

    ppRunGuard guard(*this);
    Reset();
    ppGenerator generator(*this);
    if (archive) {
        m_last = generator.run();
        ppWriteArchive(m_last, ArchiveFileName, ArchiveFileHandle);
        return ppOutputResult::printed();
    }
    // The output gets the pages as they are laid out, from the first page of the last pass
    // on; every pass before it runs first, since it counts the pages.
    generator.start();
    while (!generator.inLastPass() && generator.layOutMore(LLONG_MAX)) {
    }
    ppPrintTarget target;
    target.printerName = PrinterSetup.resolvedPrinter();
    target.paperName = PrinterSetup.PaperName();
    target.paperWidth = PrinterSetup.mmPaperWidth;
    target.paperHeight = PrinterSetup.mmPaperHeight;
    target.orientation = PrinterSetup.Orientation();
    target.documentName = PrinterSetup.DocumentName;
    ppGeneratorFeed feed(generator);
    m_handedOver = &generator.document();
    const auto handedBack = qScopeGuard([this] { m_handedOver = nullptr; });
    const ppOutputResult result = output->sendFeed(feed, target);
    // An output that was done before the run (a preview closed early) leaves the rest to
    // lay out here: every column end is still told, and the last document is whole.
    feed.finish();
    feed.raiseFault();
    m_last = generator.takeDocument();
    return result;
}

void TppReport::clearLayout() {
    ppRunGuard::refuseWhileRunning(
        *this, QT_TRANSLATE_NOOP("ppReport", "The layout of the report \"%1\" cannot be "
                                             "cleared while the report is running"));
    TppReportLayout::operator=(TppReportLayout());
    PrinterSetup.setLayout(TppPrinterLayout());
    forEachBand([this](auto band) { (this->*band).reset(); });
    Reset();
}

void TppReport::takeLayout(TppReport& source) {
    if (&source == this)
        return;
    ppRunGuard::refuseWhileRunning(
        *this, QT_TRANSLATE_NOOP("ppReport", "The layout of the report \"%1\" cannot be "
                                             "replaced while the report is running"));
    TppReportLayout::operator=(source.layout());
    PrinterSetup.setLayout(source.PrinterSetup.layout());
    forEachBand([&](auto band) { this->*band = std::move(source.*band); });
    source.clearLayout();
    Reset();
}
