// SPDX-License-Identifier: GPL-3.0-or-later
// The archive text as the former writer made it (see the source).
#pragma once

#include "engine/ppPage.h"

#include <QString>

QString ReferenceArchiveText(const ppDocument& doc);
