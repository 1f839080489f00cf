// Template files: a strict XML reader and the matching writer (format in TEMPLATES.md).
#include "ppTemplate.h"

#include "ppReport.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bounds that keep a hostile or broken file from making the loader allocate without end.
constexpr long long kMaxLength = 10000000; // 10 m, in thousandths of a mm
constexpr int kMaxColumns = 100;
constexpr int kMaxObjectsPerBand = 10000;
constexpr int kMaxNameLength = 256;
constexpr int kMaxTextLength = 65536;
constexpr int kMaxNotesLength = 1 << 20;

const char* const kFormatVersion = "1";

// The words the file uses for each enumeration, read and written through the same table.
template <class E> using NameTable = std::pair<const char*, E>;
constexpr NameTable<TppUnitType> kUnitNames[] = {{"millimeters", utMillimeters},
                                                 {"mmThousandths", utMMThousandths}};
constexpr NameTable<TppPassSettingType> kPassNames[] = {{"onePass", psOnePass},
                                                        {"twoPass", psTwoPass}};
constexpr NameTable<TppOrientation> kOrientationNames[] = {{"portrait", poPortrait},
                                                           {"landscape", poLandscape}};
constexpr NameTable<TppLinePositionType> kLinePositionNames[] = {
    {"top", lpTop}, {"bottom", lpBottom}, {"left", lpLeft}, {"right", lpRight}};
constexpr NameTable<TppPenStyle> kPenStyleNames[] = {{"solid", psSolid},
                                                     {"dash", psDash},
                                                     {"dot", psDot},
                                                     {"dashDot", psDashDot},
                                                     {"clear", psClear}};
constexpr NameTable<TppLineStyleType> kLineStyleNames[] = {{"single", lsSingle},
                                                           {"double", lsDouble}};
constexpr NameTable<TppTextAlignment> kAlignmentNames[] = {
    {"left", taLeftJustified}, {"right", taRightJustified}, {"center", taCentered}};
constexpr NameTable<TppVerticalAlignment> kVerticalAlignmentNames[] = {
    {"top", vaTop}, {"center", vaCenter}, {"bottom", vaBottom}};
constexpr NameTable<int> kEllipsisNames[] = {{"false", 0}, {"true", 1}, {"middle", 2}};
constexpr NameTable<int> kRotationNames[] = {{"0", 0}, {"90", 90}, {"180", 180}, {"270", 270}};
constexpr NameTable<TppBandKind> kBandElements[] = {
    {"pageStyle", bkPageStyle},       {"title", bkTitle},
    {"columnHeader", bkColumnHeader}, {"detail", bkDetail},
    {"columnFooter", bkColumnFooter}, {"summary", bkSummary}};

// The word for `value`; the table's first word for a value it does not hold.
template <class E, std::size_t N> QString nameOf(const NameTable<E> (&table)[N], E value) {
    for (const auto& [word, v] : table)
        if (v == value)
            return QString::fromLatin1(word);
    return QString::fromLatin1(table[0].first);
}
QString boolName(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
QString colorName(const QColor& c) {
    return c.name(QColor::HexRgb);
}
QString realName(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The first character of `s` that XML 1.0 cannot carry, as its code (a surrogate without
// its partner counts as itself); -1 when there is none. Tab, line feed and carriage return
// are the only control characters XML allows; U+FFFE and U+FFFF are no characters.
int firstForbiddenChar(QStringView s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            return u;
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
                ++i;
                continue;
            }
            return u;
        }
        if (QChar::isLowSurrogate(u))
            return u;
    }
    return -1;
}

QString charCode(int u) {
    return QStringLiteral("U+") + QString::number(u, 16).toUpper().rightJustified(4, u'0');
}

// Numbers as the format writes them: an optional minus sign and digits, for points also a
// fraction and an exponent; no blanks and no plus sign in front.
bool isPlainInteger(const QString& s) {
    qsizetype i = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == s.size() || s.size() > 20)
        return false;
    for (; i < s.size(); ++i)
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
            return false;
    return true;
}

