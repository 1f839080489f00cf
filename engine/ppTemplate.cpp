// SPDX-License-Identifier: GPL-3.0-or-later
// Template files: a strict XML reader and the matching writer (format in TEMPLATES.md).
#include "engine/ppTemplate.h"

#include "engine/ppDeviceType.h"
#include "engine/ppReport.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace {

// Bounds that keep a hostile or broken file from making the loader allocate without end.
constexpr long long kMaxLength = 10000000; // 10 m, in thousandths of a mm
// Bounds two things: the columns attribute of the report and the number of position elements it
// may list.
constexpr int kMaxColumns = 100;
// Checked before a child of a band is read: 10000 objects load, and the start tag of the next one
// ends the read.
constexpr int kMaxObjectsPerBand = 10000;
// The limit a text attribute gets when its describe function names no other. Lengths are counted
// as QString counts them, in UTF-16 units, so a character outside the basic plane takes two.
constexpr int kMaxNameLength = 256;
constexpr int kMaxTextLength = 65536;
// 1048576 UTF-16 units. The notes are element text rather than an attribute, so readText applies
// this one while the text is still growing.
constexpr int kMaxNotesLength = 1 << 20;
constexpr int kMaxListColumns = 100;
constexpr double kMaxResolution = 2400; // dots per inch

// Compared as text and not as a number: "1.0" or "01" is another version to the reader.
const char* const kFormatVersion = "1";

// The words the file uses for each enumeration, read and written through the same table.
template <class E> using NameTable = std::pair<const char*, E>;
// The order of a table matters: nameOf falls back to the first entry. The reader accepts the words
// only exactly as spelled here.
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
// One word stands for two booleans of a text box, Ellipsis and EllipsisInMiddle; describeText
// folds them into this number and unfolds them again.
constexpr NameTable<int> kEllipsisNames[] = {{"false", 0}, {"true", 1}, {"middle", 2}};
constexpr NameTable<TppImageScaling> kScalingNames[] = {{"fill", isFill}, {"fit", isFit}};
// Matched as text, so "090" or "360" is refused even though it is a whole number.
constexpr NameTable<int> kRotationNames[] = {{"0", 0}, {"90", 90}, {"180", 180}, {"270", 270}};

