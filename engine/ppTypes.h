// SPDX-License-Identifier: GPL-3.0-or-later
// Basic types of the report engine: units, enumerations, errors.
#pragma once

#include <cstdint>

#include <QString>
#include <stdexcept>

// Every length inside the engine is a whole number of thousandths of a millimetre.
using ppLength = int;

enum TppUnitType { utMillimeters, utMMThousandths };
enum TppOrientation { poPortrait, poLandscape };
enum TppPassSettingType { psOnePass, psTwoPass };
enum TppLinePositionType { lpTop, lpBottom, lpLeft, lpRight };
enum TppPenStyle { psSolid, psDash, psDot, psDashDot, psClear };
enum TppLineStyleType { lsSingle, lsDouble };
// One byte each: a page holds one of each for every text it draws.
enum TppTextAlignment : std::uint8_t { taLeftJustified, taRightJustified, taCentered };
enum TppVerticalAlignment : std::uint8_t { vaTop, vaCenter, vaBottom };
// How a picture takes its box: filling it (centred, the sides that reach beyond it cut
// off) or fitting inside it whole (centred, the box's rest left empty). Never stretched.
enum TppImageScaling { isFill, isFit };

// Base of every error the engine raises. what() is UTF-8 text meant for the user.
class EppError : public std::runtime_error {
public:
    explicit EppError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// A template file that does not exist: "File not found: <full path>".
class ETemplateLoadError : public EppError {
public:
    using EppError::EppError;
};

// A template file that exists but holds no readable layout (names file, line and fault).
class ETemplateReadError : public EppError {
public:
    using EppError::EppError;
};

// An index outside a list: "List index out of bounds (<index>)".
class EListError : public EppError {
public:
    explicit EListError(int index)
        : EppError(QStringLiteral("List index out of bounds (%1)").arg(index)) {}
};

// A device that cannot write its output (archive file cannot be opened, ...).
class EDeviceError : public EppError {
public:
    using EppError::EppError;
};

// Converts a value in the report's unit to thousandths, cutting fractions toward zero.
ppLength ppToThousandths(double value, TppUnitType units);
// Converts thousandths to the report's unit.
double ppFromThousandths(ppLength value, TppUnitType units);