bool isPlainReal(const QString& s) {
    static const QRegularExpression pattern(
        QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    return s.size() <= 64 && pattern.match(s).hasMatch();
}

// ---------------------------------------------------------------- reader

class Reader {
public:
    // The text is read as it is: an encoding named by the XML declaration changes nothing.
    Reader(const QString& text, const QString& fileName, const TppReport& names)
        : m_xml(text), m_file(fileName), m_names(names) {
        m_xml.setNamespaceProcessing(false);
    }

    void read(TppReport& out);

private:
    // Attributes of one element; every one must be taken, or it is unknown.
    class Attrs {
    public:
        Attrs(Reader& r) : m_r(r), m_element(r.m_xml.qualifiedName().toString()) {
            for (const QXmlStreamAttribute& a : r.m_xml.attributes()) {
                m_items.push_back({a.qualifiedName().toString(), a.value().toString(), false});
                if (const int u = firstForbiddenChar(m_items.back().value); u >= 0)
                    m_r.fail(QStringLiteral("attribute \"%1\" of <%2> holds the character %3, "
                                            "which XML cannot carry")
                                 .arg(m_items.back().name, m_element, charCode(u)));
            }
        }
        std::optional<QString> take(const char* name) {
            for (Item& i : m_items)
                if (!i.used && i.name == QLatin1String(name)) {
                    i.used = true;
                    return i.value;
                }
            return std::nullopt;
        }
        void finish() {
            for (const Item& i : m_items)
                if (!i.used)
                    m_r.fail(
                        QStringLiteral("unknown attribute \"%1\" of <%2>").arg(i.name, m_element));
        }
        // Typed readers: the attribute is optional, `target` keeps its value when absent.
        void text(const char* name, QString& target, int maxLength = kMaxNameLength) {
            if (auto v = take(name)) {
                if (v->size() > maxLength)
                    bad(name, QStringLiteral("is longer than %1 characters").arg(maxLength));
                target = *v;
            }
        }
        void integer(const char* name, int& target, long long min, long long max) {
            if (auto v = take(name)) {
                bool ok = isPlainInteger(*v);
                const long long n = ok ? v->toLongLong(&ok) : 0;
                if (!ok)
                    bad(name, QStringLiteral("\"%1\" is not a whole number").arg(clip(*v)));
                if (n < min || n > max)
                    bad(name,
                        QStringLiteral("%1 is out of range (%2 to %3)").arg(n).arg(min).arg(max));
                target = static_cast<int>(n);
            }
        }
        void real(const char* name, double& target, double min, double max) {
            if (auto v = take(name)) {
                bool ok = isPlainReal(*v);
                const double d = ok ? v->toDouble(&ok) : 0;
                if (!ok || !std::isfinite(d))
                    bad(name, QStringLiteral("\"%1\" is not a number").arg(clip(*v)));
                if (d < min || d > max)
                    bad(name, QStringLiteral("%1 is out of range (%2 to %3)")
                                  .arg(realName(d), realName(min), realName(max)));
                target = d;
            }
        }
        void boolean(const char* name, bool& target) {
            if (auto v = take(name)) {
                if (*v == QLatin1String("true"))
                    target = true;
                else if (*v == QLatin1String("false"))
                    target = false;
                else
                    bad(name, QStringLiteral("\"%1\" is neither true nor false").arg(clip(*v)));
            }
        }
        void color(const char* name, QColor& target) {
            if (auto v = take(name)) {
                static const QString hex = QStringLiteral("0123456789abcdefABCDEF");
                bool ok = v->size() == 7 && v->at(0) == QLatin1Char('#');
                for (int i = 1; ok && i < 7; ++i)
                    ok = hex.contains(v->at(i));
                if (!ok)
                    bad(name,
                        QStringLiteral("\"%1\" is not a colour of the form #rrggbb").arg(clip(*v)));
                target = QColor(*v);
            }
        }
        template <class E, std::size_t N>
        void choice(const char* name, E& target, const NameTable<E> (&options)[N]) {
            if (auto v = take(name)) {
                QStringList names;
                for (const auto& o : options) {
                    if (*v == QLatin1String(o.first)) {
                        target = o.second;
                        return;
                    }
                    names << QString::fromLatin1(o.first);
                }
                bad(name, QStringLiteral("\"%1\" is not one of %2")
                              .arg(clip(*v), names.join(QStringLiteral(", "))));
            }
        }
        void length(const char* name, ppLength& target, bool allowNegative) {
            int v = target;
            integer(name, v, allowNegative ? -kMaxLength : 0, kMaxLength);
            target = v;
        }

    private:
        [[noreturn]] void bad(const char* name, const QString& what) {
            m_r.fail(QStringLiteral("attribute \"%1\" of <%2>: %3")
                         .arg(QString::fromLatin1(name), m_element, what));
        }
        static QString clip(const QString& s) {
            return s.size() > 40 ? s.left(40) + QStringLiteral("...") : s;
        }
        struct Item {
            QString name, value;
            bool used;
        };
        Reader& m_r;
        QString m_element;
        std::vector<Item> m_items;
    };

    [[noreturn]] void fail(const QString& fault) {
        throw ETemplateReadError(
            QStringLiteral("Cannot read the template \"%1\": line %2, column %3: %4")
                .arg(m_file)
                .arg(m_xml.lineNumber())
                .arg(m_xml.columnNumber())
                .arg(fault));
    }
    // The next child element of the current one; false at the current one's end.
    bool nextChild();
    // Text content of the current element up to its end; no child elements.
    QString readText(int maxLength);
    QString name() const { return m_xml.qualifiedName().toString(); }
    // The fault of an entity reference, a processing instruction or broken XML.
    [[noreturn]] void failOnToken();

    void readReportAttributes(TppReport& out);
    void readPrinterSetup(TppReport& out);
    void readColumnPositions(TppReport& out);
    void readBand(TppBand& band);
    void readObject(TppBand& band);
    void readCommon(Attrs& a, TppComponent& c);
    void readTextCommon(Attrs& a, TppTextComponent& t);
    void readPen(Attrs& a, ppPen& pen);

    QXmlStreamReader m_xml;
    QString m_file;
    const TppReport& m_names;
};

void Reader::failOnToken() {
    switch (m_xml.tokenType()) {
    case QXmlStreamReader::EntityReference:
        fail(QStringLiteral("an entity reference is not allowed"));
    case QXmlStreamReader::ProcessingInstruction:
        fail(QStringLiteral("a processing instruction is not allowed"));
    default:
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            fail(QStringLiteral("the file ends too early (%1)").arg(m_xml.errorString()));
        fail(m_xml.errorString());
    }
}

bool Reader::nextChild() {
    for (;;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        case QXmlStreamReader::Characters:
            if (!m_xml.isWhitespace())
                fail(QStringLiteral("unexpected text"));
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::DTD:
            fail(QStringLiteral("a document type declaration is not allowed"));
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Invalid:
            failOnToken();
        case QXmlStreamReader::EndDocument:
            fail(QStringLiteral("the file ends too early"));
        default:
            fail(QStringLiteral("unexpected content"));
        }
    }
}