// The word for `value`; the table's first word for a value it does not hold.
template <class E, std::size_t N> QString nameOf(const NameTable<E> (&table)[N], E value) {
    // A linear search. With the fallback below, a value outside the table still gives a word the
    // reader accepts: a rotation of 45 is written as "0".
    for (const auto& [word, v] : table)
        if (v == value)
            return QString::fromLatin1(word);
    return QString::fromLatin1(table[0].first);
}
QString boolName(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
// #rrggbb, or #aarrggbb for a colour that lets what lies below show through.
QString colorName(const QColor& c) {
    // Opaque colours give 7 characters, others 9 with the alpha first: alpha 128 on pure red gives
    // "#80ff0000". These are the two lengths Attrs::color accepts.
    return c.name(c.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
}
QString realName(double v) {
    // The fewest digits that convert back to the same double, so 0.1 stays "0.1" and saving and
    // loading again does not drift. Small or large values may come out with an exponent, which
    // isPlainReal accepts.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The first character of `s` that XML 1.0 cannot carry, as its code (a surrogate without
// its partner counts as itself); -1 when there is none. Tab, line feed and carriage return
// are the only control characters XML allows; U+FFFE and U+FFFF are no characters.
int firstForbiddenChar(QStringView s) {
    // Walks UTF-16 units and not characters, so surrogates have to be paired up by hand.
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            return u;
        if (QChar::isHighSurrogate(u)) {
            // A complete pair is one valid character. Its second half is stepped over here, or the
            // next round would take it for a low surrogate standing alone.
            if (i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
                ++i;
                continue;
            }
            return u;
        }
        // Low halves of complete pairs were skipped above, so one that is met here has no partner
        // before it.
        if (QChar::isLowSurrogate(u))
            return u;
    }
    return -1;
}

QString charCode(int u) {
    // At least four hexadecimal digits: 11 gives "U+000B", 0xFFFE gives "U+FFFE".
    return QStringLiteral("U+") + QString::number(u, 16).toUpper().rightJustified(4, u'0');
}

// Numbers as the format writes them: an optional minus sign and digits, for points also a
// fraction and an exponent; no blanks and no plus sign in front.
bool isPlainInteger(const QString& s) {
    // Skips one minus sign; an empty text and a lone "-" both end at i == size and are refused.
    // The limit of 20 characters fits the longest 64-bit value, a minus sign and 19 digits. Values
    // that are too large but short enough are left to toLongLong.
    qsizetype i = s.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == s.size() || s.size() > 20)
        return false;
    // Compares with '0' to '9' rather than asking for a digit property, which digits of other
    // scripts have too.
    for (; i < s.size(); ++i)
        if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9'))
            return false;
    return true;
}

bool isPlainReal(const QString& s) {
    // Compiled at the first call and shared by later ones. It takes "5", "5.", ".5", "-1e3" and
    // "2.5E-4", and refuses "+1", "1,5", "." and "inf".
    static const QRegularExpression pattern(
        QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    // The length is tested first, so the pattern is not run over a long text.
    return s.size() <= 64 && pattern.match(s).hasMatch();
}

// ---------------------------------------------------------------- the attributes

// Every attribute of the format, described once. Each describe function takes a visitor:
// the reader's Attrs, which reads each named attribute into the value (the object is
// writable), or the Writer, which writes the value under that name (the object is const).
// `v.wanted(c)` is always true for the reader; the writer writes the attribute only when c
// holds, so that an attribute at its default can be left out of the file.
template <class T> constexpr bool kReading = !std::is_const_v<T>;

// Units and the pipeline sit behind accessors, so both go through local copies: filled from the
// report, handed to the visitor, and stored back only when reading. A local that starts from the
// current value keeps it when the attribute is absent.
template <class V, class R> void describeReport(V& v, R& r) {
    v.text("name", r.UserName);
    TppUnitType units = r.Units();
    v.choice("units", units, kUnitNames);
    // Must be decided at compile time: on the writer's const report the call to SetUnits would not
    // compile. Setting the unit converts nothing; the lengths of the layout are in thousandths of
    // a mm whatever the unit.
    if constexpr (kReading<R>)
        r.SetUnits(units);
    v.integer("columns", r.Columns, 1, kMaxColumns);
    v.length("columnWidth", r.mmColumnWidth, false);
    v.choice("passSetting", r.PassSetting, kPassNames);
    v.boolean("autoStop", r.AutoStop);
    // The file holds the pipeline's name, since a pointer means nothing outside this run. A report
    // without a pipeline has the attribute left out by the writer.
    QString pipeline = r.DataPipeline() ? r.DataPipeline()->UserName : QString();
    if (v.wanted(r.DataPipeline() != nullptr))
        v.text("dataPipeline", pipeline);
    // Turns the name just read into the pipeline itself, so it has to follow the text above. Only
    // the reader has this step; Writer has no such member.
    if constexpr (kReading<R>)
        v.pipeline(pipeline, r);
    // The device type is a QString in the report, not an enumeration, so it is checked against the
    // list of names in both directions.
    v.word("deviceType", r.DeviceType, ppDeviceTypeNames);
    v.boolean("showPrintDialog", r.ShowPrintDialog);
    v.boolean("showCancelDialog", r.ShowCancelDialog);
    v.boolean("modalPreview", r.ModalPreview);
}

// The names and the orientation are protected in the setup and reached through getters. They pass
// through locals that begin with the current values, so an absent attribute changes nothing.
template <class V, class S> void describePrinterSetup(V& v, S& s) {
    QString printer = s.PrinterName(), paper = s.PaperName();
    TppOrientation orientation = s.Orientation();
    v.text("printerName", printer);
    v.text("binName", s.BinName);
    v.text("documentName", s.DocumentName);
    v.choice("orientation", orientation, kOrientationNames);
    v.text("paperName", paper);
    v.length("paperWidth", s.mmPaperWidth, false);
    v.length("paperHeight", s.mmPaperHeight, false);
    v.length("marginTop", s.mmMarginTop, false);
    v.length("marginBottom", s.mmMarginBottom, false);
    v.length("marginLeft", s.mmMarginLeft, false);
    v.length("marginRight", s.mmMarginRight, false);
    // Stored raw and together. SetOrientation would swap width and height: a landscape page read
    // as 297000 by 210000 could end up as 210000 by 297000, and SetPaperName could replace the
    // size the file gives.
    if constexpr (kReading<S>)
        s.setRaw(printer, paper, orientation);
}

// One entry of the report's column positions: the text it was set from, and the position
// that text was read as, in thousandths.
struct ColumnPosition {
    // Kept as the user wrote it, decimal separator included, and read back unchanged.
    QString text;
    ppLength value = 0;
};

// Every position has a value. The file carries the text first, while a reader looks at the
// value first, so each side takes the two in its own order.
template <class V, class P> void describeColumnPosition(V& v, P& position) {
    // Both steps are lambdas so that the two orders below share one description of each attribute.
    const auto text = [&] { v.text("text", position.text); };
    const auto value = [&] {
        // Makes the reader fail when the value is missing, where other attributes may be absent. A
        // missing text is accepted and stays empty.
        v.required("value");
        v.length("value", position.value, true);
    };
    // Attributes are found by name, so the order in the file does not matter to the reader. The
    // order here decides which fault is told first: with the value missing and the text too long,
    // it is the missing value.
    if constexpr (kReading<P>) {
        value();
        text();
    } else {
        text();
        value();
    }
}

// The height is the one attribute of its own a band has; its kind is told by the element's name.
template <class V, class B> void describeBand(V& v, B& band) {
    v.length("height", band.mmHeight, false);
}

// Shared by the five object classes and called first by each. Left and top may be negative, so an
// object can start outside its band's corner; width and height may not.
template <class V, class C> void describeCommon(V& v, C& c) {
    v.text("name", c.UserName);
    v.length("left", c.mmLeft, true);
    v.length("top", c.mmTop, true);
    v.length("width", c.mmWidth, false);
    v.length("height", c.mmHeight, false);
    // Left out of the file while the object is visible. The reader starts from a new object, whose
    // Visible is true, so the absent attribute means the same.
    if (v.wanted(!c.Visible))
        v.boolean("visible", c.Visible);
}

// Used for lines and shapes alike. The bounds of the weight are checked by the reader; the writer
// takes them only so that one call fits both visitors.
template <class V, class P> void describePen(V& v, P& pen) {
    v.color("penColor", pen.color);
    v.choice("penStyle", pen.style, kPenStyleNames);
    v.real("penWeight", pen.weight, 0, 100);
}

// The part labels and field texts have in common. Adding a setting here makes it both read and
// written, provided its attribute name is not used by describeCommon or by the callers.
template <class V, class T> void describeText(V& v, T& t) {
    v.text("fontName", t.Font.name);
    v.real("fontSize", t.Font.size, 0.1, 1000);
    v.boolean("bold", t.Font.bold);
    v.boolean("italic", t.Font.italic);
    v.color("fontColor", t.Font.color);
    v.choice("alignment", t.Alignment, kAlignmentNames);
    v.boolean("transparent", t.Transparent);
    v.choice("rotation", t.Rotation, kRotationNames);
    v.boolean("shrinkToFit", t.ShrinkToFit);
    // EllipsisInMiddle counts only together with Ellipsis: both set give 2, Ellipsis alone gives
    // 1, and without Ellipsis the result is 0.
    int ellipsis = t.Ellipsis ? (t.EllipsisInMiddle ? 2 : 1) : 0;
    if (v.wanted(t.Ellipsis))
        v.choice("ellipsis", ellipsis, kEllipsisNames);
    // Unfolds the number again: "middle" sets both flags, "true" only the first. An absent
    // attribute leaves the number a new object began with, 0, and so both flags false.
    if constexpr (kReading<T>) {
        t.Ellipsis = ellipsis != 0;
        t.EllipsisInMiddle = ellipsis == 2;
    }
    // The fitting attributes are written only where they differ from the defaults.
    if (v.wanted(t.MaxLines != 1))
        v.integer("maxLines", t.MaxLines, 1, 100);
    if (v.wanted(t.MinFontSize != 0))
        v.real("minFontSize", t.MinFontSize, 0, 1000);
    if (v.wanted(t.VerticalAlignment != vaTop))
        v.choice("verticalAlignment", t.VerticalAlignment, kVerticalAlignmentNames);
    if (v.wanted(!t.SizeBelow.isEmpty()))
        v.text("sizeBelow", t.SizeBelow);
    // The lower bound keeps the ratio above zero, so a size derived from the other box cannot
    // become zero or negative through it.
    if (v.wanted(t.SizeRatio != 1))
        v.real("sizeRatio", t.SizeRatio, 0.01, 100);
    if (v.wanted(t.ListColumns != 0))
        v.integer("listColumns", t.ListColumns, 0, kMaxListColumns);
}

// The order of these calls is the order of the attributes in the written file; the reader does not
// depend on it.
template <class V, class L> void describeLine(V& v, L& line) {
    describeCommon(v, line);
    v.choice("position", line.Position, kLinePositionNames);
    describePen(v, line.Pen);
    v.choice("style", line.Style, kLineStyleNames);
}

template <class V, class L> void describeLabel(V& v, L& label) {
    describeCommon(v, label);
    describeText(v, label);
    // A caption may be far longer than a name. The last argument names the label in the writer's
    // message about a forbidden character, so that the user can find it among many captions.
    v.text("caption", label.Caption, kMaxTextLength,
           QCoreApplication::translate("ppTemplate", "the caption of %1").arg(label.UserName));
}

template <class V, class D> void describeDBText(V& v, D& db) {
    describeCommon(v, db);
    describeText(v, db);
    // Stored as a name and not looked up, unlike the report's own pipeline: a layout whose text
    // box names an unknown pipeline still loads.
    v.text("dataPipeline", db.DataPipeline);
    v.text("dataField", db.DataField);
}

template <class V, class S> void describeShape(V& v, S& shape) {
    describeCommon(v, shape);
    describePen(v, shape.Pen);
    v.boolean("filled", shape.Filled);
    v.color("brush", shape.Brush);
}

template <class V, class I> void describeDBImage(V& v, I& image) {
    describeCommon(v, image);
    v.text("dataPipeline", image.DataPipeline);
    v.text("dataField", image.DataField);
    v.choice("scaling", image.Scaling, kScalingNames);
    v.choice("rotation", image.Rotation, kRotationNames);
    // At least 1 dot per inch, so the resolution cannot be zero or negative, and at most 2400.
    v.real("maxResolution", image.MaxResolution, 1, kMaxResolution);
}

// The attributes of each object class.
template <class V, class O> void describeObject(V& v, O& o) {
    using T = std::remove_const_t<O>;
    // One branch is compiled for each class. A new class needs a branch here and an entry in
    // forEachObjectElement; without the branch the assertion below stops the build instead of
    // treating it as a shape.
    if constexpr (std::is_same_v<T, TppLine>)
        describeLine(v, o);
    else if constexpr (std::is_same_v<T, TppLabel>)
        describeLabel(v, o);
    else if constexpr (std::is_same_v<T, TppDBText>)
        describeDBText(v, o);
    else if constexpr (std::is_same_v<T, TppDBImage>)
        describeDBImage(v, o);
    else {
        static_assert(std::is_same_v<T, TppShape>, "a class templates cannot hold");
        describeShape(v, o);
    }
}
// The elements a band holds, in the order the writer tries their classes: f(element,
// (T*)nullptr) for each, until one returns true.
template <class F> bool forEachObjectElement(F&& f) {
    // The null pointers carry only a type and are not followed. The || chain stops at the first
    // true. The writer tests with dynamic_cast, which also matches derived classes, so a class
    // derived from a listed one would have to stand before its base.
    return f("line", static_cast<TppLine*>(nullptr)) ||
           f("label", static_cast<TppLabel*>(nullptr)) ||
           f("dbText", static_cast<TppDBText*>(nullptr)) ||
           f("shape", static_cast<TppShape*>(nullptr)) ||
           f("dbImage", static_cast<TppDBImage*>(nullptr));
}
// The element of each band, by its kind.
constexpr NameTable<TppBandKind> kBandElements[] = {
    {"pageStyle", bkPageStyle},       {"title", bkTitle},
    {"columnHeader", bkColumnHeader}, {"detail", bkDetail},
    {"columnFooter", bkColumnFooter}, {"summary", bkSummary}};

// ---------------------------------------------------------------- reader

class Reader {
public:
    // The text is read as it is: an encoding named by the XML declaration changes nothing.
    Reader(const QString& text, const QString& fileName, const TppReport& names)
        : m_xml(text), m_file(fileName), m_names(names) {
        // Element and attribute names are then compared as spelled, prefix included: "x:report" is
        // not "report".
        m_xml.setNamespaceProcessing(false);
    }

    // Fills the report as it goes and throws at the first fault, which leaves it half filled; the
    // caller therefore hands over a scratch report. It has to start without bands, since a band
    // already present counts as a duplicate.
    void read(TppReport& out);

private:
    // Attributes of one element; every one must be taken, or it is unknown.
    class Attrs {
    public:
        // To be built while the stream stands on a start tag, before the next token is read: the
        // attributes belong to that token. Names and values are copied, so later lookups do not
        // depend on where the stream is.
        Attrs(Reader& r) : m_r(r), m_element(r.m_xml.qualifiedName().toString()) {
            for (const QXmlStreamAttribute& a : r.m_xml.attributes()) {
                m_items.push_back({a.qualifiedName().toString(), a.value().toString(), false});
                // Tested on the value after the XML reader has resolved its references, so a
                // character written as a numeric reference is tested too.
                if (const int u = firstForbiddenChar(m_items.back().value); u >= 0)
                    m_r.fail(QCoreApplication::translate(
                                 "ppTemplate", "attribute \"%1\" of <%2> holds the character %3, "
                                               "which XML cannot carry")
                                 .arg(m_items.back().name, m_element, charCode(u)));
            }
        }
        // Marks the attribute as used, which is how finish tells known names from unknown ones.
        // Taking the same name twice gives nothing the second time.
        std::optional<QString> take(const char* name) {
            for (Item& i : m_items)
                if (!i.used && i.name == QLatin1String(name)) {
                    i.used = true;
                    return i.value;
                }
            return std::nullopt;
        }
        // To be called after the describe function has taken what it knows. A misspelt name such
        // as "fontsize" then fails the load instead of leaving the default without a word.
        void finish() {
            for (const Item& i : m_items)
                if (!i.used)
                    m_r.fail(QCoreApplication::translate("ppTemplate",
                                                         "unknown attribute \"%1\" of <%2>")
                                 .arg(i.name, m_element));
        }
        // Every attribute is looked for: one at its default may be left out of a file.
        static bool wanted(bool) { return true; }
        // An attribute the element must have.
        void required(const char* name) {
            // Only looks and does not mark the attribute as used, so the typed reader called next
            // can still take it.
            for (const Item& i : m_items)
                if (i.name == QLatin1String(name))
                    return;
            m_r.fail(QCoreApplication::translate("ppTemplate", "<%1> has no attribute \"%2\"")
                         .arg(m_element, QLatin1String(name)));
        }
        // Typed readers: the attribute is optional, `target` keeps its value when absent.
        // `what` names the text in the writer's messages only.
        void text(const char* name, QString& target, int maxLength = kMaxNameLength,
                  const QString& /*what*/ = {}) {
            if (auto v = take(name)) {
                // The limit itself is allowed: with 256, a text of 256 units passes and one of 257
                // fails. The target is assigned only after the test.
                if (v->size() > maxLength)
                    bad(name,
                        QCoreApplication::translate("ppTemplate", "is longer than %1 characters")
                            .arg(maxLength));
                target = *v;
            }
        }
        void integer(const char* name, int& target, long long min, long long max) {
            if (auto v = take(name)) {
                // The spelling is tested before the conversion, since toLongLong alone is more
                // lenient, about surrounding blanks for one.
                bool ok = isPlainInteger(*v);
                // Also clears ok when the number does not fit 64 bits: twenty nines pass the
                // spelling test and fail here, with the same message as a text that is no number.
                const long long n = ok ? v->toLongLong(&ok) : 0;
                if (!ok)
                    bad(name,
                        QCoreApplication::translate("ppTemplate", "\"%1\" is not a whole number")
                            .arg(clip(*v)));
                // Compared in 64 bits, before narrowing: 4294967297 is refused here, while as an
                // int it could have turned into 1 and passed.
                if (n < min || n > max)
                    bad(name,
                        QCoreApplication::translate("ppTemplate", "%1 is out of range (%2 to %3)")
                            .arg(n)
                            .arg(min)
                            .arg(max));
                // Cannot lose digits, because the bounds the callers pass all fit an int; the
                // widest are those of a length, 10000000 either way.
                target = static_cast<int>(n);
            }
        }
        void real(const char* name, double& target, double min, double max) {
            if (auto v = take(name)) {
                bool ok = isPlainReal(*v);
                const double d = ok ? v->toDouble(&ok) : 0;
                // An exponent can be well formed and still too large: "1e999" passes the pattern
                // and is refused here.
                if (!ok || !std::isfinite(d))
                    bad(name, QCoreApplication::translate("ppTemplate", "\"%1\" is not a number")
                                  .arg(clip(*v)));
                if (d < min || d > max)
                    bad(name,
                        QCoreApplication::translate("ppTemplate", "%1 is out of range (%2 to %3)")
                            .arg(realName(d), realName(min), realName(max)));
                target = d;
            }
        }
        void boolean(const char* name, bool& target) {
            if (auto v = take(name)) {
                // Exactly these two words, in lower case; "1", "True" and an empty value are
                // refused.
                if (*v == QLatin1String("true"))
                    target = true;
                else if (*v == QLatin1String("false"))
                    target = false;
                else
                    bad(name, QCoreApplication::translate("ppTemplate",
                                                          "\"%1\" is neither true nor false")
                                  .arg(clip(*v)));
            }
        }
        void color(const char* name, QColor& target) {
            if (auto v = take(name)) {
                static const QString hex = QStringLiteral("0123456789abcdefABCDEF");
                // Checked by hand because QColor::fromString takes more than the format allows,
                // colour names such as "red" among it. Nine characters carry the alpha in the
                // first two digits.
                bool ok = (v->size() == 7 || v->size() == 9) && v->at(0) == QLatin1Char('#');
                // Starts behind the '#'. With ok in the condition the loop is skipped for a wrong
                // length and stops at the first character that is no hexadecimal digit.
                for (qsizetype i = 1; ok && i < v->size(); ++i)
                    ok = hex.contains(v->at(i));
                if (!ok)
                    bad(name,
                        QCoreApplication::translate(
                            "ppTemplate", "\"%1\" is not a colour of the form #rrggbb or #aarrggbb")
                            .arg(clip(*v)));
                target = QColor::fromString(*v);
            }
        }
        template <class E, std::size_t N>
        void choice(const char* name, E& target, const NameTable<E> (&options)[N]) {
            if (auto v = take(name)) {
                QStringList names;
                // Collects the words on the way, so that the message after the loop can list what
                // would have been accepted.
                for (const auto& o : options) {
                    if (*v == QLatin1String(o.first)) {
                        target = o.second;
                        return;
                    }
                    names << QString::fromLatin1(o.first);
                }
                bad(name, QCoreApplication::translate("ppTemplate", "\"%1\" is not one of %2")
                              .arg(clip(*v), names.join(QStringLiteral(", "))));
            }
        }
        void length(const char* name, ppLength& target, bool allowNegative) {
            // Goes through an int because integer takes a reference to one. It starts with the
            // present value, so that an absent attribute writes the same value back.
            int v = target;
            integer(name, v, allowNegative ? -kMaxLength : 0, kMaxLength);
            target = v;
        }
        // A text that must be one of `words`.
        template <std::size_t N>
        void word(const char* name, QString& target, const char* const (&words)[N]) {
            if (auto v = take(name)) {
                QStringList names;
                for (const char* w : words) {
                    if (*v == QLatin1String(w)) {
                        // The text itself is kept, since the target is a string; the list only
                        // decides whether it is allowed.
                        target = *v;
                        return;
                    }
                    names << QString::fromLatin1(w);
                }
                bad(name, QCoreApplication::translate("ppTemplate", "\"%1\" is not one of %2")
                              .arg(clip(*v), names.join(QStringLiteral(", "))));
            }
        }
        // The report's data pipeline, by the name a layout gives it.
        void pipeline(const QString& name, TppReport& out) {
            // No name means no pipeline, and the report is left as it is.
            if (name.isEmpty())
                return;
            // Looked up in the report that will receive the layout and not in out: out is a
            // scratch report on which no pipelines are registered.
            TppJITPipeline* p = m_r.m_names.findPipeline(name);
            if (!p)
                m_r.fail(QCoreApplication::translate("ppTemplate",
                                                     "the data pipeline \"%1\" is not known")
                             .arg(name));
            // Also resets out, which has no pages yet at this point.
            out.SetDataPipeline(p);
        }

    private:
        // Does not return, so the typed readers can go on below each test as if the value were
        // valid.
        [[noreturn]] void bad(const char* name, const QString& what) {
            m_r.fail(QCoreApplication::translate("ppTemplate", "attribute \"%1\" of <%2>: %3")
                         .arg(QString::fromLatin1(name), m_element, what));
        }
        // Keeps a faulty value from flooding the message: 41 characters or more become the first
        // 40 and three dots.
        static QString clip(const QString& s) {
            return s.size() > 40 ? s.left(40) + QStringLiteral("...") : s;
        }
        struct Item {
            QString name, value;
            // Set by take, read by finish.
            bool used;
        };
        Reader& m_r;
        QString m_element;
        std::vector<Item> m_items;
    };

    // The position is where the XML reader has got to. Attributes are handed out once their start
    // tag has been read, so a fault in one is reported for the whole tag and not at the attribute.
    [[noreturn]] void fail(const QString& fault) {
        throw ETemplateReadError(
            QCoreApplication::translate("ppTemplate",
                                        "Cannot read the template \"%1\": line %2, column %3: %4")
                .arg(m_file)
                .arg(m_xml.lineNumber())
                .arg(m_xml.columnNumber())
                .arg(fault));
    }
    // The next child element of the current one; false at the current one's end.
    bool nextChild();
    // Text content of the current element up to its end; no child elements.
    QString readText(int maxLength);
    // Meaningful while the stream stands on a start or end tag. It returns a copy, which stays
    // valid when the stream moves on.
    QString name() const { return m_xml.qualifiedName().toString(); }
    // The fault of an entity reference, a processing instruction or broken XML.
    [[noreturn]] void failOnToken();

    // Reads attributes only and leaves the stream on the root's start tag. The four functions
    // after it are entered on a start tag and return once the matching end tag has been read,
    // which nextChild relies on.
    void readReportAttributes(TppReport& out);
    void readPrinterSetup(TppReport& out);
    void readColumnPositions(TppReport& out);
    void readBand(TppBand& band);
    void readObject(TppBand& band);

    // The one cursor all functions share: reading a token in one of them moves the stream for the
    // others.
    QXmlStreamReader m_xml;
    QString m_file;
    // Asked only for its pipelines and not changed. Held by reference, so it has to outlive the
    // reader.
    const TppReport& m_names;
};

void Reader::failOnToken() {
    // Each case ends in fail, which throws, so no case runs into the next one and callers need no
    // break after this call.
    switch (m_xml.tokenType()) {
    // Predefined entities such as &amp; and numeric character references arrive as ordinary
    // characters and do not come here.
    case QXmlStreamReader::EntityReference:
        fail(QCoreApplication::translate("ppTemplate", "an entity reference is not allowed"));
    case QXmlStreamReader::ProcessingInstruction:
        fail(QCoreApplication::translate("ppTemplate", "a processing instruction is not allowed"));
    default:
        // A file cut short gets a message of its own, with the XML reader's text in brackets;
        // other XML errors are passed on as they are.
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            fail(QCoreApplication::translate("ppTemplate", "the file ends too early (%1)")
                     .arg(m_xml.errorString()));
        fail(m_xml.errorString());
    }
}

// Skips blanks and comments between elements. A caller that gets true has to read that child up to
// its end tag before calling again; otherwise the child's end would be taken for the end of its
// parent. For an element that may hold no children, one call that returns false also consumes its
// end tag.
bool Reader::nextChild() {
    for (;;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        case QXmlStreamReader::Characters:
            // Blank text is the indentation the writer adds, or what an editor put there.
            if (!m_xml.isWhitespace())
                fail(QCoreApplication::translate("ppTemplate", "unexpected text"));
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::DTD:
            fail(QCoreApplication::translate("ppTemplate",
                                             "a document type declaration is not allowed"));
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Invalid:
            // Throws, so control does not reach the next case.
            failOnToken();
        case QXmlStreamReader::EndDocument:
            fail(QCoreApplication::translate("ppTemplate", "the file ends too early"));
        default:
            fail(QCoreApplication::translate("ppTemplate", "unexpected content"));
        }
    }
}

// Used for <notes> alone, which is why the messages name that element. Starts on the start tag and
// returns after the end tag.
QString Reader::readText(int maxLength) {
    QString text;
    for (;;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::Characters:
            // The text can come in several pieces, for instance around a comment, and they are
            // joined without it.
            text += m_xml.text();
            // Tested after each piece and not only at the end, so that an overlong text stops the
            // read before more is gathered.
            if (text.size() > maxLength)
                fail(QCoreApplication::translate("ppTemplate",
                                                 "the text of <%1> is longer than %2 characters")
                         .arg(QStringLiteral("notes"))
                         .arg(maxLength));
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::EndElement:
            // Tested once on the joined text: in a single piece, half of a surrogate pair could
            // look like a fault.
            if (const int u = firstForbiddenChar(text); u >= 0)
                fail(QCoreApplication::translate(
                         "ppTemplate", "the text of <notes> holds the character %1, which XML "
                                       "cannot carry")
                         .arg(charCode(u)));
            return text;
        // Markup inside the notes is refused rather than dropped, so no part of a note is lost
        // unnoticed.
        case QXmlStreamReader::StartElement:
            fail(QCoreApplication::translate("ppTemplate", "unknown element <%1> inside a text")
                     .arg(name()));
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Invalid:
            failOnToken();
        default:
            fail(QCoreApplication::translate("ppTemplate", "the file ends too early"));
        }
    }
}

