// SPDX-License-Identifier: GPL-3.0-or-later
// The application-wide cursor, as the long steps set it.
#pragma once

enum TCursor : int { crDefault = 0, crHourGlass = -11 };

class TScreen {
public:
    int Cursor() const { return m_cursor; }
    // crHourGlass shows the busy cursor over the whole application; crDefault ends it.
    void SetCursor(int cursor);

private:
    int m_cursor = crDefault;
};
extern TScreen Screen;

// Sets the hourglass for its lifetime and puts the default cursor back on every path,
// also when an exception passes.
class BusyCursor {
public:
    BusyCursor() { Screen.SetCursor(crHourGlass); }
    ~BusyCursor() { Screen.SetCursor(crDefault); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