QString Reader::readText(int maxLength) {
    QString text;
    for (;;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += m_xml.text();
            if (text.size() > maxLength)
                fail(QStringLiteral("the text of <%1> is longer than %2 characters")
                         .arg(QStringLiteral("notes"))
                         .arg(maxLength));
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::EndElement:
            if (const int u = firstForbiddenChar(text); u >= 0)
                fail(QStringLiteral("the text of <notes> holds the character %1, which XML "
                                    "cannot carry")
                         .arg(charCode(u)));
            return text;
        case QXmlStreamReader::StartElement:
            fail(QStringLiteral("unknown element <%1> inside a text").arg(name()));
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Invalid:
            failOnToken();
        default:
            fail(QStringLiteral("the file ends too early"));
        }
    }
}

void Reader::read(TppReport& out) {
    // Prolog: the XML declaration, comments and blanks, then the one root element.
    for (bool root = false; !root;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (const QString encoding = m_xml.documentEncoding().toString();
                !encoding.isEmpty() &&
                encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("the encoding \"%1\" is not supported: templates are UTF-8")
                         .arg(encoding.left(40)));
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::Characters:
            if (!m_xml.isWhitespace())
                fail(QStringLiteral("unexpected text"));
            break;
        case QXmlStreamReader::StartElement:
            root = true;
            break;
        case QXmlStreamReader::DTD:
            fail(QStringLiteral("a document type declaration is not allowed"));
        case QXmlStreamReader::Invalid:
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                fail(QStringLiteral("the file holds no report layout (%1)")
                         .arg(m_xml.errorString()));
            fail(m_xml.errorString());
        default:
            fail(QStringLiteral("the file holds no report layout"));
        }
    }
    if (name() != QLatin1String("report"))
        fail(QStringLiteral("the root element is <%1>, not <report>").arg(name()));
    readReportAttributes(out);

    bool seenSetup = false, seenPositions = false, seenNotes = false;
    auto once = [&](bool& seen) {
        if (seen)
            fail(QStringLiteral("<%1> appears twice").arg(name()));
        seen = true;
    };
    while (nextChild()) {
        const QString n = name();
        if (n == QLatin1String("printerSetup")) {
            once(seenSetup);
            readPrinterSetup(out);
        } else if (n == QLatin1String("columnPositions")) {
            once(seenPositions);
            readColumnPositions(out);
        } else if (n == QLatin1String("notes")) {
            once(seenNotes);
            Attrs(*this).finish();
            out.Notes = readText(kMaxNotesLength);
        } else {
            auto band = [&](auto& slot) {
                if (slot)
                    fail(QStringLiteral("<%1> appears twice").arg(n));
                slot = std::make_unique<
                    typename std::remove_reference_t<decltype(slot)>::element_type>();
                readBand(*slot);
            };
            if (n == QLatin1String("pageStyle"))
                band(out.PageStyle);
            else if (n == QLatin1String("title"))
                band(out.Title);
            else if (n == QLatin1String("columnHeader"))
                band(out.ColumnHeader);
            else if (n == QLatin1String("detail"))
                band(out.Detail);
            else if (n == QLatin1String("columnFooter"))
                band(out.ColumnFooter);
            else if (n == QLatin1String("summary"))
                band(out.Summary);
            else
                fail(QStringLiteral("unknown element <%1> in <report>").arg(n));
        }
    }
    // Epilog: only comments and blanks may follow the root element.
    for (;;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::EndDocument:
            return;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::Characters:
            if (!m_xml.isWhitespace())
                fail(QStringLiteral("unexpected text after </report>"));
            break;
        case QXmlStreamReader::Invalid:
            // A document that simply ends after its root is complete.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return;
            fail(m_xml.errorString());
        default:
            fail(QStringLiteral("unexpected content after </report>"));
        }
    }
}