// Three stages on one stream: up to the root's start tag, through its children in whatever order
// they come, and then to the end of the document.
void Reader::read(TppReport& out) {
    // Prolog: the XML declaration, comments and blanks, then the one root element.
    for (bool root = false; !root;) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            // The text is decoded before it gets here, so the declaration can only be checked and
            // not obeyed. None at all is accepted, and "utf-8" counts as well as "UTF-8".
            if (const QString encoding = m_xml.documentEncoding().toString();
                !encoding.isEmpty() &&
                encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                fail(QCoreApplication::translate(
                         "ppTemplate", "the encoding \"%1\" is not supported: templates are UTF-8")
                         .arg(encoding.left(40)));
            break;
        case QXmlStreamReader::Comment:
            break;
        case QXmlStreamReader::Characters:
            if (!m_xml.isWhitespace())
                fail(QCoreApplication::translate("ppTemplate", "unexpected text"));
            break;
        // Ends the loop with the stream still on the root's start tag, where its name and
        // attributes can be read.
        case QXmlStreamReader::StartElement:
            root = true;
            break;
        case QXmlStreamReader::DTD:
            fail(QCoreApplication::translate("ppTemplate",
                                             "a document type declaration is not allowed"));
        case QXmlStreamReader::Invalid:
            // What an empty file or one of nothing but comments leads to: the document ends before
            // a root element was found.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                fail(QCoreApplication::translate("ppTemplate",
                                                 "the file holds no report layout (%1)")
                         .arg(m_xml.errorString()));
            fail(m_xml.errorString());
        default:
            fail(QCoreApplication::translate("ppTemplate", "the file holds no report layout"));
        }
    }
    if (name() != QLatin1String("report"))
        fail(QCoreApplication::translate("ppTemplate", "the root element is <%1>, not <report>")
                 .arg(name()));
    // Before the first nextChild, which would move the stream away from the root's attributes.
    readReportAttributes(out);

    bool seenSetup = false, seenPositions = false, seenNotes = false;
    // For the elements whose repetition cannot be seen in the report itself; for a band the filled
    // slot shows it.
    auto once = [&](bool& seen) {
        if (seen)
            fail(QCoreApplication::translate("ppTemplate", "<%1> appears twice").arg(name()));
        seen = true;
    };
    while (nextChild()) {
        // A copy, because the functions called below move the stream on to other names.
        const QString n = name();
        if (n == QLatin1String("printerSetup")) {
            once(seenSetup);
            readPrinterSetup(out);
        } else if (n == QLatin1String("columnPositions")) {
            once(seenPositions);
            readColumnPositions(out);
        } else if (n == QLatin1String("notes")) {
            once(seenNotes);
            // Nothing is taken, so an attribute on <notes> counts as unknown. This has to come
            // before readText leaves the start tag.
            Attrs(*this).finish();
            out.Notes = readText(kMaxNotesLength);
        } else {
            bool known = false;
            // Compares the name with the element of each band in turn. forEachBand cannot be
            // stopped early, so once known is set the remaining calls return at once.
            TppReport::forEachBand([&](auto member) {
                auto& slot = out.*member;
                using Band = typename std::remove_reference_t<decltype(slot)>::element_type;
                if (known || n != nameOf(kBandElements, Band::Kind))
                    return;
                known = true;
                // Relies on the report having started without bands: a slot already filled can
                // only come from an earlier element of the same name.
                if (slot)
                    fail(QCoreApplication::translate("ppTemplate", "<%1> appears twice").arg(n));
                // Made before its content is read, so an element without objects still gives the
                // layout that band.
                slot = std::make_unique<Band>();
                readBand(*slot);
            });
            if (!known)
                fail(QCoreApplication::translate("ppTemplate", "unknown element <%1> in <report>")
                         .arg(n));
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
                fail(QCoreApplication::translate("ppTemplate", "unexpected text after </report>"));
            break;
        case QXmlStreamReader::Invalid:
            // A document that simply ends after its root is complete.
            if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                return;
            fail(m_xml.errorString());
        default:
            fail(QCoreApplication::translate("ppTemplate", "unexpected content after </report>"));
        }
    }
}

