#pragma once

#include <QImage>
#include <QWidget>

#include "platform/Picture.h"
#include "platform/qt/QtPeer.h"
#include "tests/platform/ShownFormFixture.h"

// A fresh test window, shown, for each test of the Qt backend.
class QtFixture : public ShownFormFixture {
protected:
    static QWidget* WidgetOf(const TWinControl& control) { return QtWidgetOf(control.Peer()); }
    QWidget* Window() { return WidgetOf(Form()); }
    TCanvas& Canvas() { return *Form().PaintBoxFront->Canvas(); }
    // The picture as a Qt image, copied.
    QImage PictureImage() {
        const Picture& picture = Form().ClientPicture();
        QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) image.setPixel(x, y, picture.Row(y)[x]);
        return image;
    }
};