void Reader::readReportAttributes(TppReport& out) {
    Attrs a(*this);
    const auto version = a.take("version");
    if (!version)
        fail(QStringLiteral("<report> has no attribute \"version\""));
    if (*version != QLatin1String(kFormatVersion))
        fail(QStringLiteral("format version \"%1\" is not supported (expected %2)")
                 .arg(version->left(20), QLatin1String(kFormatVersion)));
    a.text("name", out.UserName);
    TppUnitType units = utMillimeters;
    a.choice("units", units, kUnitNames);
    out.SetUnits(units);
    a.integer("columns", out.Columns, 1, kMaxColumns);
    a.length("columnWidth", out.mmColumnWidth, false);
    a.choice("passSetting", out.PassSetting, kPassNames);
    a.boolean("autoStop", out.AutoStop);
    QString pipeline;
    a.text("dataPipeline", pipeline);
    if (!pipeline.isEmpty()) {
        TppJITPipeline* p = m_names.findPipeline(pipeline);
        if (!p)
            fail(QStringLiteral("the data pipeline \"%1\" is not known").arg(pipeline));
        out.SetDataPipeline(p);
    }
    a.text("deviceType", out.DeviceType);
    a.boolean("showPrintDialog", out.ShowPrintDialog);
    a.boolean("showCancelDialog", out.ShowCancelDialog);
    a.boolean("modalPreview", out.ModalPreview);
    a.finish();
}