void Reader::readReportAttributes(TppReport& out) {
    Attrs a(*this);
    // Taken before the other attributes: a file of another version is told so, and not that some
    // attribute it uses is unknown.
    const auto version = a.take("version");
    if (!version)
        fail(QCoreApplication::translate("ppTemplate", "<report> has no attribute \"version\""));
    if (*version != QLatin1String(kFormatVersion))
        fail(QCoreApplication::translate("ppTemplate",
                                         "format version \"%1\" is not supported (expected %2)")
                 .arg(version->left(20), QLatin1String(kFormatVersion)));
    describeReport(a, out);
    // The version is already marked as taken, so what is left over here is a name neither this
    // function nor describeReport knows.
    a.finish();
}

void Reader::readPrinterSetup(TppReport& out) {
    Attrs a(*this);
    describePrinterSetup(a, out.PrinterSetup);
    a.finish();
    // Expects false, which means the end tag has been consumed and the stream is ready for the
    // next child of the report.
    if (nextChild())
        fail(QCoreApplication::translate("ppTemplate", "unknown element <%1> in <printerSetup>")
                 .arg(name()));
}

void Reader::readColumnPositions(TppReport& out) {
    Attrs(*this).finish();
    // Two lists of equal length, grown together and handed over at the end; an empty element gives
    // two empty lists, which replace the positions.
    QStringList texts;
    std::vector<ppLength> values;
    while (nextChild()) {
        if (name() != QLatin1String("position"))
            fail(QCoreApplication::translate("ppTemplate",
                                             "unknown element <%1> in <columnPositions>")
                     .arg(name()));
        // Tested before the entry is read: with 100 entries stored, the next one fails.
        if (texts.size() >= kMaxColumns)
            fail(QCoreApplication::translate("ppTemplate", "more than %1 column positions")
                     .arg(kMaxColumns));
        Attrs a(*this);
        // New for each entry, so a missing text gives an empty one and not the text of the entry
        // before.
        ColumnPosition position;
        describeColumnPosition(a, position);
        a.finish();
        texts.push_back(position.text);
        values.push_back(position.value);
        if (nextChild())
            fail(QCoreApplication::translate("ppTemplate", "unknown element <%1> in <position>")
                     .arg(name()));
    }
    // Raw, because parsing the texts depends on the user's locale. An entry with the text "12,5"
    // and the value 12500 keeps that position even where the comma is no decimal separator.
    out.setRawColumnPositions(texts, values);
}

