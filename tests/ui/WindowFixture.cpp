#include "WindowFixture.h"

#include <QTimer>

void WindowTest::ClickLater(TButton* button, int afterMs) {
    QTimer::singleShot(afterMs, [button] { Click(button); });
}