void Reader::readPrinterSetup(TppReport& out) {
    TppPrinterSetup& s = out.PrinterSetup;
    Attrs a(*this);
    QString printer = s.PrinterName(), paper = s.PaperName();
    TppOrientation orientation = s.Orientation();
    a.text("printerName", printer);
    a.text("binName", s.BinName);
    a.text("documentName", s.DocumentName);
    a.choice("orientation", orientation, kOrientationNames);
    a.text("paperName", paper);
    a.length("paperWidth", s.mmPaperWidth, false);
    a.length("paperHeight", s.mmPaperHeight, false);
    a.length("marginTop", s.mmMarginTop, false);
    a.length("marginBottom", s.mmMarginBottom, false);
    a.length("marginLeft", s.mmMarginLeft, false);
    a.length("marginRight", s.mmMarginRight, false);
    a.finish();
    s.setRaw(printer, paper, orientation);
    if (nextChild())
        fail(QStringLiteral("unknown element <%1> in <printerSetup>").arg(name()));
}

void Reader::readColumnPositions(TppReport& out) {
    Attrs(*this).finish();
    QStringList texts;
    std::vector<ppLength> values;
    while (nextChild()) {
        if (name() != QLatin1String("position"))
            fail(QStringLiteral("unknown element <%1> in <columnPositions>").arg(name()));
        if (texts.size() >= kMaxColumns)
            fail(QStringLiteral("more than %1 column positions").arg(kMaxColumns));
        if (!m_xml.attributes().hasAttribute(QStringLiteral("value")))
            fail(QStringLiteral("<position> has no attribute \"value\""));
        Attrs a(*this);
        QString text;
        ppLength value = 0;
        a.length("value", value, true);
        a.text("text", text);
        a.finish();
        texts.push_back(text);
        values.push_back(value);
        if (nextChild())
            fail(QStringLiteral("unknown element <%1> in <position>").arg(name()));
    }
    out.setRawColumnPositions(texts, values);
}

void Reader::readBand(TppBand& band) {
    Attrs a(*this);
    a.length("height", band.mmHeight, false);
    a.finish();
    while (nextChild()) {
        if (band.objects.size() >= static_cast<size_t>(kMaxObjectsPerBand))
            fail(QStringLiteral("more than %1 objects in one band").arg(kMaxObjectsPerBand));
        readObject(band);
    }
}

void Reader::readCommon(Attrs& a, TppComponent& c) {
    a.text("name", c.UserName);
    a.length("left", c.mmLeft, true);
    a.length("top", c.mmTop, true);
    a.length("width", c.mmWidth, false);
    a.length("height", c.mmHeight, false);
    a.boolean("visible", c.Visible);
}

void Reader::readPen(Attrs& a, ppPen& pen) {
    a.color("penColor", pen.color);
    a.choice("penStyle", pen.style, kPenStyleNames);
    a.real("penWeight", pen.weight, 0, 100);
}

void Reader::readTextCommon(Attrs& a, TppTextComponent& t) {
    a.text("fontName", t.Font.name);
    a.real("fontSize", t.Font.size, 0.1, 1000);
    a.boolean("bold", t.Font.bold);
    a.boolean("italic", t.Font.italic);
    a.color("fontColor", t.Font.color);
    a.choice("alignment", t.Alignment, kAlignmentNames);
    a.boolean("transparent", t.Transparent);
    a.choice("rotation", t.Rotation, kRotationNames);
    a.boolean("shrinkToFit", t.ShrinkToFit);
    int ellipsis = t.Ellipsis ? (t.EllipsisInMiddle ? 2 : 1) : 0;
    a.choice("ellipsis", ellipsis, kEllipsisNames);
    t.Ellipsis = ellipsis != 0;
    t.EllipsisInMiddle = ellipsis == 2;
    a.integer("maxLines", t.MaxLines, 1, 100);
    a.real("minFontSize", t.MinFontSize, 0, 1000);
    a.choice("verticalAlignment", t.VerticalAlignment, kVerticalAlignmentNames);
    a.text("sizeBelow", t.SizeBelow);
    a.real("sizeRatio", t.SizeRatio, 0.01, 100);
}