void Reader::readBand(TppBand& band) {
    Attrs a(*this);
    // The band's own attributes come first, while the stream is on its start tag; the objects
    // follow as children and keep the order they have in the file.
    describeBand(a, band);
    a.finish();
    while (nextChild()) {
        if (band.objects.size() >= static_cast<size_t>(kMaxObjectsPerBand))
            fail(QCoreApplication::translate("ppTemplate", "more than %1 objects in one band")
                     .arg(kMaxObjectsPerBand));
        readObject(band);
    }
}

void Reader::readObject(TppBand& band) {
    const QString n = name();
    // Built before the class is known, as it depends only on the current tag. The class that
    // matches then takes its attributes from it.
    Attrs a(*this);
    // Tries the elements in turn. The pointer passed along is null and serves only to name the
    // class to create.
    const bool known = forEachObjectElement([&](const char* element, auto* type) {
        if (n != QLatin1String(element))
            return false;
        auto obj = std::make_unique<std::remove_pointer_t<decltype(type)>>();
        describeObject(a, *obj);
        // Before the object joins the band, so an object with an unknown attribute is not added.
        a.finish();
        band.objects.push_back(std::move(obj));
        return true;
    });
    if (!known)
        fail(QCoreApplication::translate("ppTemplate", "unknown element <%1> in a band").arg(n));
    // Objects have no content. The call returns false at the object's end tag and thereby consumes
    // it.
    if (nextChild())
        fail(QCoreApplication::translate("ppTemplate", "unknown element <%1> in <%2>")
                 .arg(name(), n));
}

