// SPDX-License-Identifier: GPL-3.0-or-later
// The small controls of the window: the tiled panel, the picture, the separator, fixed
// row heights, the window's font and the input blocker.
#include "TestDeadline.h"
#include "widgets/FullTextToolTip.h"
#include "widgets/InputBlocker.h"
#include "widgets/RowHeight.h"
#include "widgets/TBevel.h"
#include "widgets/TEffectsPanel.h"
#include "widgets/TImage.h"
#include "widgets/WindowFont.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <QWindow>

namespace {

// Checks the small controls by what they paint, measure or let through: a widget gets a size, is
// grabbed into an image, and single pixels are compared with exact colours. The tests share no
// state, as each builds its own widgets. Those that need a real window show it and wait for it
// within the test's deadline. Input then goes in through QtTest or as an event made by hand, and
// its effect is read back from a click count, an edit's text, the tooltip or the window's
// visibility.
QColor at(QWidget& w, int x, int y) {
    return w.grab().toImage().pixelColor(x, y);
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void panelTilesItsPictureWithARaisedEdge() {
        QPixmap tile(2, 2);
        {
            tile.fill(Qt::red);
            // The painter lives only in this block, so that drawing on the pixmap has ended before
            // the panel takes it.
            QPainter p(&tile);
            p.fillRect(1, 0, 1, 2, Qt::blue);
        }
        TEffectsPanel panel;
        panel.setPicture(tile);
        panel.resize(9, 7);
        // Even columns must be red and odd ones blue: x = 6 is red, x = 7 is blue. This holds when
        // the tiling counts from the panel's corner; counted from inside the edge, at x = 1, the
        // colours would swap.
        QCOMPARE(at(panel, 2, 2), QColor(Qt::red));
        QCOMPARE(at(panel, 3, 3), QColor(Qt::blue));
        QCOMPARE(at(panel, 6, 4), QColor(Qt::red));
        QCOMPARE(at(panel, 7, 5), QColor(Qt::blue));
        QCOMPARE(at(panel, 4, 0), QColor(Qt::white));
        QCOMPARE(at(panel, 0, 4), QColor(Qt::white));
        // The last row is 7 - 1 = 6 and the last column 9 - 1 = 8. As (7, 5) above is still tile,
        // the dark edge is one pixel wide.
        QCOMPARE(at(panel, 4, 6), QColor(128, 128, 128));
        QCOMPARE(at(panel, 8, 4), QColor(128, 128, 128));
    }

    void imageStretchesWithoutKeepingProportions() {
        QPixmap picture(2, 1);
        {
            picture.fill(Qt::red);
            QPainter p(&picture);
            p.fillRect(1, 0, 1, 1, Qt::blue);
        }
        TImage image;
        image.setPicture(picture);
        image.setStretch(true);
        QVERIFY(image.Stretch());
        // With its proportions kept, the 2 x 1 picture would fill only 40 x 20 of this box, and
        // rows 2 and 28 could not both show it. The columns tested lie far from the seam at x =
        // 20, where scaling may blend the colours.
        image.resize(40, 30);
        QCOMPARE(at(image, 2, 2), QColor(Qt::red));
        QCOMPARE(at(image, 2, 28), QColor(Qt::red));
        QCOMPARE(at(image, 37, 2), QColor(Qt::blue));
        QCOMPARE(at(image, 37, 28), QColor(Qt::blue));
    }

    void bevelDrawsAnEtchedBottomLine() {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::green);
        parent.setPalette(palette);
        parent.resize(30, 9);
        auto* bevel = new TBevel(&parent);
        bevel->setGeometry(0, 0, 30, 9);
        // The parent is grabbed, not the bevel, so its green shows wherever the bevel paints
        // nothing. Of the 9 rows only the last two, 7 and 8, may carry the line.
        QCOMPARE(at(parent, 10, 3), QColor(Qt::green));
        QCOMPARE(at(parent, 10, 7), QColor(128, 128, 128));
        QCOMPARE(at(parent, 10, 8), QColor(Qt::white));
    }

    void rowHeights() {
        QListWidget list;
        // Set while the list is still empty: the height has to hold for rows added later too.
        SetRowHeight(&list, 13);
        list.addItems({"one", "two"});
        QCOMPARE(list.sizeHintForRow(0), 13);
        QCOMPARE(list.sizeHintForRow(1), 13);

        QComboBox combo;
        SetRowHeight(&combo, 13);
        combo.addItems({"A4", "Letter"});
        QCOMPARE(combo.view()->sizeHintForRow(0), 13);
    }