void Reader::readObject(TppBand& band) {
    const QString n = name();
    Attrs a(*this);
    if (n == QLatin1String("line")) {
        auto obj = std::make_unique<TppLine>();
        readCommon(a, *obj);
        a.choice("position", obj->Position, kLinePositionNames);
        readPen(a, obj->Pen);
        a.choice("style", obj->Style, kLineStyleNames);
        a.finish();
        band.objects.push_back(std::move(obj));
    } else if (n == QLatin1String("label")) {
        auto obj = std::make_unique<TppLabel>();
        readCommon(a, *obj);
        readTextCommon(a, *obj);
        a.text("caption", obj->Caption, kMaxTextLength);
        a.finish();
        band.objects.push_back(std::move(obj));
    } else if (n == QLatin1String("dbText")) {
        auto obj = std::make_unique<TppDBText>();
        readCommon(a, *obj);
        readTextCommon(a, *obj);
        a.text("dataPipeline", obj->DataPipeline);
        a.text("dataField", obj->DataField);
        a.finish();
        band.objects.push_back(std::move(obj));
    } else if (n == QLatin1String("shape")) {
        auto obj = std::make_unique<TppShape>();
        readCommon(a, *obj);
        readPen(a, obj->Pen);
        a.boolean("filled", obj->Filled);
        a.color("brush", obj->Brush);
        a.finish();
        band.objects.push_back(std::move(obj));
    } else {
        fail(QStringLiteral("unknown element <%1> in a band").arg(n));
    }
    if (nextChild())
        fail(QStringLiteral("unknown element <%1> in <%2>").arg(name(), n));
}

// ---------------------------------------------------------------- writer

// Refuses texts that XML 1.0 cannot carry, so that a saved layout always loads again.
void checkText(const QString& s, const QString& what) {
    if (const int u = firstForbiddenChar(s); u >= 0)
        throw EppError(QStringLiteral("The layout cannot be saved: %1 holds the character %2, "
                                      "which XML cannot carry")
                           .arg(what, charCode(u)));
}

class Writer {
public:
    explicit Writer(QByteArray& out) : m_xml(&out) { m_xml.setAutoFormatting(true); }
    void write(const TppReport& r);
    bool failed() const { return m_xml.hasError(); }

private:
    void attr(const char* name, const QString& value, const QString& what = {}) {
        checkText(value,
                  what.isEmpty() ? QStringLiteral("attribute %1").arg(QLatin1String(name)) : what);
        m_xml.writeAttribute(QLatin1String(name), value);
    }
    void attr(const char* name, long long v) {
        m_xml.writeAttribute(QLatin1String(name), QString::number(v));
    }
    void band(const TppBand* band);
    void common(const TppComponent& c);
    void textCommon(const TppTextComponent& t);
    void pen(const ppPen& p);
    QXmlStreamWriter m_xml;
};