// ---------------------------------------------------------------- writer

// Refuses texts that XML 1.0 cannot carry, so that a saved layout always loads again.
void checkText(const QString& s, const QString& what) {
    // A reader would refuse these characters, so they are caught while the file on disk is still
    // untouched.
    if (const int u = firstForbiddenChar(s); u >= 0)
        throw EppError(QCoreApplication::translate(
                           "ppTemplate", "The layout cannot be saved: %1 holds the character %2, "
                                         "which XML cannot carry")
                           .arg(what, charCode(u)));
}

// The counterpart of Attrs: its members take the same names and argument positions, so the
// describe functions compile against either. A new typed member is needed in both classes.
class Writer {
public:
    // Appends to the caller's array, which has to outlive the writer. The indentation it adds is
    // blank text, which the reader skips.
    explicit Writer(QByteArray& out) : m_xml(&out) { m_xml.setAutoFormatting(true); }
    void write(const TppReport& r);
    // The XML writer remembers an error, so asking once after write is enough.
    bool failed() const { return m_xml.hasError(); }

    // The typed writers the describe functions call, matching the reader's.
    static bool wanted(bool write) { return write; }
    static void required(const char*) {} // written whatever its value
    void text(const char* name, const QString& value, int = kMaxNameLength,
              const QString& what = {}) {
        // The attribute's name describes the place of the fault unless the caller gave something
        // more telling, such as the caption of a certain label.
        checkText(
            value,
            what.isEmpty()
                ? QCoreApplication::translate("ppTemplate", "attribute %1").arg(QLatin1String(name))
                : what);
        m_xml.writeAttribute(QLatin1String(name), value);
    }
    // Digits and a minus sign need no check for forbidden characters, so this goes to the XML
    // writer directly. The two bounds are there to match the reader's call.
    void integer(const char* name, long long v, long long = 0, long long = 0) {
        m_xml.writeAttribute(QLatin1String(name), QString::number(v));
    }
    void length(const char* name, ppLength v, bool) { integer(name, v); }
    void real(const char* name, double v, double, double) { text(name, realName(v)); }
    void boolean(const char* name, bool v) { text(name, boolName(v)); }
    void color(const char* name, const QColor& v) { text(name, colorName(v)); }
    template <class E, std::size_t N>
    void choice(const char* name, const E& v, const NameTable<E> (&options)[N]) {
        // A value the table lacks becomes its first word; unlike word below, this does not refuse
        // to save.
        text(name, nameOf(options, v));
    }
    // Refuses a text that is none of `words`, which the reader would refuse.
    template <std::size_t N>
    void word(const char* name, const QString& v, const char* const (&words)[N]) {
        // Nothing can be substituted for an unknown text as choice does for a number, so the loop
        // falls through to an error.
        for (const char* w : words)
            if (v == QLatin1String(w)) {
                text(name, v);
                return;
            }
        throw EppError(QCoreApplication::translate(
                           "ppTemplate", "The layout cannot be saved: attribute %1 is \"%2\", "
                                         "which templates cannot hold")
                           .arg(QLatin1String(name), v));
    }

private:
    void band(const TppBand* band);
    QXmlStreamWriter m_xml;
};

