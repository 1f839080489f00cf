// SPDX-License-Identifier: GPL-3.0-or-later
// The default error handler: every control handler runs inside RunGuarded.
#pragma once

#include <functional>
#include <QString>

class QWidget;

// The text the error box shows: the error's text with a full stop appended unless it
// already ends in one.
QString ErrorBoxText(const QString& raw);

// Shows `text` (already with its full stop) in a modal box captioned "Lyrandel" with an
// error icon and one OK button.
void ShowErrorBox(QWidget* parent, const QString& text);

// Runs `action`; an exception that passes is shown with ShowErrorBox and swallowed
// here, so control returns to the event loop. Returns false when one was shown.
bool RunGuarded(QWidget* parent, const std::function<void()>& action);
