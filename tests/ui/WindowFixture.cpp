#include "WindowFixture.h"

#include <QRadioButton>
#include <QTimer>

void WindowTest::ClickLater(TButton* button, int afterMs) {
    QTimer::singleShot(afterMs, [button] { Click(button); });
}

void WindowTest::ChoosePlot(int item) {
    QRadioButton* button = QtWidgetOf(Form1->RadioGroupShow->Peer())->findChildren<QRadioButton*>().at(item);
    QTest::mouseClick(button, Qt::LeftButton);
}

::testing::AssertionResult WindowTest::CellShows(int x, int y, TColor colour) {
    for (int p = 0; p < 16; ++p) {
        const TColor shown = WorldPixel(4 * x + p % 4, 4 * y + p / 4);
        if (shown != colour)
            return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") pixel " << p << " shows "
                                                 << std::hex << shown << " instead of " << colour;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowTest::WorldShownPlain() {
    for (int x = 0; x < WorldSize; ++x)
        for (int y = 0; y < WorldSize; ++y)
            if (auto shows = CellShows(x, y, World[x][y] ? clWhite : clBlack); !shows) return shows;
    return ::testing::AssertionSuccess();
}