// The calls have to follow the nesting of the file: attributes can be added only between the start
// of their element and its first child or text. So describeReport comes before the first child is
// started.
void Writer::write(const TppReport& r) {
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("report"));
    text("version", QLatin1String(kFormatVersion));
    describeReport(*this, r);

    m_xml.writeStartElement(QStringLiteral("printerSetup"));
    describePrinterSetup(*this, r.PrinterSetup);
    m_xml.writeEndElement();

    // Written even when there are no positions; the reader takes the empty element as an empty
    // list.
    m_xml.writeStartElement(QStringLiteral("columnPositions"));
    for (int i = 0; i < r.ColumnPositions().size(); ++i) {
        m_xml.writeStartElement(QStringLiteral("position"));
        // Being const, it makes describeColumnPosition choose the writer's order, text first. The
        // text and the stored position are written side by side and not derived from each other.
        const ColumnPosition position{r.ColumnPositions().at(i), r.mmColumnPosition(i)};
        describeColumnPosition(*this, position);
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();

    // The order of the bands in the file is that of forEachBand. Bands the layout lacks are passed
    // as null and leave no element.
    TppReport::forEachBand([&](auto member) { band((r.*member).get()); });

    // Empty notes are left out, and the reader then keeps the empty default.
    if (!r.Notes.isEmpty()) {
        // Element text does not pass through text(), so its check has to be made here.
        checkText(r.Notes, QCoreApplication::translate("ppTemplate", "the notes"));
        m_xml.writeTextElement(QStringLiteral("notes"), r.Notes);
    }
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
}

void Writer::band(const TppBand* b) {
    if (!b)
        return;
    m_xml.writeStartElement(nameOf(kBandElements, b->kind));
    describeBand(*this, *b);
    for (const auto& obj : b->objects) {
        if (!obj)
            continue;
        // Finds the class by trying casts. The start tag is written inside, once the class is
        // known, and closed after the loop for all classes alike.
        const bool known = forEachObjectElement([&](const char* element, auto* type) {
            const auto* o = dynamic_cast<const std::remove_pointer_t<decltype(type)>*>(obj.get());
            if (!o)
                return false;
            m_xml.writeStartElement(QLatin1String(element));
            describeObject(*this, *o);
            return true;
        });
        // Leaves elements open, which does no harm: the exception passes through ppTemplateText,
        // and the unfinished text is dropped with it.
        if (!known)
            throw EppError(QCoreApplication::translate(
                               "ppTemplate", "The layout cannot be saved: %1 is a %2, which "
                                             "templates cannot hold")
                               .arg(obj->UserName, obj->className()));
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
}

} // namespace