    // A row too long for its list shows in full in a tooltip; a row that fits shows none.
    void longRowsShowTheirTextInATooltip() {
        QListWidget list;
        list.resize(160, 120);
        const QString longName = "Élodie Mørk/2019 - Café Nocturne (Complete Box)/CD12";
        list.addItems({"CD1", longName});
        ShowFullTextOfLongRows(&list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list, testWaitMs()));
        // Makes sure of the premise in the font really used; if the name fitted, a missing tooltip
        // would be correct.
        QVERIFY(list.fontMetrics().horizontalAdvance(longName) > list.viewport()->width());
        const auto hover = [&](int row) -> QString {
            // Hiding a tooltip may take effect only after a delay. Without the wait, the text of
            // the previous hover could be read as the answer to this one. The text returned on
            // failure equals no expected value, so the comparison fails and shows it.
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, testWaitMs()))
                return QStringLiteral("(an earlier tooltip stayed)");
            const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
            QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
            // Sent, not posted: the handler has run when this returns, so the tooltip can be read
            // at once.
            QCoreApplication::sendEvent(list.viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(hover(1), longName);
        QCOMPARE(hover(0), QString());
        list.resize(600, 120); // now it fits
        QCoreApplication::processEvents();
        QCOMPARE(hover(1), QString());
    }

    void windowFontIsInstalled() {
        const QFont font = WindowFont();
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(!font.bold());
        QVERIFY(WindowBoldFont().bold());
        QCOMPARE(WindowBoldFont().pixelSize(), 11);
        // The face is really there (fonts-liberation2), not a fallback that measures
        // differently.
        QCOMPARE(QFontInfo(font).family(), WindowFontFamily());
        // QFontInfo tells which font was matched, QFont only what was asked for. The bold face is
        // matched separately and so needs its own check.
        QCOMPARE(QFontInfo(WindowBoldFont()).family(), WindowFontFamily());
        QVERIFY(QFontInfo(WindowBoldFont()).bold());
    }

    void inputBlockerStopsInputNotPainting() {
        QWidget window;
        auto* button = new QPushButton("Go", &window);
        button->setGeometry(0, 0, 60, 25);
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(0, 30, 60, 21);
        window.resize(80, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testWaitMs()));
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        edit->setFocus();

        {
            InputBlocker block(button); // any widget stands for its window
            QVERIFY(InputBlocker::IsBlocked(&window));
            { InputBlocker nested(&window); }
            // The nested blocker has ended by now, and its end must not release the window while
            // the outer one lives.
            QVERIFY(InputBlocker::IsBlocked(edit));
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClicks(edit, "abc");
            QCOMPARE(clicks, 0);
            QCOMPARE(edit->text(), QString());
            // Painting goes on.
            QVERIFY(!window.grab().isNull());
            // Another window takes input as usual.
            QWidget other;
            auto* otherButton = new QPushButton("Other", &other);
            int otherClicks = 0;
            connect(otherButton, &QPushButton::clicked, [&] { ++otherClicks; });
            other.show();
            QTest::mouseClick(otherButton, Qt::LeftButton);
            QCOMPARE(otherClicks, 1);
            // A close the action asks for itself is not held back.
            QWidget closable;
            closable.show();
            InputBlocker blockClosable(&closable);
            // close() returns true only when the close event was accepted.
            QVERIFY(closable.close());
        }
        QVERIFY(!InputBlocker::IsBlocked(&window));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(edit, "abc");
        // One click, not two, and "abc", not "abcabc": input that came while blocked was dropped,
        // not kept for later. It also shows that both widgets do react, so the zero above was the
        // blocker's work.
        QCOMPARE(clicks, 1);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
    }

    void closeBoxHeldBackWhileBlocked() {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testWaitMs()));
        // A widget has a window handle only once its native window exists, hence the show() first.
        QWindow* handle = window.windowHandle();
        QVERIFY(handle);
        // The window system's close request (the close box) reaches the window's handle,
        // which passes it on to the widget as a spontaneous close event.
        {
            InputBlocker block(&window);
            QCloseEvent request;
            QCoreApplication::sendEvent(handle, &request);
            // A new event starts out accepted, so a refusal here must have been made by a handler.
            QVERIFY(!request.isAccepted());
            QVERIFY(window.isVisible());
        }
        // A fresh event, as the refused one would carry its state into this check.
        QCloseEvent request;
        QCoreApplication::sendEvent(handle, &request);
        QVERIFY(request.isAccepted());
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