void Writer::write(const TppReport& r) {
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("report"));
    attr("version", QLatin1String(kFormatVersion));
    attr("name", r.UserName);
    attr("units", nameOf(kUnitNames, r.Units()));
    attr("columns", r.Columns);
    attr("columnWidth", r.mmColumnWidth);
    attr("passSetting", nameOf(kPassNames, r.PassSetting));
    attr("autoStop", boolName(r.AutoStop));
    if (r.DataPipeline())
        attr("dataPipeline", r.DataPipeline()->UserName);
    attr("deviceType", r.DeviceType);
    attr("showPrintDialog", boolName(r.ShowPrintDialog));
    attr("showCancelDialog", boolName(r.ShowCancelDialog));
    attr("modalPreview", boolName(r.ModalPreview));

    const TppPrinterSetup& s = r.PrinterSetup;
    m_xml.writeStartElement(QStringLiteral("printerSetup"));
    attr("printerName", s.PrinterName());
    attr("binName", s.BinName);
    attr("documentName", s.DocumentName);
    attr("orientation", nameOf(kOrientationNames, s.Orientation()));
    attr("paperName", s.PaperName());
    attr("paperWidth", s.mmPaperWidth);
    attr("paperHeight", s.mmPaperHeight);
    attr("marginTop", s.mmMarginTop);
    attr("marginBottom", s.mmMarginBottom);
    attr("marginLeft", s.mmMarginLeft);
    attr("marginRight", s.mmMarginRight);
    m_xml.writeEndElement();

    m_xml.writeStartElement(QStringLiteral("columnPositions"));
    for (int i = 0; i < r.ColumnPositions().size(); ++i) {
        m_xml.writeStartElement(QStringLiteral("position"));
        attr("text", r.ColumnPositions().at(i));
        attr("value", r.mmColumnPosition(i));
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();

    band(r.PageStyle.get());
    band(r.Title.get());
    band(r.ColumnHeader.get());
    band(r.Detail.get());
    band(r.ColumnFooter.get());
    band(r.Summary.get());

    if (!r.Notes.isEmpty()) {
        checkText(r.Notes, QStringLiteral("the notes"));
        m_xml.writeTextElement(QStringLiteral("notes"), r.Notes);
    }
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
}

void Writer::band(const TppBand* b) {
    if (!b)
        return;
    m_xml.writeStartElement(nameOf(kBandElements, b->kind));
    attr("height", b->mmHeight);
    for (const auto& obj : b->objects) {
        if (!obj)
            continue;
        if (const auto* line = dynamic_cast<const TppLine*>(obj.get())) {
            m_xml.writeStartElement(QStringLiteral("line"));
            common(*line);
            attr("position", nameOf(kLinePositionNames, line->Position));
            pen(line->Pen);
            attr("style", nameOf(kLineStyleNames, line->Style));
        } else if (const auto* label = dynamic_cast<const TppLabel*>(obj.get())) {
            m_xml.writeStartElement(QStringLiteral("label"));
            common(*label);
            textCommon(*label);
            attr("caption", label->Caption,
                 QStringLiteral("the caption of %1").arg(label->UserName));
        } else if (const auto* db = dynamic_cast<const TppDBText*>(obj.get())) {
            m_xml.writeStartElement(QStringLiteral("dbText"));
            common(*db);
            textCommon(*db);
            attr("dataPipeline", db->DataPipeline);
            attr("dataField", db->DataField);
        } else if (const auto* shape = dynamic_cast<const TppShape*>(obj.get())) {
            m_xml.writeStartElement(QStringLiteral("shape"));
            common(*shape);
            pen(shape->Pen);
            attr("filled", boolName(shape->Filled));
            attr("brush", colorName(shape->Brush));
        } else {
            throw EppError(QStringLiteral("The layout cannot be saved: %1 is a %2, which "
                                          "templates cannot hold")
                               .arg(obj->UserName, obj->className()));
        }
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
}

void Writer::common(const TppComponent& c) {
    attr("name", c.UserName);
    attr("left", c.mmLeft);
    attr("top", c.mmTop);
    attr("width", c.mmWidth);
    attr("height", c.mmHeight);
    if (!c.Visible)
        attr("visible", boolName(false));
}

void Writer::textCommon(const TppTextComponent& t) {
    attr("fontName", t.Font.name);
    attr("fontSize", realName(t.Font.size));
    attr("bold", boolName(t.Font.bold));
    attr("italic", boolName(t.Font.italic));
    attr("fontColor", colorName(t.Font.color));
    attr("alignment", nameOf(kAlignmentNames, t.Alignment));
    attr("transparent", boolName(t.Transparent));
    attr("rotation", nameOf(kRotationNames, t.Rotation));
    attr("shrinkToFit", boolName(t.ShrinkToFit));
    if (t.Ellipsis)
        attr("ellipsis", t.EllipsisInMiddle ? QStringLiteral("middle") : boolName(true));
    // The fitting attributes are written only where they differ from the defaults.
    if (t.MaxLines != 1)
        attr("maxLines", t.MaxLines);
    if (t.MinFontSize != 0)
        attr("minFontSize", realName(t.MinFontSize));
    if (t.VerticalAlignment != vaTop)
        attr("verticalAlignment", nameOf(kVerticalAlignmentNames, t.VerticalAlignment));
    if (!t.SizeBelow.isEmpty())
        attr("sizeBelow", t.SizeBelow);
    if (t.SizeRatio != 1)
        attr("sizeRatio", realName(t.SizeRatio));
}

void Writer::pen(const ppPen& p) {
    attr("penColor", colorName(p.color));
    attr("penStyle", nameOf(kPenStyleNames, p.style));
    attr("penWeight", realName(p.weight));
}

} // namespace

