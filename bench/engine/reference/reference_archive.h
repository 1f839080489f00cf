// The archive text as the former writer made it (see the source).
#pragma once

#include "ppPage.h"

#include <QString>

QString ReferenceArchiveText(const ppDocument& doc);