// The report changes only in the last step. A fault before it throws and leaves the old layout and
// the old pages in place.
void ppReadTemplate(const QByteArray& data, const QString& fileName, TppReport& report) {
    if (data.size() > ppMaxTemplateSize)
        throw ETemplateReadError(
            QCoreApplication::translate(
                "ppTemplate", "Cannot read the template \"%1\": the file is larger than %2 bytes")
                .arg(fileName)
                .arg(ppMaxTemplateSize));
    // Templates are UTF-8, whatever their declaration says; a byte-order mark may lead.
    QByteArrayView bytes(data);
    // Dropped here, so the XML reader starts at the first character of the document.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Stateless, because the whole file is decoded at once: a sequence cut off at the end is an
    // error and not the beginning of a piece still to come.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type matters: decode returns a proxy that does its work when it is turned into a
    // QString. With auto the decoding would not have happened yet when hasError is asked.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw ETemplateReadError(
            QCoreApplication::translate(
                "ppTemplate", "Cannot read the template \"%1\": the file is not UTF-8 text")
                .arg(fileName));
    // Starting from the defaults means that an attribute the file leaves out gets its default and
    // not what the report held before.
    TppReport fresh;
    fresh.clearLayout();
    // The report itself is passed for its registered pipelines, which the scratch report does not
    // have.
    Reader reader(text, fileName, report);
    reader.read(fresh);
    // Moves the bands and copies the settings, then resets the report. It throws when the report
    // is running, and in that case changes nothing.
    report.takeLayout(fresh);
}

QByteArray ppTemplateText(const TppReport& report) {
    QByteArray out;
    Writer writer(out);
    writer.write(report);
    // Asked after the document is complete; nothing is returned when a part of it could not be
    // written.
    if (writer.failed())
        throw EppError(QCoreApplication::translate(
            "ppTemplate", "The layout cannot be saved: the XML writer failed"));
    return out;
}

// ---------------------------------------------------------------- TppReportTemplate

void TppReportTemplate::SetFilePath(const QByteArray& path) {
    // The bytes are kept next to the text, since a file name that is not valid in the system's
    // encoding does not survive decoding and encoding again.
    m_filePath = path;
    m_filePathText = QFile::decodeName(path);
    FileName = m_filePathText;
}

// Checks the name, opens the file, checks what was really opened, reads it whole and passes it to
// ppReadTemplate. The report is not touched until that last call.
void TppReportTemplate::LoadFromFile() {
    // The bytes SetFilePath gave, unless FileName has been set to another text since.
    const QByteArray bytes = !m_filePath.isEmpty() && FileName == m_filePathText
                                 ? m_filePath
                                 : QFile::encodeName(FileName);
    // For messages only; the file is opened by its bytes. A relative name is made absolute so that
    // the user sees which folder was meant.
    const QString path = FileName.isEmpty() || bytes.startsWith('/')
                             ? FileName
                             : QFileInfo(FileName).absoluteFilePath();
    struct stat st {};
    // The first look goes by name and opens nothing. An empty name, a missing file and a folder
    // all end in the same message.
    if (bytes.isEmpty() || ::stat(bytes.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        throw ETemplateLoadError(QCoreApplication::translate("ppTemplate", "File not found: ") +
                                 path);
    // Builds the exception and leaves the throw to the caller. The word chooses between two whole
    // sentences, so that each can be translated as one.
    const auto cannot = [&path](const char* what, const QString& why) {
        const QString text =
            qstrcmp(what, "open") == 0
                ? QCoreApplication::translate("ppTemplate", "Cannot open the template \"%1\": %2")
                : QCoreApplication::translate("ppTemplate", "Cannot read the template \"%1\": %2");
        return ETemplateLoadError(text.arg(path, why));
    };
    // Reads errno, so it has to be called straight after the failed system call, before another
    // call can overwrite it.
    const auto systemFault = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
    // Opened without blocking, so that a FIFO or a device in its place cannot hang the
    // window, and read only when it is a regular file of a size a template may have.
    const int fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannot("open", systemFault());
    // Closes the descriptor on each way out, the exceptions below included. The number lives on
    // the heap because unique_ptr holds a pointer, so the deleter frees it too.
    const std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
        ::close(*f);
        delete f;
    });
    // Asked again, now of the open descriptor: the name may have come to mean another file since
    // the first look. The tests below and the read then concern the same file.
    if (::fstat(fd, &st) != 0)
        throw cannot("read", systemFault());
    if (!S_ISREG(st.st_mode))
        throw cannot("read", QCoreApplication::translate("ppTemplate", "it is not a regular file"));
    if (st.st_size > ppMaxTemplateSize)
        throw ETemplateReadError(
            QCoreApplication::translate(
                "ppTemplate", "Cannot read the template \"%1\": the file is larger than %2 bytes")
                .arg(path)
                .arg(ppMaxTemplateSize));
    // Its size and one byte more at most: a file that grows while it is read cannot carry
    // the read past the limit.
    QByteArray data;
    // For a file of 1000 bytes this is 1001. If it does not grow, the loop gets 1000 bytes and
    // then the end; if it does, 1001 are read at most, and for a file already at the limit the
    // extra byte makes ppReadTemplate refuse it.
    data.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype got = 0;
    // A read may return fewer bytes than asked for, so it goes on from got until the buffer is
    // full or the file ends.
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        // Interrupted by a signal before anything was read: not a fault, the same read is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw cannot("read", systemFault());
        if (n == 0)
            break;
        got += n;
    }
    // Cuts off the part that was not filled: at least the spare byte when the file kept its size,
    // more when it shrank.
    data.truncate(got);
    ppReadTemplate(data, path, *m_report);
}

void TppReportTemplate::SaveToFile() const {
    // Made before the file is opened, so a layout that cannot be saved throws without touching the
    // file.
    const QByteArray text = ppTemplateText(*m_report);
    // QSaveFile writes to a temporary file and puts it in place of the old one on commit, so a
    // failure before that leaves the old template as it was.
    QSaveFile file(FileName);
    // The tests run from left to right and stop at the first failure: an empty name is not opened,
    // and a short write is not committed.
    if (FileName.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size() ||
        !file.commit())
        throw EppError(
            QCoreApplication::translate("ppTemplate", "Cannot write the template \"%1\": %2")
                .arg(QFileInfo(FileName).absoluteFilePath(),
                     FileName.isEmpty()
                         ? QCoreApplication::translate("ppTemplate", "no file name is set")
                         : file.errorString()));
}
