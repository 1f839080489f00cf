// SPDX-License-Identifier: GPL-3.0-or-later
// The three just-in-time data sources of the report and their fields.
#pragma once

class TppJITPipeline;

void DefineTracks(TppJITPipeline& tracks);
void DefineCover(TppJITPipeline& cover);
void DefineSpine(TppJITPipeline& spine);

// A field name as the providers compare it: ASCII letters upper-cased, nothing else.
#include <QString>
QString FieldKey(const QString& fieldName);