void ppReadTemplate(const QByteArray& data, const QString& fileName, TppReport& report) {
    if (data.size() > ppMaxTemplateSize)
        throw ETemplateReadError(
            QStringLiteral("Cannot read the template \"%1\": the file is larger than %2 bytes")
                .arg(fileName)
                .arg(ppMaxTemplateSize));
    // Templates are UTF-8, whatever their declaration says; a byte-order mark may lead.
    QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw ETemplateReadError(
            QStringLiteral("Cannot read the template \"%1\": the file is not UTF-8 text")
                .arg(fileName));
    TppReport fresh;
    fresh.clearLayout();
    Reader reader(text, fileName, report);
    reader.read(fresh);
    report.takeLayout(fresh);
}

QByteArray ppTemplateText(const TppReport& report) {
    QByteArray out;
    Writer writer(out);
    writer.write(report);
    if (writer.failed())
        throw EppError(QStringLiteral("The layout cannot be saved: the XML writer failed"));
    return out;
}

// ---------------------------------------------------------------- TppReportTemplate

void TppReportTemplate::SetFilePath(const QByteArray& path) {
    m_filePath = path;
    m_filePathText = QFile::decodeName(path);
    FileName = m_filePathText;
}

void TppReportTemplate::LoadFromFile() {
    // The bytes SetFilePath gave, unless FileName has been set to another text since.
    const QByteArray bytes = !m_filePath.isEmpty() && FileName == m_filePathText
                                 ? m_filePath
                                 : QFile::encodeName(FileName);
    const QString path = FileName.isEmpty() || bytes.startsWith('/')
                             ? FileName
                             : QFileInfo(FileName).absoluteFilePath();
    struct stat st {};
    if (bytes.isEmpty() || ::stat(bytes.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        throw ETemplateLoadError(QStringLiteral("File not found: ") + path);
    const auto cannot = [&path](const char* what, const QString& why) {
        return ETemplateLoadError(QStringLiteral("Cannot %1 the template \"%2\": %3")
                                      .arg(QLatin1String(what), path, why));
    };
    const auto systemFault = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    // Opened without blocking, so that a FIFO or a device in its place cannot hang the
    // window, and read only when it is a regular file of a size a template may have.
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannot("open", systemFault());
    const std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
        ::close(*f);
        delete f;
    });
    if (::fstat(fd, &st) != 0)
        throw cannot("read", systemFault());
    if (!S_ISREG(st.st_mode))
        throw cannot("read", QStringLiteral("it is not a regular file"));
    if (st.st_size > ppMaxTemplateSize)
        throw ETemplateReadError(
            QStringLiteral("Cannot read the template \"%1\": the file is larger than %2 bytes")
                .arg(path)
                .arg(ppMaxTemplateSize));
    // Its size and one byte more at most: a file that grows while it is read cannot carry
    // the read past the limit.
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw cannot("read", systemFault());
        if (n == 0)
            break;
        got += n;
    }
    data.truncate(got);
    ppReadTemplate(data, path, *m_report);
}

void TppReportTemplate::SaveToFile() const {
    const QByteArray text = ppTemplateText(*m_report);
    QSaveFile file(FileName);
    if (FileName.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size() ||
        !file.commit())
        throw EppError(QStringLiteral("Cannot write the template \"%1\": %2")
                           .arg(QFileInfo(FileName).absoluteFilePath(),
                                FileName.isEmpty() ? QStringLiteral("no file name is set")
                                                   : file.errorString()));
}
